// Cuts a sheet into the game's pictures: export_pictures SHEET.svg FOLDER
#include <exception>
#include <iostream>

#include "tools/export_pictures/Sheet.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: export_pictures SHEET.svg FOLDER\n";
        return 2;
    }
    try {
        const art::Sheet sheet(argv[1]);
        for (const art::Picture& picture : sheet.pictures()) sheet.save(picture, argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
        return 1;
    }
}
