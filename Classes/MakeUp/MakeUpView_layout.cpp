/*
 * Builds the make-up screen and shows on the kitten what MakeUpMaintain holds for each kind.
 * createFace makes the pictures on her face, createCategory adds a kind's button and thumbnails,
 * and showOnFace brings the face into line with the stored item. The touch handlers call
 * showOnFace, openFirstPage and showPage again after a change.
 */
#include "Classes/HelperClasses/UseFulClasses/Motions.h"
#include "Classes/HelperClasses/UseFulClasses/demoClass.h"
#include "Classes/MakeUp/MakeUpView.h"

namespace {

constexpr Point kKitten{739, 24};
constexpr Point kBareLashes{621, 463};
constexpr Point kAppliedLashes{627, 474};
// The number of slots is also the page size given to the pager.
constexpr std::array<Point, 4> thumbSlots{{{225, 600}, {225, 450}, {225, 290}, {225, 150}}};

}  // namespace

MakeUpView::MakeUpView() {
    Which_Level = kMakeUp;
    settingPanel = &add<SettingPanel>(100);
    itemSparkle = &add<ParticleSystem>(100000, "ToolCompleteParticle1.plist");
    itemSparkle->stop();
    createBackground("MVBg.png");
    Create_PlayArea();

    once(&MakeUpView::Start_Sound, 1);
    hidePromotion();
    once(&MakeUpView::EnabledKeyBack, 3);
    TouchOn();
}

void MakeUpView::Create_PlayArea() {
    createSprite(*this, "Panel.png", leftEdge({214, 392}));
    pager = Pager(*this, leftEdge({225, 39}), leftEdge({224, 718}));
    // The order matters: createCategory ends in showOnFace, which needs the pictures made here,
    // and openFirstPage needs the pager, the buttons and the thumbnails.
    createFace();
    for (const MakeUpCategory category : kMakeUpCategories) createCategory(category);
    openFirstPage();
}

void MakeUpView::createFace() {
    auto& faceLayer = add<Layer>();
    const auto addMakeUp = [&](MakeUpCategory category, Point at, float scale = 1) {
        // The pictures start as item 0, the bare face, until showOnFace puts on the stored item.
        return createSprite(faceLayer, {.file = facePictureOf(category, 0), .at = at, .scale = scale});
    };
    createSprite(faceLayer, "Phase_3_Hair-1.png", {671, 308});
    for (const char* file : {"MVCh_Body.png", "MVCh_Ear-2.png", "MVCh_Face.png", "MVCh_Mouth.png", "MVCh_Eyes.png"}) {
        createSprite(faceLayer, file, kKitten);
    }
    categories[kLenses].bigPicture = addMakeUp(kLenses, {573, 461}, 0.7f);
    secondLens = addMakeUp(kLenses, {667, 456}, 0.9f);
    eyeBall = createSprite(faceLayer, "Phase_5Eye_Ball.png", {621, 455});
    categories[kBlusher].bigPicture = addMakeUp(kBlusher, {643, 364});
    categories[kLipstick].bigPicture = addMakeUp(kLipstick, {597, 341});
    categories[kEyebrows].bigPicture = addMakeUp(kEyebrows, {625, 511});
    createSprite(faceLayer, "MVCh_Ear-1.png", kKitten);
    categories[kEyeShadow].bigPicture = addMakeUp(kEyeShadow, {623, 494});
    createSprite(faceLayer, "MVCh_Hair.png", kKitten);
    categories[kLashes].bigPicture = addMakeUp(kLashes, kBareLashes);
    createSprite(faceLayer, "MVCh_Mouth_2.png", kKitten);
    categories[kStickers].bigPicture = addMakeUp(kStickers, {701, 389});
    clipArt = createSprite(faceLayer, "makeup_clip_art_0.png", {671, 572});
}

void MakeUpView::createCategory(MakeUpCategory category) {
    Category& kept = categories[category];
    kept.button = createSprite(*this, numbered("MV_MainPanel_Obj_%d.png", category),
                               leftEdge({393, cosmeticOf(category).buttonY}));
    for (int item = 1; item <= cosmeticOf(category).itemCount; ++item) {
        // Items four apart share a slot: items 1 and 5 both get index 0, at y 600. showPage keeps
        // all but one page hidden.
        const Point slot = leftEdge(thumbSlots[(item - 1) % thumbSlots.size()]);
        kept.thumbnails.push_back(createSprite(*this, thumbnailOf(category, item), slot));
        // Marks the item she already wears. Var_FirstTimeTap is still 0, so the first tap on it
        // applies it again instead of taking it off. A stored 0 matches no thumbnail.
        if (item == MakeUpMaintain[category]) kept.thumbnails.back()->run(wiggle(5));
    }
    showOnFace(category);
}

void MakeUpView::showOnFace(MakeUpCategory category) {
    const int item = MakeUpMaintain[category];
    Sprite& picture = *categories[category].bigPicture;
    picture.setPicture(facePictureOf(category, item));
    // The bare lashes and the applied ones sit at different places, so the position must change
    // with the picture.
    if (category == kLashes) picture.setPosition(item == 0 ? kBareLashes : kAppliedLashes);
    if (category == kStickers) clipArt->setPicture(numbered("makeup_clip_art_%d.png", item));
    if (category == kLenses) {
        // Both lenses show the same item, and her own irises come back only with item 0.
        secondLens->setPicture(picture.picture());
        eyeBall->setVisible(item == 0);
    }
}

void MakeUpView::openFirstPage() {
    current().button->run(wiggle(5));
    pager.open(cosmeticOf(currentCategory).itemCount, thumbSlots.size());
    showPage();
}

void MakeUpView::showPage() {
    // The kinds share the same slots, so the thumbnails of the others must be hidden too.
    for (const auto& [category, kept] : categories) setAllVisible(kept.thumbnails, false);
    // Items count from 1, and slotOf gives a value only for those on the open page.
    for (int item = 1; Sprite * thumbnail : current().thumbnails)
        thumbnail->setVisible(pager.slotOf(item++).has_value());
}
