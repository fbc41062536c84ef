#pragma once

#include "Classes/HelperClasses/UseFulClasses/HintAnimation.h"
#include "Classes/HelperClasses/UseFulClasses/KittenFace.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/HelperClasses/UseFulClasses/RevealCanvas.h"
#include "Classes/HelperClasses/UseFulClasses/StepBar.h"
#include "Classes/HelperClasses/UseFulClasses/ToolSounds.h"
#include "Classes/HelperClasses/UseFulClasses/Voices.h"
#include "Classes/Menus/SettingPanel.h"
#include "engine/particles/ParticleSystem.h"

/// What the face spa and the hair spa have in common: tools on shelves, one live at a time, each dragged over the
/// kitten until a bar is full.
class ShelfSpa : public Screen {
protected:
    /// A tool is a button on its shelf, and another picture while it is in the hand.
    struct Tool {
        Sprite* button = nullptr;
        Sprite* dragged = nullptr;
    };
    enum class Side { Left, Right };

    // Building.

    void createShelves(Point lowShelf);
    /// An idle button that slides in from beyond its edge, doing `onArrival` as it gets there.
    Sprite* EntrySpriteTool(Picture button, Side from, const Action& onArrival = wait(0));
    Sprite* createProbe(float scale, Point at = kParked);
    static ParticleSystem* createSpray(Sprite& shower, Point nozzle);
    void createProgressBar(Point at);

    // A step's course.

    bool touchesLive(const Sprite& button) const { return button.opacity() == kLive && touches(button); }
    /// Takes the tool from its shelf, to an offset from the finger.
    void takeUp(const Tool& tool, Point offset);
    /// Sends it flying to a place, and shows its button again.
    static void sendHome(const Tool& tool, Point home, float delay = 0);
    /// Plays the tool's sound, at most once in the given time, while it is over the area; stops it elsewhere.
    void rubOver(const Node& area, const std::string& sound, float seconds);
    void rub(const std::string& sound, float seconds);
    /// Counts one more piece of the step's work.
    void countOne(float percentEach);
    /// Wipes the drops under the probe, and counts them.
    void wipe(const Sprites& drops, float percentEach);
    /// Shows on the bar how far a picture has faded. Below `lowest` the bar stays as it is.
    void opacityProgressBuckets(int opacity, int lowest);
    /// Fills the bar, sparkles and praises, sends the tool home, and makes the next button live.
    void finishStep(const Tool& tool, Point home, Point sparkleAt, Sprite& nextButton);
    /// Touches that begin are ignored for a while.
    void lockTouches(float seconds);
    /// What every lifted finger does.
    void releaseTool();

    void ProgressBar_In();
    void ProgressBar_Out();
    void SetTouch() { touchLocked = false; }
    void Manage_sfx();
    static void Tap_Sound() { play("tap button.mp3"); }
    virtual void Hint_Show() = 0;
    virtual void Appriciation() = 0;

    SettingPanel* settingPanel = nullptr;
    ParticleSetup* sparkleLayer = nullptr;
    std::vector<HintAnimation*> hintLayers;
    StepBar* progressFrame = nullptr;
    Sprite* toolProbe = nullptr;  ///< The working end of the tool in hand.
    std::array<Sprite*, 2> sprayProbes{};
    KittenFace face;
    ToolSounds toolSounds;
    OnceVoices stepVocalPlayed;
    Point toolHome;
    int dummy_count = 0;  ///< The work done in this step.
    bool touchLocked = false;
    bool phaseComplete = false;

private:
    bool progressShown = false;
};
