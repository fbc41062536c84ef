/*
 * Declares a spa screen that moves through numbered steps while the player picks up one tool at a
 * time. stepNumber says how far the treatment has come and heldTool what is in hand, and the two
 * are kept apart because a tool can serve more than one step. The touch methods deal with picking
 * up and putting down, the step methods with the work itself, and the reactions with her face and
 * voice.
 */
#pragma once

#include "Classes/HelperClasses/UseFulClasses/ShelfSpa.h"

/// The face spa: soap, shower, towel, a face mask, an eye mask, shower and towel again, and tweezers.
class Phase_1 : public ShelfSpa {
public:
    static std::unique_ptr<Scene> scene() { return sceneWith<Phase_1>(); }
    Phase_1();

private:
    // Numbered from 1 in the order of the treatment, so 0 is no step.
    enum class Step { Soap = 1, Shower, Towel, FaceMask, EyeMask, SecondShower, SecondTowel, Tweezers };
    // The numbers do not match those of Step: Held::Tweezers is 6, while Step::SecondShower is 6
    // and Step::Tweezers is 8, so one must not be cast to the other. Towel has a single value for
    // both towel steps, which only stepNumber can tell apart.
    enum class Held { Nothing, Soap, Shower, Towel, Brush, EyeMask, Tweezers, SecondShower };

    // Phase_1_layout.cpp
    void createKitten();
    void createBrowHairs();
    void createMaskAndFoam();
    void createProbes();
    void createTools();

    // Phase_1_touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void backKey() override;
    // A hidden button is refused before its area is tested, so a tool that is not on show cannot
    // be picked up through this.
    bool offers(const Tool& tool) const { return tool.button->visible() && touchesLive(*tool.button); }
    void pickUp(Held held, const Tool& tool, Point offset);
    void pickUpSoap();
    void pickUpShower();
    void pickUpTowel();
    void pickUpBrush();
    void pickUpEyeMask();
    void pickUpTweezers();
    void captureBareFace();
    void putDownEarly();
    void putDownShower();
    void Hint_Show() override;

    // Phase_1_steps.cpp
    void lather();
    void rinseFoam();
    void Showering1();
    // The probes come as an initializer list, which lives only for the call and must not be
    // stored.
    bool washSpotsUnder(std::initializer_list<const Sprite*> probes);
    void washFarSide(std::initializer_list<const Sprite*> probes);
    void dry();
    void paintMask();
    void carryEyeMask();
    void Clock_Open();
    void Mask_Done();
    void rinseMask();
    void Showering2();
    bool thinMask();
    void pluck();
    void Open_Twizzer();
    void Close_Twizzer();
    void finishTweezers();
    bool moveShower();
    void stopShower();
    // The next step is passed in because the shower is used twice: Towel follows the first use and
    // SecondTowel the second.
    void finishShower(Step next);
    void finish(const Tool& tool, Point home, Step next, Sprite& nextButton);
    void PhaseComplate();

    // Phase_1_reactions.cpp
    void StartPhaseVocal();
    void Close_Eye();
    void Open_Eye();
    void Close_Eyes();
    void Normal_Animation();
    void Happy_Animation();
    void Sad();
    void cool_expresstion();
    void laugh();
    void cancelFaces();
    void lookToward(Point point, float share);
    void Appriciation() override;

    static constexpr Point kShowerOffset{250, -80};
    static constexpr Point leftEyeHome{518, 535};
    static constexpr Point rightEyeHome{588, 508};

    Step stepNumber = Step::Soap;
    Held heldTool = Held::Nothing;
    // One set of flags serves two counts, so flags left over from the foam would pass for mask
    // points if they were not cleared in between. Indices run from 0 to 24.
    std::array<bool, 25> spotCounted{};  // Of the foam spots, and later of the mask's check points.

    // The pointers from here on start as null and may be used only once the layout has set them.
    Layer* kittenLayer = nullptr;
    Sprite* eyeBall = nullptr;
    Sprite* eyeBallRight = nullptr;
    Sprite* kittenFace = nullptr;
    Sprite* faceCopy = nullptr;
    Sprite* ear1 = nullptr;
    Sprite* maskPicture = nullptr;
    Sprite* dirtLayer = nullptr;
    RevealCanvas* faceSnapshot = nullptr;
    Sprites browHairs;
    Sprites foamSpots;
    Sprite* farSideLather = nullptr;  // Lathers the far side of her face, where no foam spot stands.
    Sprites waterDrops;
    Sprites rubMarkers;

    Sprites browHairProbes;
    Sprites coveragePoints;
    Sprite* eraserStamp = nullptr;    // The brush's reach when the mask is counted.
    Sprite* eyeMaskTarget = nullptr;  // Later the tweezers' tip.

    Tool soap;
    Tool shower;
    Tool brush;
    Tool eyeMask;
    Tool tweezers;
    Tool towel;
    Sprite* creamJarButton = nullptr;
    ParticleSystem* Shower_Particle = nullptr;
};
