// Cuts a sheet into the game's pictures: export_pictures SHEET.svg FOLDER [STAMP]
#include <exception>
#include <fstream>
#include <iostream>

#include "tools/export_pictures/Sheet.h"

namespace {

std::string escaped(const std::string& path) {
    std::string text;
    for (const char letter : path) text += letter == ' ' ? "\\ " : std::string{letter};
    return text;
}

/// For the build: the stamp lists the pictures made, and STAMP.d says which parts they were made from.
void writeStamp(const art::Sheet& sheet, const std::string& stamp) {
    std::ofstream list(stamp);
    for (const art::Picture& picture : sheet.pictures()) list << picture.file << '\n';
    std::ofstream dependencies(stamp + ".d");
    dependencies << escaped(stamp) << ':';
    for (const std::filesystem::path& part : sheet.parts()) dependencies << ' ' << escaped(part);
    dependencies << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: export_pictures SHEET.svg FOLDER [STAMP]\n";
        return 2;
    }
    try {
        const art::Sheet sheet(argv[1]);
        for (const art::Picture& picture : sheet.pictures()) sheet.save(picture, argv[2]);
        if (argc > 3) writeStamp(sheet, argv[3]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
