#pragma once

#include <array>

#include "Classes/Vocabulary.h"

/// Three rows of three.
using ColourMatrix = std::array<float, 9>;

/// A sprite whose colours are turned about the grey axis, so one garment can be worn in any colour. It takes no tint.
class SpriteWithHue : public Sprite {
public:
    explicit SpriteWithHue(const std::string& picture);

    /// In radians: a third of a turn makes red green, green blue and blue red.
    void setHue(float angle);

protected:
    void onColourChanged() override;

private:
    static const char* shaderBody();
    void setupDefaultSettings() { hue = 0; }
    void initShader();
    void updateColorMatrix();
    void updateAlpha() {
        alpha = getAlpha();
        materialChanged();
    }
    float getAlpha() const { return static_cast<float>(opacity()) / kOpaque; }
    void hueUniformCallback(const Shader& program, const char* uniform) const;

    float hue = 0;
    float alpha = 1;
    ColourMatrix colorMatrix{};
};

const char* colorRotationShaderBody();
/// Rotations about one axis, from the angle's sine and cosine.
void xRotateMat(ColourMatrix& m, float s, float c);
void yRotateMat(ColourMatrix& m, float s, float c);
void zRotateMat(ColourMatrix& m, float s, float c);
/// c = b * a; c may be b.
void matrixMult(const ColourMatrix& a, const ColourMatrix& b, ColourMatrix& c);
/// The rotation about the grey axis.
void hueMatrix(ColourMatrix& m, float angle);
void premultiplyAlpha(ColourMatrix& m, float alpha);
