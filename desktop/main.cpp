#include <cstdlib>

#include "Classes/AppDelegate.h"
#include "desktop/DesktopHost.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

fs::path resourcesBesideExecutable() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "Resources";
}

fs::path userDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data != nullptr && fs::path(data).is_absolute()) return fs::path(data) / "velmorine";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : ".") / ".local/share/velmorine";
}

}  // namespace

int main() {
    const fs::path assets = resourcesBesideExecutable();
    if (std::error_code ignored; !fs::is_directory(assets, ignored)) {
        engine::logProblem("No asset folder at %s", assets.c_str());
        return EXIT_FAILURE;
    }
    AppDelegate game;
    const auto window =
        engine::Window::open("Velmorine", {1280, 768}, game.contextAttributes(), engine::Window::Kind::OnScreen);
    if (!window) return EXIT_FAILURE;
    desktop::DesktopHost(*window, assets, userDataFolder()).run(game);
    return EXIT_SUCCESS;
}
