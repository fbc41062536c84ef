#pragma once

#include "Classes/DressUp/Wardrobe.h"
#include "Classes/QeltSpriteWithHue.h"

/// The standing kitten in the outfit of the moment: a stack of pictures, her garments among them in their hues.
class DressedPetLayer : public Layer {
public:
    enum class Pose { BeingDressed, Posing, HoldingAward };

    explicit DressedPetLayer(Pose pose);

    /// Shows the item of that kind which the outfit now names, in its hue.
    void wear(Garment garment);
    /// Only takes up its hue.
    void recolour(Garment garment);
    /// Brings her front hair before everything she wears.
    void liftFrontHair() { hairFrontLayer->setZ(1); }

    Sprite* mouth = nullptr;

private:
    void addBody(Pose pose);
    void addFinery();
    SpriteWithHue* addHueSprite(const std::string& file, Point at);
    void addGarment(Garment garment, Point at);

    PerGarment<SpriteWithHue*> garmentLayers{};  // Of the hair, the back.
    SpriteWithHue* hairFrontLayer = nullptr;
};
