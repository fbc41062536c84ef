#pragma once

#include "Classes/BackSpa/Phase_2_Drop_PopUp.h"
#include "Classes/HelperClasses/UseFulClasses/KittenFace.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/HelperClasses/UseFulClasses/RevealCanvas.h"
#include "Classes/HelperClasses/UseFulClasses/ToolSounds.h"
#include "Classes/Menus/SettingPanel.h"
#include "engine/particles/ParticleSystem.h"

/// The back spa: a gel is chosen, dropped and spread, then shower, towel, six warm stones and a wait.
class Phase_2_Ston_View : public Screen {
public:
    static std::unique_ptr<Scene> createScene() { return sceneWith<Phase_2_Ston_View>(); }
    Phase_2_Ston_View();

    /// The gel popup has closed with a choice.
    void Change_Drop_Color();
    /// The gel popup has closed without one.
    void CloseMaskLayer();
    /// The waiting clock has run out.
    void Stopn_Done();

private:
    enum class Step { ChooseGel = 1, DropGel, Spread, Shower, Towel, Stones, Wait };

    // Phase_2_Ston_View_layout.cpp
    void createKitten();
    void createInstructions();
    void createGel();
    void createStones();
    void createToolPanel();
    void createShowerAndTowel();
    Sprite* EntrySpriteTool(const Picture& tool, float delay);
    Sprite* createProbe(float scale, Point at = kParked);

    // Phase_2_Ston_View_touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void backKey() override;
    void SetTouch() { TouchOn(); }
    void Mask_Play() { toolSounds.rearm(); }
    void takeUp(Sprite& tool);
    void takeUp(Sprite& tool, Sprite& button);
    static void fadeHome(Sprite& tool, Point home, Sprite& button, int buttonOpacity);
    void finishStep(Step next, Point sparkleAt);
    void pointAtTool(float delay);

    // Phase_2_Ston_View_gel.cpp
    void tapBottleButton();
    void open_DropPopUp();
    void pickUpBottle();
    void holdBottleAtFinger();
    void dropGel();
    void returnBottle();
    void putDownBottle();
    void startSpreading();
    void spread();

    // Phase_2_Ston_View_steps.cpp
    void pickUpShower();
    void moveShower();
    void Shower_InterSect();
    void putDownShower(int buttonOpacity);
    void pickUpTowel();
    void dry();
    void putDownTowel(int buttonOpacity);
    void carryStone();
    void putDownStone();
    void Open_Clock();

    // Phase_2_Ston_View_reactions.cpp
    void Start_Sound();
    void EyeBLinkClose();
    void EyeBLinkOpen();
    void Normal();
    void Happy();
    void Sad();
    void cool_expresstion();
    void laugh();
    void cancelFaces();
    static void Tap_SND() { play("tap button.mp3"); }

    static constexpr int kPutDown = 222;  // A button's opacity once its tool has been in the hand.
    static constexpr int kPopupTag = 500000;

    Step toolNumber = Step::ChooseGel;
    bool toolInHand = false;  // While spreading, it stays set from one touch to the next.
    bool phaseComplete = false;
    int gelDropCount = 0;
    int MaskCNT = 0;
    int waterDropCount = 0;
    int stoneIndex = 1;
    KittenFace face;
    ToolSounds toolSounds;

    SettingPanel* Stn_phase2 = nullptr;
    ParticleSetup* Plist_Phase2 = nullptr;
    HintAnimation* Hint_Phase2 = nullptr;
    Phase_2_Drop_PopUp* DropPopUP = nullptr;  // Null unless it is open.

    Sprite* background = nullptr;  // While it is busy, touches are ignored.
    Sprite* kittenBody = nullptr;
    Sprite* instructionBubble = nullptr;
    Sprite* gelMask = nullptr;
    Sprite* rubIndicator = nullptr;
    RevealCanvas* backSnapshot = nullptr;
    Sprites gelSpotRings;
    Sprites gelBlobs;
    Sprites waterDrops;
    Sprites stones;
    Sprites stoneSpotRings;              // A spot is free while its ring shows.
    std::vector<Point> coverageMarkers;  // The check points that the spreading has yet to pass.

    Sprite* bottleButton = nullptr;
    Sprite* showerButton = nullptr;
    Sprite* towelButton = nullptr;
    Sprite* stoneButton = nullptr;
    Sprite* gelBottle = nullptr;
    Sprite* bottleDrop = nullptr;
    Sprite* showerTool = nullptr;
    Sprite* towelTool = nullptr;
    ParticleSystem* showerParticle = nullptr;

    Sprite* bottleProbe = nullptr;
    Sprite* brushProbe = nullptr;
    Sprite* showerProbeA = nullptr;
    Sprite* showerProbeB = nullptr;
    Sprite* towelProbe = nullptr;
};
