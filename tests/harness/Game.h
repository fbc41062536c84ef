#pragma once

#include <stdexcept>
#include <vector>

#include "Classes/AppDelegate.h"
#include "Classes/GameState.h"
#include "Classes/Vocabulary.h"
#include "engine/Engine.h"
#include "engine/window/Window.h"
#include "tests/harness/Recorders.h"

namespace harness {

inline constexpr Size kWindow{1280, 768};

/// The real game on real GL, with no display and no sound card, stepped frame by frame and played by touch.
/// Points are in the space of the screen's own layer, as in the game's layout tables.
/// What a child could not do (touch outside the window, wait for ever) throws std::runtime_error.
class Game {
public:
    /// Starts at the splash, with an empty settings store.
    explicit Game(std::uint32_t seed = 1);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Ends the run and starts another, which finds only what was stored. The recordings start anew.
    void restart();
    /// What the host may do while the game is away, as a phone may do them.
    enum class InBackground {
        Frame,                  ///< Draws a frame.
        NewContext,             ///< Loses the GL context with all that was made in it, and gives the game a new one.
        ContextLost,            ///< Loses it, and leaves none current.
        ContextWithoutSurface,  ///< Loses it, and makes a new one current without telling the game.
        Surface,                ///< Gives the game a surface in the context that is current.
        Foreground,             ///< Brings the game back before it has a surface, so that no frame is drawn.
        Background,             ///< Sends it away again.
    };
    /// Goes to the background, where the host does these in turn, and comes back unless it is back already. No step
    /// passes.
    void comeBackAfter(const std::vector<InBackground>& happenings);

    // Time.

    void step();
    void wait(float seconds);
    void waitUntil(const std::function<bool()>& condition, const std::string& what, float atMost = 20);
    template <class Screen>
    void waitFor() {
        waitUntil([this] { return isOn<Screen>(); }, typeid(Screen).name());
    }
    /// Game time since this object was made.
    float seconds() const { return static_cast<float>(frames_) * kFrameSeconds; }

    // Fingers and keys. Each event is followed by a frame.

    void press(Point at, int finger = 0);
    /// One move, however far.
    void moveTo(Point at, int finger = 0);
    /// Moves there at a child's pace, a move a frame; stops early if `done` comes true.
    void slideTo(Point to, const std::function<bool()>& done = {});
    void lift(int finger = 0);
    void cancelTouch(int finger = 0);
    void tap(Point at);
    /// Taps the middle of a picture that is in view.
    void tap(const std::string& picture) { tap(where(picture)); }
    void drag(Point from, Point to);
    /// Slides the finger that is down through the points, round and round, until `done`. Returns the seconds it took.
    float scribble(const std::vector<Point>& points, const std::function<bool()>& done, float atMost = 30);
    void pressBack();
    /// The window's pixel at a point of the screen.
    Point toPixel(Point at) const;
    /// Is that point of the screen inside the window?
    bool reachable(Point at) const;

    // Getting about, by touches alone.

    /// From the splash or the title screen to a map that is ready for anything.
    void goToMap();
    /// From there or from the map, to the activity's first frame.
    void open(Activity activity);
    /// Is the completion popup up?
    bool completed() const { return sees("GameOver/gameOverPopup.png"); }

    // Looking.

    /// The layer of the running screen.
    Node& screen() const;
    template <class Screen>
    bool isOn() const {
        return dynamic_cast<Screen*>(&screen()) != nullptr;
    }
    /// Every node of a class, back to front, in view or not.
    template <class Kind>
    std::vector<Kind*> all() const {
        std::vector<Kind*> found;
        for (Node* node : screen().backToFront()) {
            if (auto* match = dynamic_cast<Kind*>(node)) found.push_back(match);
        }
        return found;
    }
    /// Every sprite that shows this picture, back to front, in view or not.
    std::vector<Sprite*> sprites(const std::string& picture) const;
    /// The front-most of them that is in view; failing that, the front-most.
    Sprite& sprite(const std::string& picture) const;
    /// Shown, not transparent, not flat, and at least partly in the window. It may still be covered.
    static bool inView(const Node& node);
    int countInView(const std::string& picture) const;
    bool sees(const std::string& picture) const { return countInView(picture) > 0; }
    /// The middle of a node, or of a picture that is in view.
    Point where(const Node& node) const;
    Point where(const std::string& picture) const;

    /// Draws the frame and reads it back.
    Image look() const;
    /// From now on every frame is drawn as a host draws it, and a frame that the engine spares itself is checked
    /// against drawing it whole: one that differs throws, and leaves both in build/screens.
    void checkEveryFrame();
    /// From now on every frame is drawn as a host draws it, and checked only when checkFrame() is called.
    void drawEveryFrame();
    /// Throws, as checkEveryFrame() does, if what the window shows differs from drawing the frame whole.
    void checkFrame();
    /// The frame as it would be if the screen showed only this one of its own nodes, or none of them.
    Image lookAtOnly(const Node* shown) const;
    /// How many pixels are covered by more than one of these nodes of the screen, each drawn alone.
    int inkInCommon(const std::vector<const Node*>& nodes) const;
    /// The pixel of such a frame at a point of the screen.
    Pixel pixelAt(const Image& frame, Point at) const;
    /// Saves the frame as build/screens/NAME.png.
    void screenshot(const std::string& name) const;
    /// A playthrough calls this at each moment worth seeing.
    void milestone(const std::string& name) const;

    Engine& engine() { return *engine_; }
    /// This run's writable folder.
    const std::filesystem::path& folder() const { return folder_; }
    bool logged(const std::string& line) const;

    RecordedAudio audio;
    RecordedHost host;
    std::vector<std::string> log;
    std::vector<std::string> problems;  ///< The log lines that say something is missing or damaged.
    /// Where the next restart finds its assets.
    std::filesystem::path assetFolder;
    /// What happens at a milestone; at first, a screenshot.
    std::function<void(const std::string&)> onMilestone;
    /// What makes a frame; at first, a step of the stage and no drawing.
    std::function<void()> onFrame;

private:
    void send(TouchPhase phase, int finger);
    void newContext();
    void drawAndCheck();

    std::filesystem::path folder_;
    AppDelegate application_;
    Window& window_;
    std::optional<Engine> engine_;
    std::map<int, Point> fingers_;  // Where each last was, in pixels.
    Point lastPoint_;
    long frames_ = 0;
};

}  // namespace harness
