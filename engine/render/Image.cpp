#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <sys/mman.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

constexpr std::uint32_t kLargestSide = 4096;
constexpr std::uint64_t kMostInflated = 1032;     // Deflate gives at most this many bytes for each byte that it reads.
constexpr std::size_t kMappedBytes = 128 * 1024;  // Smaller blocks are cheaper from the heap, and leave no gap.
thread_local bool mapsPixels = false;

/// The blocks that were mapped, taken and given back on any thread.
struct Mappings {
    std::mutex mutex;
    std::unordered_set<void*> blocks;
    std::size_t bytes = 0;
};

// Never destroyed: a block may be given back by a static's destructor, after this one would have gone.
Mappings& mappings() {
    static Mappings& all = *new Mappings;
    return all;
}

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface own(SDL_Surface* surface) { return {surface, SDL_FreeSurface}; }

/// A libpng reader and what it has read of one file. It reports an error by a long jump back into whichever of the
/// functions below was reading: only libpng's own frames lie between, and the functions keep nothing with a destructor.
class PngReading {
public:
    PngReading(std::FILE* file, const std::filesystem::path& name)
        : name_(name),
          fileBytes_(bytesOf(file)),
          png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning)),
          info_(png_ != nullptr ? png_create_info_struct(png_) : nullptr) {
        if (info_ != nullptr) png_init_io(png_, file);
    }
    ~PngReading() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;

    /// Reads up to the pixels, set to give every kind of PNG as 8-bit RGBA rows without padding. False if it cannot.
    bool readHeader(int& width, int& height) {
        if (info_ == nullptr) return false;
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_read_info(png_, info_);
        if (!mayHoldItsRows()) return false;
        png_set_strip_16(png_);
        png_set_packing(png_);
        png_set_expand(png_);  // A palette to RGB, gray of fewer bits to eight, a transparent colour to alpha.
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, kOpaque, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        width = static_cast<int>(png_get_image_width(png_, info_));
        height = static_cast<int>(png_get_image_height(png_, info_));
        if (std::max(width, height) > static_cast<int>(kLargestSide)) return false;  // As no texture may be.
        return png_get_rowbytes(png_, info_) == static_cast<std::size_t>(width) * sizeof(Pixel);
    }
    /// Reads every row of pixels, leaving whatever follows them unread, as a short end is no harm. False if it cannot.
    bool readRows(png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_)) != 0) return false;
        png_read_image(png_, rows);
        return true;
    }

private:
    static std::uint64_t bytesOf(std::FILE* file) {
        struct stat status {};
        return fstat(fileno(file), &status) == 0 ? static_cast<std::uint64_t>(status.st_size) : 0;
    }
    // The rows as the file holds them, each with its filter byte: an interlaced picture holds more. A file shorter than
    // deflate could ever inflate to them is refused before its pixels are taken, however large a picture it claims to
    // be. A longer one that is cut short still takes them, and is refused once its rows run out.
    bool mayHoldItsRows() const {
        const std::uint64_t rows =
            std::uint64_t{png_get_image_height(png_, info_)} * (png_get_rowbytes(png_, info_) + 1);
        if (rows <= kMostInflated * fileBytes_) return true;
        logNote("\"%s\" is too short for the picture that it claims", name_.c_str());
        return false;
    }
    // What libpng says goes to the game's log, which a host may send elsewhere, rather than straight to stderr. An
    // error still jumps back.
    static void tell(png_structp png, png_const_charp message) noexcept {
        try {
            logNote("Reading \"%s\": %s", static_cast<PngReading*>(png_get_error_ptr(png))->name_.c_str(), message);
        } catch (...) {  // No exception may pass through libpng: the line is lost.
        }
    }
    [[noreturn]] static void onError(png_structp png, png_const_charp message) {
        tell(png, message);
        png_longjmp(png, 1);
    }
    static void onWarning(png_structp png, png_const_charp message) { tell(png, message); }

    const std::filesystem::path& name_;
    const std::uint64_t fileBytes_;
    png_structp png_;
    png_infop info_;
};

std::optional<Image> decode(std::FILE* file, const std::filesystem::path& name) {
    PngReading reading(file, name);
    Image image;
    if (!reading.readHeader(image.width, image.height)) return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    std::vector<png_bytep> rows(static_cast<std::size_t>(image.height));
    for (int row = 0; row < image.height; ++row) rows[row] = reinterpret_cast<png_bytep>(&image.at(0, row));
    if (!reading.readRows(rows.data())) return std::nullopt;
    return image;
}

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.alpha == kOpaque || pixel == Pixel{}) continue;
        const auto scaled = [&](std::uint8_t value) {
            return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
        };
        pixel = {scaled(pixel.red), scaled(pixel.green), scaled(pixel.blue), pixel.alpha};
    }
}

std::string encode(const Image& image) {
    const Surface rgb = own(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!rgb) return {};
    SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                      SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch);
    std::string bytes(image.pixels.size() * 4 + 4096, '\0');  // More than any PNG of it can take.
    SDL_RWops* memory = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    bytes.resize(IMG_SavePNG_RW(rgb.get(), memory, 0) == 0 ? SDL_RWtell(memory) : 0);
    SDL_RWclose(memory);
    return bytes;
}

}  // namespace

// Mapping a block costs its faults and giving it back, about a millisecond for a picture that fills a third of the
// window: the thread that draws takes its pixels from the heap.
void* takePixelMemory(std::size_t bytes) {
    if (!mapsPixels || bytes < kMappedBytes) return ::operator new(bytes);
    Mappings& registry = mappings();  // Made, the first time, before there is a block to lose.
    // Every byte of it is written at once.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED) throw std::bad_alloc();
    const std::scoped_lock lock(registry.mutex);
    try {
        registry.blocks.insert(memory);
    } catch (...) {
        munmap(memory, bytes);  // Unknown to the registry, it would never be given back.
        throw;
    }
    registry.bytes += bytes;
    return memory;
}

void givePixelMemoryBack(void* memory, std::size_t bytes) noexcept {
    if (bytes >= kMappedBytes) {
        Mappings& registry = mappings();
        const std::scoped_lock lock(registry.mutex);
        if (registry.blocks.erase(memory) == 1) {
            munmap(memory, bytes);
            registry.bytes -= bytes;
            return;
        }
    }
    ::operator delete(memory, bytes);
}

// The sanitizers watch only what the heap gives.
#ifndef __SANITIZE_ADDRESS__
PixelsMapped::PixelsMapped(bool mapped) : was_(std::exchange(mapsPixels, mapped || mapsPixels)) {}
#else
PixelsMapped::PixelsMapped(bool /*mapped*/) : was_(mapsPixels) {}
#endif

PixelsMapped::~PixelsMapped() { mapsPixels = was_; }

std::size_t pixelMemoryOutsideTheHeap() {
    Mappings& registry = mappings();
    const std::scoped_lock lock(registry.mutex);
    return registry.bytes;
}

std::optional<Size> measurePng(const std::filesystem::path& file) {
    struct {
        std::array<char, 16> opening;
        std::uint32_t width;
        std::uint32_t height;
    } header{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header);
    const std::uint32_t width = SDL_SwapBE32(header.width);
    const std::uint32_t height = SDL_SwapBE32(header.height);
    if (std::memcmp(header.opening.data(), "\x89PNG", 4) != 0) return std::nullopt;
    if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
    return Size{static_cast<float>(width), static_cast<float>(height)};
}

std::optional<Image> loadPng(const std::filesystem::path& file) {
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened) return std::nullopt;
    std::optional<Image> image = decode(opened.get(), file);
    if (image) premultiply(*image);
    return image;
}

bool savePng(const Image& image, const std::filesystem::path& file) {
    const std::string bytes = encode(image);
    if (!bytes.empty() && replaceFile(file, bytes)) return true;
    logProblem("Cannot write the picture \"%s\"", file.c_str());
    return false;
}

}  // namespace engine
