#include "engine/storage/Files.h"

#include <unistd.h>

#include <cstdio>

namespace engine {
namespace {

bool writeThrough(const std::filesystem::path& file, std::string_view contents) {
    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), stream) == contents.size() &&
                         std::fflush(stream) == 0 && fsync(fileno(stream)) == 0;
    return std::fclose(stream) == 0 && written;
}

}  // namespace

bool replaceFile(const std::filesystem::path& file, std::string_view contents) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    const std::filesystem::path draft = file.string() + ".new";
    if (writeThrough(draft, contents) && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

}  // namespace engine
