/*
 * Declares the hair spa screen as a chain of steps worked with draggable tools. stepNumber records
 * which step is due and heldTool what the finger carries, so a tool can be put down without losing
 * the step. The touch handlers, tool steps, hairband panel and reactions are grouped below and
 * share the sprites and progress fields at the end of the class.
 */
#pragma once

#include "Classes/HelperClasses/UseFulClasses/ShelfSpa.h"

/// The hair spa: towel off, shampoo, shower, towel, conditioner, shower and towel again, comb, and a hairband.
class Phase_3 : public ShelfSpa {
public:
    // The caller owns the scene it gets back.
    static std::unique_ptr<Scene> scene() { return sceneWith<Phase_3>(); }
    Phase_3();

private:
    // Values run from HeadTowel = 1 to Choosing = 10. They do not match those of Held: Comb is 8
    // here and 7 there, so one must not be cast to the other.
    enum class Step {
        HeadTowel = 1,
        Shampoo,
        Shower,
        Towel,
        Conditioner,
        SecondShower,
        SecondTowel,
        Comb,
        Hairband,
        Choosing
    };
    // Conditioner is 4 and SecondTowel is set to 6, so 5 is unused; Comb and SecondShower follow
    // as 7 and 8. The head towel has no value here, since it is not among the tools that are held.
    enum class Held { Nothing, Shampoo, Shower, Towel, Conditioner, SecondTowel = 6, Comb, SecondShower };

    // Phase_3_layout.cpp
    void createKitten();
    void createHair();
    void createDropsAndFoam();
    void WaterDrops_AfterMask();
    void createTools();
    // Static, so it can be called without a screen object.
    static void laySFX(const std::string& name) { play(name); }

    // Phase_3_touches.cpp
    void touchBegan() override;
    void touchMoved() override;
    void touchEnded() override;
    void backKey() override;
    void takeHeadTowelOff();
    void pickUp(Held held, const Tool& tool, Point offset);
    void pickUpShampoo();
    void pickUpShower();
    void pickUpTowel();
    void pickUpConditioner();
    void pickUpComb();
    void hintAlongTheHair();
    void hideArrows();
    void putDownEarly();
    void Hint_Show() override;

    // Phase_3_steps.cpp
    void lather();
    void moveShower();
    void Showering1();
    void Showering2();
    void stopShower();
    void dry();
    void paintConditioner();
    void combOut();
    void chaekc_work_comd();
    void finish(const Tool& tool, Point home, Step next, Sprite& nextButton);
    void PhaseComplate();

    // Phase_3_hairbands.cpp
    void createHairbandPanel();
    void openHairbandPanel();
    void touchHairbandPanel();
    void chooseHairband(int number);
    void closeHairbandPanel();

    // Phase_3_reactions.cpp
    void StartPhaseVocal();
    void EyeBLinkClose();
    void EyeBLinkOpen();
    void Normal();
    void Happy();
    void Sad();
    void cool_express();
    void laugh();
    void cancelFaces();
    void Appriciation() override;

    static constexpr Point kShowerOffset{550, -80};

    // Starts at the head towel, the one step whose tool does not appear in Held.
    Step stepNumber = Step::HeadTowel;
    Held heldTool = Held::Nothing;
    // Valid indexes are 0 to 75, so foamSprites must not grow beyond 76 entries without a change
    // here.
    std::array<bool, 76> spotCounted{};  // By foam spot: lathered, rinsed or painted in this step.
    // Five counters that start at zero, with valid indexes 0 to 4.
    std::array<int, 5> combHits{};

    // This and the other raw pointers below start null and must be set before a handler or timer
    // uses them.
    Layer* kittenLayer = nullptr;
    Sprite* backHair = nullptr;
    Sprite* wetHair = nullptr;
    Sprite* cleanHair = nullptr;
    Sprite* frizzHair = nullptr;
    Sprite* dirtyHair = nullptr;  // Even when hidden, its box is where her hair is.
    Sprite* headTowel = nullptr;
    Sprite* hairMask = nullptr;
    Sprite* hairband = nullptr;
    RevealCanvas* hairSnapshot = nullptr;
    Sprites foamSprites;
    Sprites dropSprites;
    Sprites combCheckpoints;

    Tool shampoo;
    Tool shower;
    Tool conditioner;
    Tool comb;
    Tool towel;
    Sprite* clipartButton = nullptr;
    ParticleSystem* Shower_Particle3 = nullptr;

    Layer* hairbandPanel = nullptr;
    Sprites hairbandItems;
    Sprite* hairbandClose = nullptr;
};
