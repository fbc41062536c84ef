#include "engine/audio/SoundFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

namespace engine {
namespace {

// Files that have more chunks before their sound, or more tags in a row, are not what any tool writes: walking them
// all would only cost a frame, as a large file of empty chunks once cost a second.
constexpr int kMostChunks = 64;
constexpr int kMostTags = 16;
constexpr int kMostFrames = 1024;
constexpr std::uint32_t kMostChannels = 8;
constexpr double kLeastRate = 1000;
constexpr double kMostRate = 384000;

SoundView damaged(std::string why) {
    SoundView view;
    view.damage = std::move(why);
    return view;
}

Piece written(std::string bytes) {
    const std::uint64_t length = bytes.size();
    return {std::move(bytes), 0, length};
}

// The bytes of a file at an offset, empty where the file does not hold all of them.
std::string bytesAt(const FileBytes& file, std::uint64_t at, std::size_t count) {
    std::string bytes(count, '\0');
    if (at > file.size() || file.size() - at < count || file.read(at, bytes.data(), count) != count) return {};
    return bytes;
}

std::uint32_t lowFirst(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    for (int byte = count - 1; byte >= 0; --byte) number = number << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return number;
}

std::uint32_t highFirst(std::string_view bytes, std::size_t at, int count) {
    std::uint32_t number = 0;
    for (int byte = 0; byte < count; ++byte) number = number << 8 | static_cast<unsigned char>(bytes[at + byte]);
    return number;
}

std::string writtenLowFirst(std::uint64_t number, int count) {
    std::string bytes;
    for (int byte = 0; byte < count; ++byte) bytes += static_cast<char>(number >> (8 * byte));
    return bytes;
}

// A chunk's name is four printable characters. Anything else means that the walk has lost its way.
bool isChunkName(std::string_view name) {
    return name.size() == 4 && std::all_of(name.begin(), name.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

struct Chunk {
    std::string name;
    std::uint64_t body = 0;  // Where its contents start.
    std::uint64_t size = 0;  // As its header gives it, which may run past the end of the file.
};

// Walks the chunks of a wave or AIFF file. A chunk of odd size is followed by a byte of padding, which some writers
// leave out: where the padded place holds no chunk and the unpadded one does, the chunk is taken from there.
class ChunkWalk {
public:
    ChunkWalk(const FileBytes& file, bool highFirst) : file_(file), highFirst_(highFirst) {}

    // The next chunk, or none at the end of the file or where what follows is no chunk.
    std::optional<Chunk> next() {
        if (++walked_ > kMostChunks) return std::nullopt;
        std::optional<Chunk> chunk = chunkAt(at_);
        if (!chunk && padded_) chunk = chunkAt(at_ - 1);
        if (!chunk) return std::nullopt;
        padded_ = chunk->size % 2 == 1;
        at_ = chunk->body + chunk->size + (padded_ ? 1 : 0);
        return chunk;
    }

    bool atEnd() const { return at_ >= file_.size(); }
    bool readsHighFirst() const { return highFirst_; }

    // Counts an item of a chunk, such as a text of a list, as one more chunk walked. False once there are too many.
    bool countItem() { return ++walked_ <= kMostChunks; }

private:
    std::optional<Chunk> chunkAt(std::uint64_t at) const {
        const std::string header = bytesAt(file_, at, 8);
        if (header.empty() || !isChunkName(std::string_view(header).substr(0, 4))) return std::nullopt;
        const std::uint32_t size = highFirst_ ? highFirst(header, 4, 4) : lowFirst(header, 4, 4);
        return Chunk{header.substr(0, 4), at + 8, size};
    }

    const FileBytes& file_;
    bool highFirst_;
    std::uint64_t at_ = 12;  // After the file's own header.
    bool padded_ = false;
    int walked_ = 0;
};

bool liesInFile(const FileBytes& file, const Chunk& chunk) {
    return chunk.body <= file.size() && chunk.size <= file.size() - chunk.body;
}

// Whether a list of texts holds each of its items whole, each a text that ends with its NUL, and nothing after the
// last but the byte that pads an odd one. An item of odd size is followed by that byte, unless the next item starts
// without it, as some writers leave it out. Its items count as chunks of the file, whose walk they may end.
bool holdsItsTexts(const FileBytes& file, const Chunk& list, ChunkWalk& walk) {
    std::uint64_t at = 4;  // After the list's type.
    while (at + 8 <= list.size) {
        if (!walk.countItem()) return false;
        const std::string header = bytesAt(file, list.body + at, 8);
        if (header.empty()) return false;
        const std::uint32_t size = lowFirst(header, 4, 4);
        if (size == 0 || size > list.size - at - 8) return false;
        if (bytesAt(file, list.body + at + 7 + size, 1) != std::string_view("\0", 1)) return false;
        at += 8 + size;
        if (size % 2 == 1 && !isChunkName(bytesAt(file, list.body + at, 4))) ++at;
    }
    return at >= list.size;
}

// A chunk that contradicts itself marks the file as damaged, though it is never passed on: a sampler chunk that
// claims more loops of 24 bytes than it holds, or a wave's list too short for its type, or of texts whose items run
// past it or have no NUL at their end.
bool contradictsItself(const FileBytes& file, const Chunk& chunk, ChunkWalk& walk) {
    if (chunk.name == "LIST" && !walk.readsHighFirst()) {
        return chunk.size < 4 || (bytesAt(file, chunk.body, 4) == "INFO" && !holdsItsTexts(file, chunk, walk));
    }
    if (chunk.name != "smpl") return false;
    const std::string fixed = bytesAt(file, chunk.body, 36);
    return chunk.size < 36 || fixed.empty() || 36 + 24 * std::uint64_t{lowFirst(fixed, 28, 4)} > chunk.size;
}

// What damages a file after its format and its sound: a second format, since which of two holds is anyone's guess,
// or a chunk that contradicts itself. What follows the sound may be cut short or junk, and the walk stops there.
std::optional<std::string> problemAfterTheSound(const FileBytes& file, ChunkWalk& walk, std::string_view format) {
    while (const std::optional<Chunk> chunk = walk.next()) {
        if (chunk->name == format) return "a second format";
        if (liesInFile(file, *chunk) && contradictsItself(file, *chunk, walk)) return "a chunk that contradicts itself";
    }
    return std::nullopt;
}

// The sound of a wave or AIFF file: its format, checked, and where its frames are.
struct Sound {
    std::uint32_t format = 1;  // 1 for integers, 3 for floats, as a wave file names them.
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t bits = 0;
    std::uint64_t from = 0;
    std::uint64_t frames = 0;

    std::uint32_t frameBytes() const { return channels * bits / 8; }
};

std::optional<std::string> problemWithLayout(const Sound& sound) {
    if (sound.channels < 1 || sound.channels > kMostChannels) return "a number of channels that is not played";
    if (sound.rate < kLeastRate || sound.rate > kMostRate) return "a rate that is not played";
    return std::nullopt;
}

// A wave file as plain as one can be: its format and its frames, which the file holds.
SoundView waveOf(const Sound& sound) {
    const std::uint64_t length = sound.frames * sound.frameBytes();
    SoundView view;
    view.kind = SoundView::Kind::Wave;
    view.pieces.push_back(written(
        "RIFF" + writtenLowFirst(36 + length, 4) + "WAVE" + "fmt " + writtenLowFirst(16, 4) +
        writtenLowFirst(sound.format, 2) + writtenLowFirst(sound.channels, 2) + writtenLowFirst(sound.rate, 4) +
        writtenLowFirst(std::uint64_t{sound.rate} * sound.frameBytes(), 4) + writtenLowFirst(sound.frameBytes(), 2) +
        writtenLowFirst(sound.bits, 2) + "data" + writtenLowFirst(length, 4)));
    view.pieces.push_back({{}, sound.from, length});
    return view;
}

// Frames of the sound that a chunk of this size holds, and the file too, and that the headers we write can give.
std::uint64_t framesIn(const FileBytes& file, std::uint64_t from, std::uint64_t size, std::uint32_t frameBytes) {
    const std::uint64_t held = std::min({size, file.size() - std::min(file.size(), from), std::uint64_t{0xffff0000}});
    return held / frameBytes;
}

// The format's tag, with an extensible format reduced to the kind of its samples.
std::optional<std::uint32_t> waveFormatTag(std::string_view format) {
    const std::uint32_t tag = lowFirst(format, 0, 2);
    if (tag != 0xfffe) return tag;
    static constexpr std::string_view kKindsTail("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
    if (format.size() < 40 || lowFirst(format, 16, 2) < 22 || format.substr(26, 14) != kKindsTail) return std::nullopt;
    return lowFirst(format, 24, 2);
}

std::optional<std::string> problemWithWaveFormat(const Sound& sound, std::uint32_t blockAlign) {
    const bool integers =
        sound.format == 1 && (sound.bits == 8 || sound.bits == 16 || sound.bits == 24 || sound.bits == 32);
    const bool floats = sound.format == 3 && sound.bits == 32;
    if (!integers && !floats) return "a kind of samples that is not played";
    if (blockAlign != sound.frameBytes()) return "frames of another size than their samples";
    return problemWithLayout(sound);
}

// The first format, then the first sound after it; every chunk before the sound lies in the file. The sound may be
// cut short by the end of the file, and is cut to whole frames.
SoundView checkedWave(const FileBytes& file) {
    ChunkWalk walk(file, false);
    std::optional<Sound> sound;
    std::uint32_t blockAlign = 0;
    while (const std::optional<Chunk> chunk = walk.next()) {
        if (chunk->name == "data" && sound) {
            sound->from = chunk->body;
            sound->frames = framesIn(file, chunk->body, chunk->size, sound->frameBytes());
            if (sound->frames == 0) return damaged("no sound");
            const std::optional<std::string> problem = problemAfterTheSound(file, walk, "fmt ");
            return problem ? damaged(*problem) : waveOf(*sound);
        }
        if (!liesInFile(file, *chunk)) return damaged("a chunk that runs past the end");
        if (contradictsItself(file, *chunk, walk)) return damaged("a chunk that contradicts itself");
        if (chunk->name == "fmt " && sound) return damaged("a second format");
        if (chunk->name != "fmt ") continue;
        const std::string format = bytesAt(file, chunk->body, std::min<std::uint64_t>(chunk->size, 40));
        if (format.size() < 16) return damaged("a format that is cut short");
        const std::optional<std::uint32_t> tag = waveFormatTag(format);
        if (!tag) return damaged("an extensible format of an unknown kind");
        sound = Sound{*tag, lowFirst(format, 2, 2), lowFirst(format, 4, 4), lowFirst(format, 14, 2)};
        blockAlign = lowFirst(format, 12, 2);
        if (const auto problem = problemWithWaveFormat(*sound, blockAlign)) return damaged(*problem);
    }
    return damaged(walk.atEnd() ? "no format or no sound" : "a chunk without a name, or too many");
}

// An AIFF rate, an 80-bit float, to the nearest whole number of frames a second; none if it is out of range.
std::optional<std::uint32_t> rateOf(std::string_view written) {
    const std::uint32_t signAndExponent = highFirst(written, 0, 2);
    const std::uint64_t mantissa = std::uint64_t{highFirst(written, 2, 4)} << 32 | highFirst(written, 6, 4);
    if (signAndExponent >= 0x7fff) return std::nullopt;  // Negative, endless or not a number.
    const double rate = std::ldexp(static_cast<double>(mantissa), static_cast<int>(signAndExponent) - 16383 - 63);
    if (!(rate >= kLeastRate && rate <= kMostRate)) return std::nullopt;
    return static_cast<std::uint32_t>(std::lround(rate));
}

// How an AIFF or AIFC file's samples are stored: high byte first, or low byte first as a wave file's. Either way, it
// is given to the library as a wave file, so that none of the library's readers of AIFF files sees it: samples of 8
// bits are signed there and not in a wave file, and other samples are written high byte first.
enum class Order { HighFirst, LowFirst };

std::optional<Order> orderOf(std::string_view format, bool compressed) {
    if (!compressed) return Order::HighFirst;
    if (format.size() < 22) return std::nullopt;
    const std::string_view compression = format.substr(18, 4);
    if (compression == "NONE") return Order::HighFirst;
    if (compression == "sowt") return Order::LowFirst;
    return std::nullopt;
}

// The first format and the first sound, in either order, each lying in the file but for the sound's end.
SoundView checkedAiff(const FileBytes& file, bool compressed) {
    ChunkWalk walk(file, true);
    std::optional<Sound> sound;
    std::optional<Order> order;
    std::uint32_t framesGiven = 0;
    std::optional<Chunk> frames;
    while (!sound || !frames) {
        const std::optional<Chunk> chunk = walk.next();
        if (!chunk) return damaged(walk.atEnd() ? "no format or no sound" : "a chunk without a name, or too many");
        if (chunk->name == "SSND" && !frames) {
            frames = chunk;
            if (chunk->body > file.size() || chunk->size < 8) return damaged("a sound that is cut short");
            continue;
        }
        if (!liesInFile(file, *chunk)) return damaged("a chunk that runs past the end");
        if (chunk->name == "COMM" && sound) return damaged("a second format");
        if (chunk->name != "COMM") continue;
        const std::string format = bytesAt(file, chunk->body, std::min<std::uint64_t>(chunk->size, 22));
        if (format.size() < 18) return damaged("a format that is cut short");
        order = orderOf(format, compressed);
        const std::optional<std::uint32_t> rate = rateOf(std::string_view(format).substr(8, 10));
        if (!order) return damaged("a compression that is not played");
        if (!rate) return damaged("a rate that is not played");
        sound = Sound{1, highFirst(format, 0, 2), *rate, highFirst(format, 6, 2)};
        framesGiven = highFirst(format, 2, 4);
        const std::uint32_t bits = sound->bits;
        if (bits != 8 && bits != 16 && bits != 24 && bits != 32) return damaged("a kind of samples that is not played");
        if (const auto problem = problemWithLayout(*sound)) return damaged(*problem);
    }
    const std::string offset = bytesAt(file, frames->body, 8);
    if (offset.empty()) return damaged("a sound that is cut short");
    const std::uint64_t skipped = 8 + std::uint64_t{highFirst(offset, 0, 4)};
    if (skipped > frames->size) return damaged("a sound that starts past its end");
    sound->from = frames->body + skipped;
    const std::uint64_t held = framesIn(file, sound->from, frames->size - skipped, sound->frameBytes());
    sound->frames = std::min<std::uint64_t>(held, framesGiven);
    if (sound->frames == 0) return damaged("no sound");
    if (const auto problem = problemAfterTheSound(file, walk, "COMM")) return damaged(*problem);
    SoundView view = waveOf(*sound);
    if (order == Order::HighFirst || sound->bits == 8) view.pieces.back().aiffSample = sound->bits / 8;
    return view;
}

// MP3: tags at either end are cut off, and what lies between must start with frames of MPEG audio.
struct Range {
    std::uint64_t from = 0;
    std::uint64_t to = 0;

    std::uint64_t length() const { return to - from; }
};

// A whole number whose bytes have seven bits each, as the tags at the start of an MP3 write sizes.
std::optional<std::uint32_t> syncSafe(std::string_view bytes, std::size_t at) {
    std::uint32_t number = 0;
    for (std::size_t byte = at; byte < at + 4; ++byte) {
        const auto seven = static_cast<unsigned char>(bytes[byte]);
        if (seven >= 0x80) return std::nullopt;
        number = number << 7 | seven;
    }
    return number;
}

// The size of a tag of the kind that starts an MP3, from its 10-byte header or footer, with both.
std::optional<std::uint64_t> taggedSize(std::string_view header) {
    const auto version = static_cast<unsigned char>(header[3]);
    const std::optional<std::uint32_t> size = syncSafe(header, 6);
    if (version < 2 || version > 4 || static_cast<unsigned char>(header[4]) == 0xff || !size) return std::nullopt;
    const bool footer = version == 4 && (static_cast<unsigned char>(header[5]) & 0x10) != 0;
    return 10 + std::uint64_t{*size} + (footer ? 10 : 0);
}

bool isFrameName(std::string_view name) {
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); });
}

// Whether a text frame of UTF-16, after the byte that names its encoding, holds whole characters of two bytes. One
// whose bytes are changed on the way, being unsynchronised, compressed or the like, is not looked into.
bool textHoldsWholeCharacters(const FileBytes& file, std::uint64_t at, std::string_view frame, std::uint64_t size,
                              bool wholeTagUnsynchronised) {
    const bool plain = frame.size() == 6 || (!wholeTagUnsynchronised && frame[9] == 0);
    if (frame[0] != 'T' || !plain || size == 0 || size % 2 == 1) return true;
    const std::string encoding = bytesAt(file, at + frame.size(), 1);
    return encoding != "\1" && encoding != "\2";
}

// Whether each frame of a tag at the start lies in the tag. The tag is cut off whole and no frame of it is passed on,
// but one that claims more than the tag holds, or a text that ends within a character, marks the file as damaged.
// The frames end at the padding, or at anything else that is no frame; those that are unsynchronised in the tag as a
// whole, or compressed, are not walked.
bool holdsItsFrames(const FileBytes& file, std::uint64_t from, std::string_view header) {
    const int version = header[3];
    const auto flags = static_cast<unsigned char>(header[5]);
    if (version < 4 && ((flags & 0x80) != 0 || (version == 2 && (flags & 0x40) != 0))) return true;
    const std::uint64_t end = from + 10 + syncSafe(header, 6).value_or(0);
    std::uint64_t at = from + 10;
    if ((flags & 0x40) != 0) {  // An extended header, whose size counts itself only in the last version.
        const std::string extended = bytesAt(file, at, 4);
        if (extended.empty()) return false;
        const std::uint64_t size =
            version == 4 ? syncSafe(extended, 0).value_or(~0u) : highFirst(extended, 0, 4) + 4ull;
        if (size > end - at) return false;
        at += size;
    }
    const std::uint64_t headerSize = version == 2 ? 6 : 10;
    const bool wholeTagUnsynchronised = (flags & 0x80) != 0;
    for (int frames = 0; frames < kMostFrames && headerSize <= end - at; ++frames) {
        const std::string frame = bytesAt(file, at, headerSize);
        if (frame.empty()) return false;
        if (!isFrameName(std::string_view(frame).substr(0, version == 2 ? 3 : 4))) return true;
        // Some writers give the last version's sizes in whole bytes.
        const std::uint64_t size = version == 2   ? highFirst(frame, 3, 3)
                                   : version == 3 ? highFirst(frame, 4, 4)
                                                  : syncSafe(frame, 4).value_or(highFirst(frame, 4, 4));
        if (size > end - at - headerSize || !textHoldsWholeCharacters(file, at, frame, size, wholeTagUnsynchronised)) {
            return false;
        }
        at += headerSize + size;
    }
    return true;
}

// Cuts the tags off the start. False if one, or a frame of it, does not lie in the file, or a frame is damaged.
bool cutLeadingTags(const FileBytes& file, Range& audio) {
    for (int tags = 0; tags < kMostTags; ++tags) {
        const std::string header = bytesAt(file, audio.from, 10);
        if (header.empty() || !header.starts_with("ID3")) return true;
        const std::optional<std::uint64_t> size = taggedSize(header);
        if (!size || *size > audio.length() || !holdsItsFrames(file, audio.from, header)) return false;
        audio.from += *size;
    }
    return false;
}

bool endsWith(const FileBytes& file, const Range& audio, std::uint64_t back, std::string_view signature) {
    return audio.length() >= back && bytesAt(file, audio.to - back, signature.size()) == signature;
}

// The size of the tag at the end, with its header, footer and all: 0 if none is there, none if its size lies.
std::optional<std::uint64_t> trailingTagSize(const FileBytes& file, const Range& audio) {
    const std::uint64_t length = audio.length();
    const auto within = [length](std::uint64_t size) { return size <= length ? std::optional(size) : std::nullopt; };
    if (endsWith(file, audio, 128, "TAG")) return endsWith(file, audio, 128 + 227, "TAG+") ? 128 + 227 : 128;
    if (endsWith(file, audio, 32, "APETAGEX")) {
        const std::string footer = bytesAt(file, audio.to - 32, 32);
        const std::uint64_t size = lowFirst(footer, 12, 4);
        const bool header = (lowFirst(footer, 20, 4) & 0x80000000u) != 0;
        if (size < 32) return std::nullopt;
        return within(size + (header ? 32 : 0));
    }
    if (endsWith(file, audio, 9, "LYRICS200")) {
        const std::string digits = bytesAt(file, audio.to - 15, 6);
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;
        }
        const std::uint64_t size = std::stoul(digits) + 15;
        if (!within(size) || bytesAt(file, audio.to - size, 11) != "LYRICSBEGIN") return std::nullopt;
        return size;
    }
    if (endsWith(file, audio, 9, "LYRICSEND")) {
        // The first version gives no size, only a start within 5100 bytes of its end.
        const std::uint64_t searched = std::min<std::uint64_t>(length, 5100 + 9);
        const std::string tail = bytesAt(file, audio.to - searched, searched);
        const std::size_t begin = tail.rfind("LYRICSBEGIN");
        if (begin == std::string::npos) return std::nullopt;
        return searched - begin;
    }
    if (endsWith(file, audio, 10, "3DI")) {
        const std::string footer = bytesAt(file, audio.to - 10, 10);
        const std::optional<std::uint64_t> size = taggedSize(footer);  // With the footer, which only the last gives.
        if (!size || (footer[5] & 0x10) == 0 || !within(*size)) return std::nullopt;
        return bytesAt(file, audio.to - *size, 3) == "ID3" ? size : std::nullopt;
    }
    return 0;
}

// Cuts the tags off the end until it looks like none. False if one lies about its size.
bool cutTrailingTags(const FileBytes& file, Range& audio) {
    for (int tags = 0; tags < kMostTags; ++tags) {
        const std::optional<std::uint64_t> size = trailingTagSize(file, audio);
        if (!size) return false;
        if (*size == 0) return true;
        audio.to -= *size;
    }
    return false;
}

// The length of the MPEG audio frame that starts with this header, or 0 if it is none.
std::uint32_t frameLength(std::string_view header) {
    const auto byte = [&header](int at) { return static_cast<unsigned char>(header[at]); };
    if (byte(0) != 0xff || (byte(1) & 0xe0) != 0xe0) return 0;
    const int version = (byte(1) >> 3) & 3;  // 3 is MPEG-1, 2 MPEG-2, 0 MPEG-2.5.
    const int layer = 4 - ((byte(1) >> 1) & 3);
    const int bitrateIndex = byte(2) >> 4;
    const int rateIndex = (byte(2) >> 2) & 3;
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3) return 0;
    static constexpr std::array<std::array<int, 15>, 5> kBitrates{{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448},  // MPEG-1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384},     // MPEG-1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320},      // MPEG-1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256},     // MPEG-2, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160},          // MPEG-2, layers II and III
    }};
    static constexpr std::array<int, 3> kRates{44100, 48000, 32000};
    const bool first = version == 3;
    const int bitrate = kBitrates[first ? layer - 1 : (layer == 1 ? 3 : 4)][bitrateIndex] * 1000;
    const int rate = kRates[rateIndex] >> (first ? 0 : (version == 2 ? 1 : 2));
    const int padding = (byte(2) >> 1) & 1;
    if (layer == 1) return (12 * bitrate / rate + padding) * 4;
    return (layer == 3 && !first ? 72 : 144) * bitrate / rate + padding;
}

// Where the first frame of the audio starts, searched for in its first `searched` bytes: one that lies in it, and is
// followed by another like it unless it is the last.
std::optional<std::uint64_t> firstFrameWithin(const FileBytes& file, const Range& audio, std::uint64_t searched) {
    const std::uint64_t read = std::min<std::uint64_t>(audio.length(), searched + 2 * 1441 + 4);
    const std::string start = bytesAt(file, audio.from, read);
    for (std::uint64_t at = 0; at + 4 <= std::min<std::uint64_t>(read, searched); ++at) {
        const std::string_view header = std::string_view(start).substr(at, 4);
        const std::uint32_t length = frameLength(header);
        if (length < 4 || at + length > audio.length()) continue;
        if (at + length == audio.length()) return audio.from + at;
        const std::string next =
            at + length + 4 <= read ? start.substr(at + length, 4) : bytesAt(file, audio.from + at + length, 4);
        const auto same = [](std::string_view one, std::string_view other) {
            return one[1] == other[1] && ((one[2] ^ other[2]) & 0x0c) == 0;  // Version, layer and rate.
        };
        if (next.size() == 4 && frameLength(next) != 0 && same(header, next)) return audio.from + at;
    }
    return std::nullopt;
}

// Junk before the first frame is skipped, but not far. Most files start with one, and are read no further.
std::optional<std::uint64_t> firstFrame(const FileBytes& file, const Range& audio) {
    const std::optional<std::uint64_t> soon = firstFrameWithin(file, audio, 4);
    return soon ? soon : firstFrameWithin(file, audio, 64 << 10);
}

SoundView checkedMp3(const FileBytes& file) {
    Range audio{0, file.size()};
    if (!cutLeadingTags(file, audio)) return damaged("a tag at the start that runs past the end or is damaged within");
    if (!cutTrailingTags(file, audio)) return damaged("a tag at the end whose size lies");
    const std::optional<std::uint64_t> first = firstFrame(file, audio);
    if (!first) return damaged("no frames of MPEG audio");
    audio.from = *first;
    // An empty tag of our own, by which the effects' loader knows an MP3 of any version.
    SoundView view;
    view.kind = SoundView::Kind::Mp3;
    view.pieces = {written(std::string("ID3\3\0\0\0\0\0\12", 10) + std::string(10, '\0')),
                   {{}, audio.from, audio.length()}};
    return view;
}

}  // namespace

std::uint64_t SoundView::size() const {
    std::uint64_t size = 0;
    for (const Piece& piece : pieces) size += piece.length;
    return size;
}

namespace {

// An AIFF file's sample as a wave file's.
void turnToWave(char* sample, std::uint32_t bytes) {
    if (bytes == 1) sample[0] = static_cast<char>(sample[0] ^ 0x80);
    std::reverse(sample, sample + bytes);
}

// Reads samples of an AIFF file as a wave file's. Where the view is read from within a sample, the whole sample is
// read and turned.
std::size_t readTurned(const FileBytes& file, const Piece& piece, std::uint64_t within, char* into, std::size_t count) {
    const std::uint32_t bytes = piece.aiffSample;
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = within + done;
        const std::uint64_t intoSample = at % bytes;
        if (intoSample == 0 && count - done >= bytes) {
            const std::size_t whole = (count - done) / bytes * bytes;
            const std::size_t got = file.read(piece.from + at, into + done, whole) / bytes * bytes;
            for (std::size_t sample = done; sample < done + got; sample += bytes) turnToWave(into + sample, bytes);
            done += got;
            if (got < whole) break;
            continue;
        }
        std::array<char, 4> sample{};
        if (file.read(piece.from + at - intoSample, sample.data(), bytes) != bytes) break;
        turnToWave(sample.data(), bytes);
        const std::size_t part = std::min<std::size_t>(bytes - intoSample, count - done);
        std::copy_n(sample.data() + intoSample, part, into + done);
        done += part;
    }
    return done;
}

}  // namespace

std::size_t SoundView::read(const FileBytes& file, std::uint64_t at, char* into, std::size_t count) const {
    std::size_t done = 0;
    std::uint64_t start = 0;  // Of the piece, in the view.
    for (const Piece& piece : pieces) {
        if (done == count) break;
        if (at + done < start + piece.length) {
            const std::uint64_t within = at + done - start;
            const std::size_t wanted =
                static_cast<std::size_t>(std::min<std::uint64_t>(count - done, piece.length - within));
            if (!piece.written.empty()) {
                std::copy_n(piece.written.data() + within, wanted, into + done);
                done += wanted;
            } else {
                const std::size_t got = piece.aiffSample == 0 ? file.read(piece.from + within, into + done, wanted)
                                                              : readTurned(file, piece, within, into + done, wanted);
                done += got;
                if (got < wanted) break;
            }
        }
        start += piece.length;
    }
    return done;
}

SoundView viewOf(const FileBytes& file) {
    const std::string header = bytesAt(file, 0, 12);
    if (header.starts_with("RIFF") && header.ends_with("WAVE")) return checkedWave(file);
    if (header.starts_with("FORM") && header.ends_with("AIFF")) return checkedAiff(file, false);
    if (header.starts_with("FORM") && header.ends_with("AIFC")) return checkedAiff(file, true);
    const std::string start = bytesAt(file, 0, 4);
    if (start.starts_with("ID3") || (!start.empty() && frameLength(start) != 0)) return checkedMp3(file);
    return damaged("not a kind of sound that is played");
}

}  // namespace engine
