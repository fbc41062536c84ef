#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <vector>

#include "Classes/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

// A descriptor from 0 to 2 that the game was started without would be taken by the first file that it opens, and the
// log, which writes to 2, would then write into the display's connection, a picture or the settings' lock.
void fillStandardDescriptors() {
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
        const int opened = open("/dev/null", O_RDWR);  // The lowest free descriptor, which is this one.
        if (opened > descriptor) {
            dup2(opened, descriptor);
            close(opened);
        }
    }
}

// A log line that nobody reads any more is lost, where SIGPIPE would end the game in the middle of play.
void outliveTheLogsReader() { std::signal(SIGPIPE, SIG_IGN); }

// The build puts the game's files beside it, and an installation in its share folder.
std::vector<fs::path> resourceFolders() {
    std::error_code ignored;
    const fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    return {folder / "Resources", (folder / VELMORINE_INSTALLED_RESOURCES).lexically_normal()};
}

fs::path findResources() {
    const std::vector<fs::path> folders = resourceFolders();
    std::error_code ignored;
    const auto found =
        std::ranges::find_if(folders, [&](const fs::path& each) { return fs::is_directory(each, ignored); });
    if (found != folders.end()) return *found;
    engine::logProblem("No asset folder at %s, nor at %s", folders[0].c_str(), folders[1].c_str());
    return {};
}

fs::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && fs::path(data).is_absolute()) return fs::path(data) / "velmorine";
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) return fs::path(home) / ".local/share/velmorine";
    // Without a home they are kept under the folder that the game was started from, which changes from start to start.
    std::error_code ignored;
    const fs::path folder = fs::absolute(fs::path(home != nullptr ? home : "") / ".local/share/velmorine", ignored);
    engine::logProblem("No home folder: the settings are kept in %s", folder.c_str());
    return folder;
}

}  // namespace

int main() {
    fillStandardDescriptors();
    outliveTheLogsReader();
    const fs::path assets = findResources();
    if (assets.empty()) return EXIT_FAILURE;
    const fs::path data = userDataFolder();
    AppDelegate game;
    // The largest window: on a smaller screen it is as large as fits.
    const auto window =
        engine::Window::open("Velmorine", {1280, 768}, game.contextAttributes(), engine::Window::Kind::OnScreen);
    if (!window) return EXIT_FAILURE;
    if (!window->setIcon(assets / "window-icon.png")) engine::logProblem("No window icon in %s", assets.c_str());
    desktop::DesktopHost(*window, assets, data).run(game);
    return EXIT_SUCCESS;
}
