/*
 * Joins the shared vertex shader to a caller's fragment text as one GL program, whose fixed
 * attribute numbers let the renderer lay out its vertices alike for every shader.
 */
#include "engine/render/Shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Positions pass through unchanged because Renderer::submit has already brought them to clip
// space.
constexpr const char* kVertexText = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_colour;
varying mediump vec2 v_texCoord;
varying lowp vec4 v_colour;
void main() {
    gl_Position = vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_colour = a_colour;
})";

// Compile status is not asked for here: a text that fails to compile makes the link in build()
// fail, which is logged there.
void attach(GLuint program, GLenum kind, const std::string& text) {
    const GLuint shader = glCreateShader(kind);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on with the program.
}

}  // namespace

Shader::Shader(const std::string& fragmentText) : fragmentText_(fragmentText), program_(build(fragmentText)) {}

unsigned Shader::build(const std::string& fragmentText) {
    const GLuint program = glCreateProgram();
    attach(program, GL_VERTEX_SHADER, kVertexText);
    // The sampler is never set, so it keeps its initial value 0 and reads texture unit 0.
    attach(program, GL_FRAGMENT_SHADER, "uniform sampler2D Qelt_Texture0;\n" + fragmentText);
    // Bindings take effect only at the next link, so they must precede glLinkProgram.
    glBindAttribLocation(program, kPosition, "a_position");
    glBindAttribLocation(program, kTextureCoordinates, "a_texCoord");
    glBindAttribLocation(program, kColour, "a_colour");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return program;
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logProblem("Cannot build a shader: %s", reason.data());
    return program;
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::use() const { glUseProgram(program_); }

// A name the program lacks gives location -1, which GL silently ignores.
void Shader::setFloat(const char* uniform, float value) const {
    glUniform1f(glGetUniformLocation(program_, uniform), value);
}

// GL reads columns first: values[6] and values[7] hold a translation.
void Shader::setMatrix3(const char* uniform, const float* values) const {
    glUniformMatrix3fv(glGetUniformLocation(program_, uniform), 1, GL_FALSE, values);
}

}  // namespace engine
