/*
 * Declares the hair styling screen, which takes the player from tool to tool in the order of Step.
 * The methods for touches, styling, colouring, bows and reactions share its state: hairStep holds
 * the current step, toolHeld whether a tool is in hand, and the counters the progress made within
 * a step. Change_ColorBottle() is the way back in from the colour popup. That popup's header
 * doesn't include this one, only its .cpp does, which keeps the includes from running in a circle.
 */
#pragma once

#include "Classes/HairStyling/Color_Bottle_Open.h"
#include "Classes/HelperClasses/UseFulClasses/KittenFace.h"
#include "Classes/HelperClasses/UseFulClasses/ParticleSetup.h"
#include "Classes/HelperClasses/UseFulClasses/StepBar.h"
#include "Classes/HelperClasses/UseFulClasses/ToolSounds.h"
#include "Classes/HelperClasses/UseFulClasses/Voices.h"
#include "Classes/Menus/SettingPanel.h"
#include "engine/particles/ParticleSystem.h"

/// Hair styling: comb, scissors, straightener and curler, then a colour poured and painted on, and a bow.
class Phase_6_Hair_Color : public Screen {
public:
    // The caller owns the scene through the returned pointer.
    static std::unique_ptr<Scene> createScene() { return sceneWith<Phase_6_Hair_Color>(); }
    Phase_6_Hair_Color();

    /// The colour popup has closed with a choice.
    void Change_ColorBottle();

private:
    // Numbered from 1 in playing order, so Comb is 1 and Bows is 7. A step added in the middle
    // shifts the numbers of those after it.
    enum class Step { Comb = 1, Scissor, Straightener, Curler, Colour, Brush, Bows };

    // Phase_6_Hair_Color_layout.cpp
    void createKitten();
    void createHair();
    void createHairParts();
    void createTools();
    void createColourStation();
    void createBowPanel();
    Sprite* EntrySpriteTool(const Picture& tool, bool toLeft, float delay);
    Sprite* createProbe(float scale, Point at);

    // Phase_6_Hair_Color_touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void backKey() override;
    void SetTouch() { TouchOn(); }
    void touchTools();
    bool offers(Step step, const Sprite& tool) const;
    void tapTool();
    void takeUp(Sprite& tool);
    // Hint_Phase6 has two layers, so hintLayer can be 0 or 1.
    void pointArrowAt(Point at, Point offset, int hintLayer = 0);
    void pointAtTool(float delay);
    void putDownEarly();
    void releaseAtGoal();

    // Phase_6_Hair_Color_styling.cpp
    void pickUpComb();
    void Com_Tool();
    void combKnot(Sprite& knot, HintAnimation& hints, Point sparkleAt);
    // The flag starts out true, so the first hit on a knot doesn't have to wait for this.
    void Durt_Allow() { knotHitArmed = true; }
    void finishCombing();
    void pickUpScissor();
    void Scissor_Tool();
    void Scissor_Action();
    void Scissor_Done();
    void pickUpStraightener();
    void Straitner_Tool();
    void Straitner_Action();
    void Straitner_Done();
    bool reachesArrow(Sprite& tool);
    void retire(Sprite& tool, Point home, Sprite& next);
    void beginStep(Step next);
    void pickUpCurler();
    void Curl_Tool();
    void showStroke(float delay);
    void finishCurling();
    void First_Tool_Out();
    void Second_Tool_Come();

    // Phase_6_Hair_Color_colouring.cpp
    void tapColourBottle();
    void Open_ColorPopup();
    void uncoverBottle();
    void pickUpSmallBottle();
    void Color_Tool();
    void Color_Animation();
    void pickUpBrush();
    void takeBrushAgain();
    void Brush_Tool();
    void dipBrush();
    void Bottle_Out();
    void paintPart(std::size_t part);
    void returnBrush(int buttonOpacity);
    void finishPainting();
    void slideBarOut();

    // Phase_6_Hair_Color_bows.cpp
    void tapBowTool();
    void Come_Pannel();
    void touchBows();
    void Change_Bow();
    void PhaseComplate();

    // Phase_6_Hair_Color_reactions.cpp
    void Start_Sound();
    void All_Vocal();
    void EyeBLinkClose();
    void EyeBLinkOpen();
    void Normal();
    void Happy();
    void Sad();
    void laugh();
    void praise();
    void rub(const std::string& sound);
    void SFX_Play() { toolSounds.rearm(); }
    // This and the next two need nothing from the screen's state, so they are static.
    static void Appriciation();
    static void Tap_SND() { play("tap button.mp3"); }
    static void Hair_StyleSND() { play("Hair style brush.mp3"); }

    // A tool's opacity before and after its step, and its z-order in the rack and in the hand.
    static constexpr int kWaiting = 150;
    // Differs from kWaiting, so opacity alone can tell a used tool from one still waiting.
    static constexpr int kUsed = 180;
    static constexpr int kRacked = 2;
    // Above kRacked, so the tool in hand is drawn over those in the rack.
    static constexpr int kInHand = 10;
    // The homes go through leftEdge() or rightEdge() on each call, while the points in the arrays
    // below are fixed.
    static Point combHome() { return leftEdge({85, 490}); }
    static Point scissorHome() { return leftEdge({91, 333}); }
    static Point straightenerHome() { return rightEdge({946, 485}); }
    static Point curlerHome() { return rightEdge({934, 328}); }
    static Point brushHome() { return leftEdge({83, 500}); }
    static Point smallBottleHome() { return rightEdge({956, 158}); }
    static Point barHome() { return leftEdge({340, 730}); }
    static constexpr std::array<Point, 9> hairPartPoints{
        {{637, 371}, {672, 327}, {425, 592}, {439, 668}, {544, 643}, {593, 701}, {570, 626}, {611, 540}, {534, 695}}};
    // Two columns of three: entries 0 to 2 have x between 764 and 773, entries 3 to 5 between 898
    // and 913, and y falls from one entry to the next within a column.
    static constexpr std::array<Point, 6> bowThumbHome{
        {{764, 500}, {766, 353}, {773, 177}, {904, 503}, {898, 359}, {913, 181}}};

    Step hairStep = Step::Comb;
    bool toolHeld = false;
    bool knotHitArmed = true;
    bool curlStartReached = false;
    bool brushDipped = false;
    bool completionScheduled = false;
    int knotsCleared = 0;
    // Starts at 1, unlike knotsCleared and paintedParts, so mind the difference of one when
    // comparing it with a number of strokes.
    int curlStroke = 1;
    int paintedParts = 0;
    int touchLogCounter = 1;
    KittenFace face;
    ToolSounds toolSounds;
    OnceVoices stepVocalPlayed;

    // These pointers and the sprite pointers below start out null, and the class declares no
    // destructor to free them. They refer to nodes kept alive elsewhere and must not be used
    // before the create methods have filled them in.
    SettingPanel* Stn_phase6 = nullptr;
    ParticleSetup* Plist_Phase6 = nullptr;
    std::array<HintAnimation*, 2> Hint_Phase6{};
    Color_Bottle_Open* bottlepoppu = nullptr;  // Good only while isColorBotttle_Popup is set.
    StepBar* progressFrame = nullptr;
    Sprite* background = nullptr;  // While it is busy, touches are ignored.

    Sprite* frontHair = nullptr;
    Sprite* knotLeft = nullptr;
    Sprite* knotRight = nullptr;
    Sprite* cutLock = nullptr;
    Sprite* wornBow = nullptr;
    Sprites curlPictures;
    Sprites hairColourParts;
    Sprites hairColourLines;

    // The first four buttons are themselves the tools that are dragged.
    Sprite* combButton = nullptr;
    Sprite* scissorButton = nullptr;
    Sprite* straightenerButton = nullptr;
    Sprite* curlerButton = nullptr;
    Sprite* brushButton = nullptr;
    Sprite* bottleButton = nullptr;
    Sprite* bowButton = nullptr;
    ParticleSystem* hairFall = nullptr;
    Sprite* scissorBlade1 = nullptr;
    Sprite* scissorBlade2 = nullptr;
    Sprite* straightenerPlate = nullptr;
    Sprite* straightenerPlateRight = nullptr;

    Sprite* shelf = nullptr;
    Sprite* glassShadow = nullptr;
    Sprite* backGlass = nullptr;
    ProgressBar* glassFill = nullptr;
    Sprite* frontGlass = nullptr;
    Sprite* pourPicture = nullptr;
    Sprite* smallBottle = nullptr;
    Sprite* bottleCover = nullptr;
    Sprite* dyeBrush = nullptr;
    Sprite* brushTip = nullptr;
    Sprite* bowPanel = nullptr;
    Sprites bowThumbs;

    Sprite* toolProbe = nullptr;
    Sprite* curlMarkerA = nullptr;
    Sprite* curlMarkerB = nullptr;
    Sprite* glassTarget = nullptr;
};
