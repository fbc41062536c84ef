#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The bytes of an opened file, read at any offset.
class FileBytes {
public:
    virtual ~FileBytes() = default;
    virtual std::uint64_t size() const = 0;
    /// Reads up to `count` bytes from `at`, fewer only at the end of the file or where it cannot be read.
    virtual std::size_t read(std::uint64_t at, char* into, std::size_t count) const = 0;
};

/// One part of a sound's view: bytes that the check wrote, or, where it wrote none, a range that lies in the file.
struct Piece {
    std::string written;
    std::uint64_t from = 0;
    std::uint64_t length = 0;  ///< Of either.
    /// For a range of an AIFF file's samples, the size of each, which are read as a wave file's: low byte first, and
    /// those of 8 bits unsigned. 0 for any other range.
    std::uint32_t aiffSample = 0;
};

/// What the sound library is given of a file: its format, in a header that the check wrote from fields that it
/// checked, and its sound, read from the file. No tag, loop, name or other chunk of the file is in it.
struct SoundView {
    enum class Kind { Damaged, Wave, Mp3 };  ///< An AIFF file is viewed as a wave.
    Kind kind = Kind::Damaged;
    std::string damage;  ///< Why it is damaged, for a damaged file.
    std::vector<Piece> pieces;

    std::uint64_t size() const;
    /// Reads up to `count` bytes of the view from `at`, the file's own from `file`.
    std::size_t read(const FileBytes& file, std::uint64_t at, char* into, std::size_t count) const;
};

/// Checks a file by its contents, whatever its name, and rebuilds it. A wave, an AIFF file and an MP3 are played;
/// anything else is damaged, as is one whose sizes or format do not hold.
SoundView viewOf(const FileBytes& file);

}  // namespace engine
