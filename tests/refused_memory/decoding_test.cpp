#include <png.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <new>

#include "tests/engine/DecodedBySdl.h"
#include "tests/refused_memory/RefusingHeap.h"

namespace {

using Decoding = EngineTest;

/// A picture that claims to be 4096 x 4096, of which only the first 69 bytes are left.
std::string cutFromALargePicture(const std::filesystem::path& file) {
    constexpr int kSide = 4096;
    {
        std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"), std::fclose);
        png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        png_infop info = png_create_info_struct(png);
        png_init_io(png, out.get());
        png_set_compression_level(png, 1);
        png_set_IHDR(png, info, kSide, kSide, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        std::vector<png_byte> row(kSide * sizeof(Pixel), 0);
        for (int at = 0; at < kSide; ++at) png_write_row(png, row.data());
        png_write_end(png, info);
        png_destroy_write_struct(&png, &info);
    }
    std::filesystem::resize_file(file, 69);
    return file.filename();
}

// Each is refused, or read, with what libpng says of it in the log rather than on stderr. None of them takes a large
// block of memory: a file far shorter than the large picture that it claims could be deflated to is refused before its
// pixels are taken.
TEST_F(Decoding, WhatWasRefusedIsRefusedAndWhatWasReadIsRead) {
    const std::filesystem::path good = game.assetFolder / plainPicture(kGreen, 300, 200);
    std::ifstream in(good, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    const std::size_t pixelsAt = bytes.find("IDAT") + 4;
    const auto write = [&](const std::string& name, std::string contents) {
        writeAsset(name, contents);
        return game.assetFolder / name;
    };
    std::string changed = bytes;
    changed[pixelsAt + 10] ^= 1;
    const std::size_t headerEnds = bytes.find("IHDR") + 4 + 13 + 4;
    const std::string badText =
        bytes.substr(0, headerEnds) + std::string("\0\0\0\5tEXta\0bcd\0\0\0\0", 17) + bytes.substr(headerEnds);
    struct Case {
        std::filesystem::path file;
        bool read;
        bool told;  ///< Whether the log says something of it.
    };
    const std::vector<Case> kCases{
        {game.assetFolder / "absent.png", false, false},
        {write("junk.png", "\x89PNG\r\n\x1a\nnot a picture"), false, true},
        {write("header.png", bytes.substr(0, 40)), false, true},
        {write("half.png", bytes.substr(0, pixelsAt + (bytes.size() - pixelsAt) / 2)), false, true},
        {write("changed.png", changed), false, true},
        {write("no_end.png", bytes.substr(0, bytes.size() - 12)), true, false},
        {write("bad_text.png", badText), true, true},
        {game.assetFolder / cutFromALargePicture(game.assetFolder / "cut_from_a_large_one.png"), false, true},
    };
    for (const auto& [file, read, told] : kCases) {
        game.log.clear();
        testing::internal::CaptureStderr();
        {
            const HeapRefusing noLargeBlock(std::size_t{1} << 20);
            EXPECT_EQ(loadPng(file).has_value(), read) << file;
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << file;
        EXPECT_EQ(std::ranges::count_if(game.log,
                                        [&](const std::string& line) {
                                            return line.find(file.filename().string()) != std::string::npos;
                                        }),
                  told ? 1 : 0)
            << file << ": " << testing::PrintToString(game.log);
        if (file.filename() != "cut_from_a_large_one.png") expectDecodedAsBySdl(file);
    }
}

// As on a phone short of memory: the picture is named, and the others are still decoded and shown.
TEST_F(Decoding, APictureWhoseMemoryCannotBeHadIsRefusedAsADamagedOneIs) {
    constexpr int kSide = 170;  // Its pixels come from the heap on any thread.
    const std::string starved = plainPicture(kGreen, kSide, kSide);
    const std::array<Point, 3> places{{{300, 300}, {500, 300}, {700, 300}}};
    const std::array<std::string, 3> names{plainPicture(kRed), starved, plainPicture(kBlue)};
    for (std::size_t index = 0; index < places.size(); ++index) createSprite(layer(), names[index], places[index]);
    Image frame;
    {
        const HeapRefusing starving(std::size_t{kSide} * kSide * sizeof(Pixel),
                                    std::size_t{kSide} * kSide * sizeof(Pixel));
        frame = game.look();
    }
    expectProblem(starved);
    EXPECT_EQ(game.pixelAt(frame, places[0]), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(game.pixelAt(frame, places[1]), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(game.pixelAt(frame, places[2]), (Pixel{0, 0, 255, 255}));
    game.step();
    EXPECT_EQ(game.pixelAt(game.look(), places[2]), (Pixel{0, 0, 255, 255}));
}

// Finishing a drawing decodes what it meets on the thread that draws, one picture at a time.
TEST_F(Decoding, APictureDecodedAloneWhoseMemoryCannotBeHadIsRefusedToo) {
    constexpr std::size_t kBytes = std::size_t{170} * 170 * sizeof(Pixel);
    const std::string starved = plainPicture(kGreen, 170, 170);
    Texture texture(game.assetFolder / starved);
    {
        const HeapRefusing starving(kBytes, kBytes);
        EXPECT_TRUE(texture.ink().bounds.empty());
    }
    expectProblem(starved);
    EXPECT_FALSE(texture.awaitsFile());
}

#ifndef __SANITIZE_ADDRESS__  // Under the sanitizers nothing is mapped.
/// The address space of this process, in bytes.
std::size_t addressSpace() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmSize:")) return std::stoul(line.substr(7)) * 1024;
    }
    return 0;
}

TEST(PixelMemory, ABlockThatCannotBeRecordedIsGivenBackAtOnce) {
    constexpr std::size_t kBlock = std::size_t{64} << 20;
    const std::size_t mapped = pixelMemoryOutsideTheHeap();
    const std::size_t before = addressSpace();
    bool refused = false;
    {
        const PixelsMapped onAWorker(true);
        const HeapRefusing onlyLargeBlocks(1, 1024);  // The record of the mapping cannot be had.
        try {
            givePixelMemoryBack(takePixelMemory(kBlock), kBlock);
        } catch (const std::bad_alloc&) {
            refused = true;
        }
    }
    EXPECT_TRUE(refused);
    EXPECT_EQ(pixelMemoryOutsideTheHeap(), mapped);
    EXPECT_LT(addressSpace(), before + kBlock / 2);
}
#endif

}  // namespace
