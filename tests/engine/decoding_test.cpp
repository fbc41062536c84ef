#include <png.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <numeric>
#include <random>
#include <system_error>
#include <thread>

#include "engine/core/SideBySide.h"
#include "tests/engine/DecodedBySdl.h"

namespace {

/// Ends the whole run if what is done while one lives has not ended within a minute: a hang would hold it for ever.
class Watchdog {
public:
    Watchdog()
        : thread_([](const std::stop_token& ended) {
              std::mutex mutex;
              std::condition_variable_any changed;
              std::unique_lock lock(mutex);
              changed.wait_for(lock, ended, std::chrono::minutes(1), [] { return false; });
              if (ended.stop_requested()) return;
              std::fputs("It hangs.\n", stderr);
              std::abort();
          }) {}

private:
    std::jthread thread_;
};

using Decoding = EngineTest;

/// A kind of PNG, as libpng names it, to be filled with noise.
struct Kind {
    int colourType;
    int bitDepth;
    bool interlaced = false;
    bool transparency = false;  ///< A tRNS chunk: a transparent colour, or alphas for some of a palette.
};

/// Writes a picture of that kind, and returns its rows as written.
std::vector<png_byte> writeNoise(const std::filesystem::path& file, const Kind& kind) {
    constexpr int kSide = 37;  // Odd, so that packed rows end in part of a byte.
    std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, out.get());
    png_set_IHDR(png, info, kSide, kSide, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::mt19937 noise(kind.colourType * 100 + kind.bitDepth);
    const auto byte = [&] { return static_cast<png_byte>(noise()); };
    std::vector<png_color> palette(std::size_t{1} << std::min(kind.bitDepth, 8));
    for (png_color& colour : palette) colour = {byte(), byte(), byte()};
    std::vector<png_byte> alphas(palette.size() / 2, 255);
    for (std::size_t entry = 0; entry < alphas.size(); entry += 3) alphas[entry] = entry % 2 == 0 ? 0 : byte();
    png_color_16 transparent{0, 7, 7, 7, 7};
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        if (kind.transparency) png_set_tRNS(png, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (kind.transparency) {
        png_set_tRNS(png, info, nullptr, 0, &transparent);
    }
    png_write_info(png, info);
    std::vector<png_byte> pixels(png_get_rowbytes(png, info) * kSide);
    for (std::size_t at = 0; at < pixels.size(); ++at) pixels[at] = at % 5 == 0 ? 7 : byte();  // Some are the key.
    std::vector<png_bytep> rows;
    for (int row = 0; row < kSide; ++row) rows.push_back(&pixels[row * png_get_rowbytes(png, info)]);
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return pixels;
}

std::filesystem::path nameOf(const Kind& kind, const std::filesystem::path& folder) {
    return folder / ("kind" + std::to_string(kind.colourType) + "_" + std::to_string(kind.bitDepth) +
                     (kind.interlaced ? "i" : "") + (kind.transparency ? "t" : "") + ".png");
}

// Every folder of them, 717 pictures in all: the top one alone holds 696.
TEST_F(Decoding, EveryPictureOfTheGameIsDecodedAsBefore) {
    int pictures = 0;
    const auto folders = std::filesystem::directory_options::follow_directory_symlink;
    for (const auto& asset : std::filesystem::recursive_directory_iterator(game.assetFolder, folders)) {
        if (asset.path().extension() != ".png") continue;
        expectDecodedAsBySdl(asset.path());
        ++pictures;
    }
    EXPECT_GT(pictures, 700);
}

TEST_F(Decoding, EveryKindOfPngIsDecodedAsBefore) {
    constexpr std::array<Kind, 19> kKinds{{{PNG_COLOR_TYPE_GRAY, 1},
                                           {PNG_COLOR_TYPE_GRAY, 2},
                                           {PNG_COLOR_TYPE_GRAY, 4},
                                           {PNG_COLOR_TYPE_GRAY, 8},
                                           {PNG_COLOR_TYPE_GRAY, 16},
                                           {PNG_COLOR_TYPE_GRAY_ALPHA, 8},
                                           {PNG_COLOR_TYPE_GRAY_ALPHA, 16},
                                           {PNG_COLOR_TYPE_RGB, 8},
                                           {PNG_COLOR_TYPE_RGB, 16},
                                           {PNG_COLOR_TYPE_RGB, 8, false, true},
                                           {PNG_COLOR_TYPE_RGB, 16, false, true},
                                           {PNG_COLOR_TYPE_PALETTE, 1},
                                           {PNG_COLOR_TYPE_PALETTE, 4},
                                           {PNG_COLOR_TYPE_PALETTE, 8},
                                           {PNG_COLOR_TYPE_PALETTE, 8, false, true},
                                           {PNG_COLOR_TYPE_PALETTE, 2, true, true},
                                           {PNG_COLOR_TYPE_RGB_ALPHA, 8},
                                           {PNG_COLOR_TYPE_RGB_ALPHA, 16},
                                           {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}}};
    for (const Kind& kind : kKinds) {
        writeNoise(nameOf(kind, game.folder()), kind);
        expectDecodedAsBySdl(nameOf(kind, game.folder()));
    }
}

// SDL_image gave such a picture colours that were not gray at all.
TEST_F(Decoding, AGrayPictureWithATransparentShadeStaysGray) {
    constexpr Kind kKind{PNG_COLOR_TYPE_GRAY, 8, false, true};
    const std::vector<png_byte> shades = writeNoise(nameOf(kKind, game.folder()), kKind);
    const Image image = loadPng(nameOf(kKind, game.folder())).value();
    ASSERT_EQ(image.pixels.size(), shades.size());
    for (std::size_t at = 0; at < shades.size(); ++at) {
        const png_byte shade = shades[at];
        const Pixel expected = shade == 7 ? Pixel{} : Pixel{shade, shade, shade, kOpaque};
        ASSERT_EQ(image.pixels[at], expected) << at;
    }
}

TEST_F(Decoding, PicturesMetTogetherAreEachShownOrNamed) {
    const std::string cutShort = plainPicture(kRed);
    std::filesystem::resize_file(game.assetFolder / cutShort, 60);
    const std::array<Point, 4> places{{{200, 200}, {400, 200}, {600, 200}, {800, 200}}};
    const std::array<std::string, 4> names{plainPicture(kRed), cutShort, plainPicture(kGreen), plainPicture(kBlue)};
    for (std::size_t index = 0; index < places.size(); ++index) createSprite(layer(), names[index], places[index]);
    const Image frame = game.look();
    expectProblem(cutShort);
    EXPECT_EQ(game.pixelAt(frame, places[0]), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(game.pixelAt(frame, places[1]), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(game.pixelAt(frame, places[2]), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(game.pixelAt(frame, places[3]), (Pixel{0, 0, 255, 255}));
}

TEST_F(Decoding, OnlyWhatAFrameShowsIsDecoded) {
    const std::array<std::string, 3> names{plainPicture(kRed), plainPicture(kGreen), plainPicture(kBlue)};
    createSprite(layer(), names[0], kCentre);
    createSprite(layer(), names[1], kCentre)->setVisible(false);
    createSprite(layer(), names[2], {-500, -500});
    EXPECT_THAT(seen(), IsAbout(kRed));
    EXPECT_FALSE(textures().get(names[0])->awaitsFile());
    EXPECT_TRUE(textures().get(names[1])->awaitsFile());
    EXPECT_TRUE(textures().get(names[2])->awaitsFile());
}

// While the frame's pass held decoding off to find what it meets, so did every pass made in the meantime: the copy
// stayed empty however often it was made.
TEST_F(Decoding, APictureDrawnIntoATextureWhileAFrameIsRenderedIsDecoded) {
    Sprite model(plainPicture(kRed));
    model.setPosition(kCentre);
    auto& copy = layer().add<RenderTexture>(0, kDesignSize);
    copy.setPosition(kCentre);
    layer().add<Copier>(0, model, copy);
    game.look();
    EXPECT_THAT(seen(), IsAbout(kRed));
}

// Decoded alone in the frame that first showed it, each picture held that frame up. Only while the animation runs are
// its pictures its own: once it has ended, a new context leaves them to be decoded when they are shown again.
TEST_F(Decoding, AFrameAnimationsPicturesAreDecodedInItsFirstFrameAndAfterEveryNewContextWhileItRuns) {
    std::vector<std::string> names;
    for (const Colour colour : {kRed, kGreen, kBlue, kBlack}) names.push_back(plainPicture(colour));
    const auto awaiting = [&] {
        return std::ranges::count_if(names, [](const std::string& name) { return textures().get(name)->awaitsFile(); });
    };
    const auto stamps = [&] {
        std::vector<std::uint64_t> all;
        for (const std::string& name : names) all.push_back(textures().get(name)->stamp());
        return all;
    };
    Sprite& sprite = *createSprite(layer(), names[0], kCentre);
    EXPECT_THAT(seen(), IsAbout(kRed));
    sprite.run(animate(names, 0.5f));
    game.look();
    EXPECT_EQ(awaiting(), 0) << "after its first frame";
    const std::vector<std::uint64_t> decoded = stamps();
    game.drawEveryFrame();
    game.wait(1.2f);
    EXPECT_THAT(seen(), IsAbout(kBlue));
    EXPECT_EQ(stamps(), decoded) << "decoded again while it ran";
    game.comeBackAfter({harness::Game::InBackground::NewContext});
    game.look();
    EXPECT_EQ(awaiting(), 0) << "after a new context";
    game.wait(1);
    game.comeBackAfter({harness::Game::InBackground::NewContext});
    EXPECT_THAT(seen(), IsAbout(kBlack));
    EXPECT_EQ(awaiting(), 3) << "after it ended";
}

// A worker's heap would keep it: over twenty tours the game's resident memory grew by 25 MB. On the thread that
// draws, the heap is quicker.
TEST(PixelMemory, ALargeImageMadeOnAWorkerGivesItsMemoryBackWhenItGoes) {
    const std::size_t before = pixelMemoryOutsideTheHeap();
    {
        const Image drawn = Image::blank(1024, 512);
        EXPECT_EQ(pixelMemoryOutsideTheHeap(), before);
        std::optional<Image> large;
        std::optional<Image> small;
        std::thread([&] {
            const PixelsMapped onAWorker(true);
            large = Image::blank(1024, 512);
            small = Image::blank(16, 16);
        }).join();
#ifndef __SANITIZE_ADDRESS__  // Under the sanitizers all of it comes from the heap, which they watch.
        EXPECT_EQ(pixelMemoryOutsideTheHeap(), before + large->pixels.size() * sizeof(Pixel));
#endif
        large.reset();
        EXPECT_EQ(pixelMemoryOutsideTheHeap(), before);
    }
    EXPECT_EQ(pixelMemoryOutsideTheHeap(), before);
}

// However many workers start, and whatever fails, it ends: with every result taken once on this thread, or with
// what failed thrown to the caller, as on this thread alone, once no worker is left.
TEST(SideBySide, EndsWithEveryResultTakenOrWithWhatFailed) {
    constexpr std::size_t kCount = 40;
    constexpr std::size_t kThreads = 4;
    constexpr std::size_t kNever = kCount;
    struct Case {
        std::size_t startable;  ///< How many threads can be started.
        std::size_t makeFails;  ///< The make that throws std::bad_alloc.
        std::size_t takeFails;
    };
    constexpr std::array<Case, 7> kCases{{{kThreads, kNever, kNever},
                                          {2, kNever, kNever},
                                          {1, kNever, kNever},
                                          {0, kNever, kNever},
                                          {kThreads, 7, kNever},
                                          {0, 7, kNever},
                                          {kThreads, kNever, 7}}};
    for (const Case& each : kCases) {
        SCOPED_TRACE(testing::Message() << each.startable << " threads start, make " << each.makeFails << " and take "
                                        << each.takeFails << " fail");
        const Watchdog watchdog;
        std::size_t started = 0;
        const StartThread scarce = [&](std::function<void()> work) {
            if (started == each.startable) throw std::system_error(std::make_error_code(std::errc::not_enough_memory));
            ++started;
            return std::jthread(std::move(work));
        };
        std::atomic<int> making = 0;
        std::vector<std::atomic<int>> made(kCount);
        std::vector<int> taken(kCount);
        const std::thread::id here = std::this_thread::get_id();
        bool threw = false;
        try {
            sideBySide(
                kCount,
                [&](std::size_t index) {
                    ++making;
                    EXPECT_EQ(std::this_thread::get_id() != here, each.startable > 0);
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    ++made[index];
                    --making;
                    if (index == each.makeFails) throw std::bad_alloc();
                },
                [&](std::size_t index) {
                    EXPECT_EQ(std::this_thread::get_id(), here);
                    EXPECT_EQ(made[index], 1);
                    ++taken[index];
                    if (index == each.takeFails) throw std::bad_alloc();
                },
                kThreads, scarce);
        } catch (const std::bad_alloc&) {
            threw = true;
            EXPECT_EQ(making, 0) << "a worker was still making";
        }
        EXPECT_EQ(started, std::min(each.startable, kThreads));
        const bool fails = each.makeFails != kNever || each.takeFails != kNever;
        EXPECT_EQ(threw, fails);
        for (std::size_t index = 0; index < kCount; ++index) {
            if (fails) {
                EXPECT_LE(taken[index], made[index]) << index;
            } else {
                EXPECT_EQ(taken[index], 1) << index;
            }
        }
        if (each.makeFails != kNever) {
            EXPECT_EQ(taken[each.makeFails], 0);
        }
        if (each.startable == 0 && fails) {
            EXPECT_EQ(std::accumulate(taken.begin(), taken.end(), 0), 7) << "as on this thread alone";
        }
    }
}

// A slow first result must not hold the others up, nor may more be made at once than the few that may wait.
TEST(SideBySide, TakesEveryResultOnceOnThisThreadAsSoonAsItIsMade) {
    for (const std::size_t count : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{200}}) {
        std::vector<std::atomic<int>> made(count);
        std::atomic<int> unTaken = 0;
        std::atomic<int> mostUnTaken = 0;
        std::vector<std::size_t> taken;
        const std::thread::id here = std::this_thread::get_id();
        sideBySide(
            count,
            [&](std::size_t index) {
                const int now = ++unTaken;
                for (int most = mostUnTaken; now > most && !mostUnTaken.compare_exchange_weak(most, now);) {
                }
                if (index == 0 && count > 1) std::this_thread::sleep_for(std::chrono::milliseconds(200));
                ++made[index];
            },
            [&](std::size_t index) {
                EXPECT_EQ(made[index], 1);
                EXPECT_EQ(std::this_thread::get_id(), here);
                --unTaken;
                taken.push_back(index);
            });
        ASSERT_EQ(taken.size(), count);
        if (count > 1 && std::thread::hardware_concurrency() > 1) {
            EXPECT_EQ(taken.back(), 0U) << "the slow first result held up the others";
        }
        EXPECT_LE(mostUnTaken, 10);
        std::ranges::sort(taken);
        for (std::size_t index = 0; index < count; ++index) EXPECT_EQ(taken[index], index);
    }
}

}  // namespace
