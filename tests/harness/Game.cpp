// The harness's life cycle and its clock.
#include "tests/harness/Game.h"

#include <cstdlib>
#include <tuple>

#include "engine/window/Window.h"

namespace harness {
namespace {

std::filesystem::path newFolder() {
    // mkdtemp writes over the X's in place, so it needs a string that may be changed, and it gives
    // each game a folder that did not exist before.
    std::string name = std::filesystem::temp_directory_path() / "velmorine-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make " + name);
    return name;
}

Window& openWindowOnce(const Application& application) {
    // Made in the first call and shared by the later games of the process, whose own applications
    // are then not asked for attributes. A failed opening is kept as well: later calls throw
    // without trying again.
    static const auto kShared =
        Window::open("Velmorine", kWindow, application.contextAttributes(), Window::Kind::Offscreen);
    if (!kShared) throw std::runtime_error("no GL to play on");
    return *kShared;
}

/// A real run gets a new process; ours get the values that this one was loaded with.
void reloadGameState() {
    auto state = std::tie(LanguageID, isPlayBackground, isPlayVocal, isIphone5, I5_PosX, I5_Width, ScalePixels,
                          towerPositions, Which_Level, IsGameLoadFirstTime, FirstTime_Scroll, Lyr_PositionX,
                          isMainScreen, tocu_all_game_work, isMultiLanguagePopupOpen, Selected_DropColor,
                          Selected_ColorBottle, Selected_Bow, Selected_HairBand, MakeUpMaintain);
    // The first call copies the values, and later calls write the copy back through the references
    // in state. So the first game must be made before anything changes these variables, and one
    // that is missing from the list would carry its value over into the next run.
    static const auto kAtLoad = std::apply([](const auto&... values) { return std::make_tuple(values...); }, state);
    state = kAtLoad;
    resetOutfit();
    forgetPopups();
}

}  // namespace

Game::Game(std::uint32_t seed)
    : assetFolder(VELMORINE_BUILD_FOLDER "/Resources"),
      onMilestone([this](const std::string& name) { screenshot(name); }),
      onFrame([] { stage().step(); }),
      folder_(newFolder()),
      window_(openWindowOnce(application_)) {
    // Seeded here and not in restart(), which therefore does not begin the random sequence again.
    seedRandom(seed);
    setLogSink([this](LogLevel level, const std::string& line) {
        (level == LogLevel::Problem ? problems : log).push_back(line);
    });
    restart();
}

Game::~Game() {
    // The engine goes first, while the sink and the folder are still there for it. The sink holds
    // this object's address, so it must be taken away before the members die. Errors in removing
    // the folder are dropped, as a destructor must not throw.
    engine_.reset();
    setLogSink({});
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void Game::restart() {
    // The old engine ends before the variables and recordings are reset, so nothing it does on its
    // way out lands in the new run. The folder stays, which is how stored settings reach that run;
    // problems and the frame count go on too.
    engine_.reset();
    reloadGameState();
    audio = {};
    host = {};
    log.clear();
    engine_.emplace(application_, Platform{host, audio, assetFolder, folder_, kWindow, true});
}

void Game::comeBackAfter(const std::vector<InBackground>& happenings) {
    engine_->enterBackground();
    bool away = true;
    for (const InBackground happening : happenings) {
        switch (happening) {
            case InBackground::Frame: engine_->draw(); break;
            case InBackground::NewContext:
                newContext();
                engine_->surfaceReady(kWindow);
                break;
            case InBackground::ContextLost: window_.loseContext(); break;
            case InBackground::ContextWithoutSurface: newContext(); break;
            case InBackground::Surface: engine_->surfaceReady(kWindow); break;
            case InBackground::Foreground:
                engine_->enterForeground();
                away = false;
                break;
            case InBackground::Background:
                engine_->enterBackground();
                away = true;
                break;
        }
    }
    // After {Foreground, Background, Surface} the game is away and comes back here; after
    // {Surface, Foreground} it is back already.
    if (away) engine_->enterForeground();
}

void Game::newContext() {
    if (!window_.replaceContext()) throw std::runtime_error("no new GL context");
}

void Game::step() {
    // Counted first, so that a message thrown from onFrame gives the time of the frame being made.
    ++frames_;
    onFrame();
}

void Game::wait(float seconds) {
    // Rounded, because a product a hair below a whole number would lose a frame if it were cut:
    // 0.5 s are 30 steps.
    for (long frames = std::lround(seconds * kFramesPerSecond); frames > 0; --frames) step();
}

void Game::waitUntil(const std::function<bool()>& condition, const std::string& what, float atMost) {
    // A condition that holds already costs no frame. The limit is in game time, so a slow machine
    // does not use it up.
    for (const float start = seconds(); !condition(); step()) {
        if (seconds() - start > atMost) throw std::runtime_error("waited in vain for " + what);
    }
}

void Game::milestone(const std::string& name) const {
    if (onMilestone) onMilestone(name);
}

bool Game::logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }

}  // namespace harness
