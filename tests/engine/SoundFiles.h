#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

// Sound files written byte by byte, whole or damaged in just one way.

// Numbers as a wave file writes them, low byte first, and as an AIFF file does.
inline std::string lowFirst(std::uint32_t number, int bytes) {
    std::string written;
    for (int byte = 0; byte < bytes; ++byte) written += static_cast<char>(number >> (8 * byte));
    return written;
}

inline std::string highFirst(std::uint32_t number, int bytes) {
    std::string written = lowFirst(number, bytes);
    std::reverse(written.begin(), written.end());
    return written;
}

inline std::string waveChunk(const std::string& name, const std::string& body) {
    return name + lowFirst(body.size(), 4) + body;
}

inline std::string aiffChunk(const std::string& name, const std::string& body) {
    return name + highFirst(body.size(), 4) + body;
}

// A wave file of these chunks, written without the byte that pads an odd one.
inline std::string wave(const std::vector<std::string>& chunks, const std::string& form = "WAVE") {
    const std::string body = std::accumulate(chunks.begin(), chunks.end(), form);
    return "RIFF" + lowFirst(body.size(), 4) + body;
}

inline std::string aiff(const std::vector<std::string>& chunks, const std::string& form = "AIFF") {
    const std::string body = std::accumulate(chunks.begin(), chunks.end(), form);
    return "FORM" + highFirst(body.size(), 4) + body;
}

// Formats of 16 bits at 44.1 kHz, the AIFF one of 32 frames with its rate written as an 80-bit float.
inline std::string waveFormat(int channels) {
    return waveChunk("fmt ", lowFirst(1, 2) + lowFirst(channels, 2) + lowFirst(44100, 4) +
                                 lowFirst(88200 * channels, 4) + lowFirst(2 * channels, 2) + lowFirst(16, 2));
}

inline std::string aiffFormat(int channels) {
    return aiffChunk("COMM", highFirst(channels, 2) + highFirst(32, 4) + highFirst(16, 2) +
                                 std::string("\x40\x0e\xac\x44\0\0\0\0\0\0", 10));
}

// 64 bytes of silence, after the offset and block size that an AIFF file gives first.
inline const std::string kWaveSound = waveChunk("data", std::string(64, '\0'));
inline const std::string kAiffSound = aiffChunk("SSND", std::string(8 + 64, '\0'));

inline constexpr float kQuarter = 0.25f;
inline constexpr float kMinusQuarter = -0.25f;

// A tenth of a second of a loud square wave at 44.1 kHz, of one channel: integers of this many bytes, or floats.
inline std::string squareWave(int bytes, bool floats = false, bool highByteFirst = false) {
    std::string samples;
    for (int frame = 0; frame < 4410; ++frame) {
        const bool up = frame / 50 % 2 == 0;
        std::uint32_t written = (up ? 1u : ~0u) << (8 * bytes - 3);  // A quarter of the whole range, up or down.
        if (floats) std::memcpy(&written, up ? &kQuarter : &kMinusQuarter, 4);
        samples += highByteFirst ? highFirst(written, bytes) : lowFirst(written, bytes);
    }
    return samples;
}

inline std::string waveFormat(int tag, int bits, const std::string& extension = "") {
    return waveChunk("fmt ", lowFirst(tag, 2) + lowFirst(1, 2) + lowFirst(44100, 4) + lowFirst(44100 * bits / 8, 4) +
                                 lowFirst(bits / 8, 2) + lowFirst(bits, 2) + extension);
}

// An extensible format of integers, whose kind is given in the extension's last 16 bytes.
inline std::string extensibleFormat(int bits) {
    const std::string kind = lowFirst(1, 2) + std::string("\0\0\0\0\x10\0\x80\0\0\xaa\0\x38\x9b\x71", 14);
    return waveFormat(0xfffe, bits, lowFirst(22, 2) + lowFirst(bits, 2) + lowFirst(4, 4) + kind);
}

// The format and sound chunks of an AIFF file of one channel, of samples of this many bytes, high byte first.
inline std::string aiffOf(int bytes) {
    return aiffChunk("COMM", highFirst(1, 2) + highFirst(4410, 4) + highFirst(8 * bytes, 2) +
                                 std::string("\x40\x0e\xac\x44\0\0\0\0\0\0", 10)) +
           aiffChunk("SSND", std::string(8, '\0') + squareWave(bytes, false, true));
}

// An AIFC format of one channel of 16 bits, whose samples are written low byte first.
inline std::string lowByteFirstFormat() {
    return aiffChunk("COMM", highFirst(1, 2) + highFirst(4410, 4) + highFirst(16, 2) +
                                 std::string("\x40\x0e\xac\x44\0\0\0\0\0\0", 10) + "sowt" + std::string(2, '\0'));
}

// A number of 28 bits in four bytes of seven, as a tag at the start of an MP3 gives its size.
inline std::string syncSafe(std::uint32_t number) {
    std::string written;
    for (int byte = 3; byte >= 0; --byte) written += static_cast<char>(number >> (7 * byte) & 0x7f);
    return written;
}

// Tags at the start of an MP3, of the last version but one and of the last, the latter with a footer.
inline std::string tagOf(const std::string& frames) {
    return "ID3" + std::string("\3\0\0", 3) + syncSafe(frames.size()) + frames;
}

inline std::string lastVersionTagOf(const std::string& frames) {
    const std::string size = syncSafe(frames.size());
    return "ID3" + std::string("\4\0\x10", 3) + size + frames + "3DI" + std::string("\4\0\x10", 3) + size;
}

// A text frame of a tag at the start, whose text is given after the byte that names its encoding.
inline std::string textFrame(const std::string& name, const std::string& text, bool syncSafeSize = false) {
    return name + (syncSafeSize ? syncSafe(text.size()) : highFirst(text.size(), 4)) + std::string(2, '\0') + text;
}

inline std::string titleFrame(const std::string& title, bool syncSafeSize = false) {
    return textFrame("TIT2", std::string(1, '\0') + title, syncSafeSize);
}

// "Tovi" in UTF-16 after its byte-order mark, low byte first, as a text frame's encoding 1 gives it.
inline const std::string kWideTovi("\1\xff\xfeT\0o\0v\0i\0", 11);

// The tag of the first version, at the very end.
inline std::string oldTag() { return "TAG" + std::string("Tovi's song") + std::string(128 - 3 - 11, ' '); }

// A tag of the kind that ends with a footer of 32 bytes, which gives the size of all but its header.
inline std::string apeTag() {
    const std::string item = lowFirst(4, 4) + lowFirst(0, 4) + "Title" + std::string(1, '\0') + "Tovi";
    const auto part = [&item](std::uint32_t flags) {
        return "APETAGEX" + lowFirst(2000, 4) + lowFirst(item.size() + 32, 4) + lowFirst(1, 4) + lowFirst(flags, 4) +
               std::string(8, '\0');
    };
    return part(0xa0000000) + item + part(0x80000000);
}

// A sampler chunk of the size that holds no loops, which claims this many.
inline std::string loopsClaimed(std::uint32_t loops) {
    return waveChunk("smpl", std::string(28, '\0') + lowFirst(loops, 4) + std::string(4, '\0'));
}

// A chunk that claims 4 GB and holds four bytes.
inline std::string claimingAll(const std::string& name) { return name + highFirst(0xffffffff, 4) + "Tovi"; }

inline std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream whole(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(whole), {}};
}

// A tag of 60 bytes, as its last version but one writes it, whose one frame is a text that claims this many bytes.
inline std::string textClaiming(std::uint32_t size, const std::string& name = "TIT2",
                                const std::string& text = std::string(1, '\0')) {
    const std::string held = text + std::string(40 - text.size(), 'T');
    return "ID3" + std::string("\3\0\0", 3) + highFirst(50, 4) + name + highFirst(size, 4) + std::string(2, '\0') +
           held;
}

// A list of texts as a wave file names its parts, each item padded to an even size.
inline std::string infoList(const std::vector<std::pair<std::string, std::string>>& items, bool padded = true) {
    std::string list = "INFO";
    for (const auto& [name, text] : items)
        list += waveChunk(name, text) + std::string(padded ? text.size() % 2 : 0, '\0');
    return waveChunk("LIST", list);
}
