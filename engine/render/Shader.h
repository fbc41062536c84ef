#pragma once

#include <map>
#include <string>

namespace engine {

/// A program made of the engine's vertex shader and a fragment shader. The fragment shader is given `v_texCoord`,
/// `v_colour`, and the texture as `Qelt_Texture0`, which it need not declare.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kTextureCoordinates, kColour };

    /// A text that does not compile is logged.
    explicit Shader(const std::string& fragmentText);
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void use() const;
    // These act on the shader in use.
    void setFloat(const char* uniform, float value) const;
    /// Uploads nine floats as they lie, not transposed.
    void setMatrix3(const char* uniform, const float* values) const;

    /// Builds the program again in a new GL context, leaving the old one's name alone.
    void remake() { program_ = build(fragmentText_); }

private:
    static unsigned build(const std::string& fragmentText);

    std::string fragmentText_;
    unsigned program_;
};

/// Shaders by key, each compiled once.
class ShaderCache {
public:
    const Shader& get(const std::string& key, const std::string& fragmentText) {
        return shaders_.try_emplace(key, fragmentText).first->second;
    }
    /// Builds every shader again in a new GL context. Whoever holds one holds it still.
    void remakeAll() {
        for (auto& [key, shader] : shaders_) shader.remake();
    }

private:
    std::map<std::string, Shader> shaders_;
};

/// The running engine's shader cache.
ShaderCache& shaders();

}  // namespace engine
