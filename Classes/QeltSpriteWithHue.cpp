/*
 * Draws a sprite through a shader that multiplies each pixel's colour by a matrix. A change of hue
 * or opacity rebuilds that matrix here, and the callback kept in the material passes it on
 * together with alpha. The matrix already contains the opacity, so the shader applies u_alpha to
 * the alpha channel alone.
 */
#include "Classes/QeltSpriteWithHue.h"

#include <numbers>

#include "engine/render/Shader.h"

SpriteWithHue::SpriteWithHue(const std::string& picture) : Sprite(picture) {
    setupDefaultSettings();
    initShader();
}

void SpriteWithHue::setHue(float angle) {
    hue = angle;
    updateColorMatrix();
}

void SpriteWithHue::onColourChanged() {
    updateColorMatrix();
    updateAlpha();
}

const char* SpriteWithHue::shaderBody() { return colorRotationShaderBody(); }

void SpriteWithHue::initShader() {
    // Reads the members when it is called, so later changes need no new material. It holds this,
    // so it must not be called after the sprite is gone.
    const auto setUniforms = [this](const Shader& program) {
        hueUniformCallback(program, "u_hue");
        program.setFloat("u_alpha", alpha);
    };
    setMaterial({&shaders().get("hue_program", shaderBody()), setUniforms});
    // Until this first call colorMatrix is all zeros, which would turn every colour black.
    SpriteWithHue::onColourChanged();
}

void SpriteWithHue::updateColorMatrix() {
    hueMatrix(colorMatrix, hue);
    // hueMatrix overwrites the whole matrix, so the opacity must follow it, and repeated changes
    // do not multiply up.
    premultiplyAlpha(colorMatrix, getAlpha());
    materialChanged();
}

void SpriteWithHue::hueUniformCallback(const Shader& program, const char* uniform) const {
    program.setMatrix3(uniform, colorMatrix.data());
}

const char* colorRotationShaderBody() {
    return R"(
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform mat3 u_hue;
uniform float u_alpha;
void main()
{
    vec4 pixColor = texture2D(Qelt_Texture0, v_texCoord);
    vec3 rgbColor = u_hue * pixColor.rgb;
    gl_FragColor = vec4(rgbColor, pixColor.a * u_alpha);
}
)";
}

// Laid out for a row vector on the left: (0, 1, 0) becomes (0, c, s).
void xRotateMat(ColourMatrix& m, float s, float c) { m = {1, 0, 0, 0, c, s, 0, -s, c}; }

void yRotateMat(ColourMatrix& m, float s, float c) { m = {c, 0, -s, 0, 1, 0, s, 0, c}; }

void zRotateMat(ColourMatrix& m, float s, float c) { m = {c, s, 0, -s, c, 0, 0, 0, 1}; }

void matrixMult(const ColourMatrix& a, const ColourMatrix& b, ColourMatrix& c) {
    // The result is gathered apart because c may be the same matrix as b, whose elements are still
    // being read.
    ColourMatrix product{};
    for (std::size_t row = 0; row < 9; row += 3) {
        for (std::size_t x = 0; x < 3; ++x)
            product[row + x] = b[row] * a[x] + b[row + 1] * a[3 + x] + b[row + 2] * a[6 + x];
    }
    c = product;
}

// Stands the grey axis up on z, turns about that, and lays it back.
void hueMatrix(ColourMatrix& m, float angle) {
    using namespace std::numbers;
    // The sines and cosines that bring grey to the z axis. The x turn of 45 degrees takes (1, 1,
    // 1) to (0 + 1, 0, sqrt 2), and the y turn takes that to (0, 0, sqrt 3).
    constexpr float kX = 1 / sqrt2_v<float>;
    constexpr float kYSine = -1 / sqrt3_v<float>;
    constexpr auto kYCosine = static_cast<float>(sqrt2 / sqrt3_v<float>);
    const auto then = [&m](auto rotation, double sine, double cosine) {
        ColourMatrix turn{};
        rotation(turn, static_cast<float>(sine), static_cast<float>(cosine));
        // Puts the new turn after those already in m.
        matrixMult(turn, m, m);
    };
    xRotateMat(m, kX, kX);
    then(yRotateMat, kYSine, kYCosine);
    then(zRotateMat, std::sin(double{angle}), std::cos(double{angle}));
    // The first two turns are undone in reverse order, with negated sines. For an angle of 0 the
    // whole product is the identity, apart from rounding.
    then(yRotateMat, -kYSine, kYCosine);
    then(xRotateMat, -kX, kX);
}

void premultiplyAlpha(ColourMatrix& m, float alpha) {
    for (float& element : m) element *= alpha;
}
