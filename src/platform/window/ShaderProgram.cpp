/*
 * Builds a GL program from vertex and fragment source and remembers uniform locations by name.
 * Build compiles both stages, links them and swaps the result in only on success, so a failed
 * rebuild leaves the earlier program usable. Use and Uniform then work on whichever program was
 * built last.
 */
#include "platform/window/ShaderProgram.h"

#include <vector>

#include "platform/window/GlApi.h"

namespace fc {

namespace {

bool Compile(GLenum kind, const char* source, GLuint* out, std::string* error) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    // At least one zeroed char, so log.data() is a terminated string even when the driver reports
    // no log.
    std::vector<char> log(static_cast<std::size_t>(len > 0 ? len : 1), '\0');
    glGetShaderInfoLog(s, static_cast<GLsizei>(log.size()), nullptr, log.data());
    if (error) *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(s);
    return false;
  }
  *out = s;
  return true;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_) glDeleteProgram(program_);
}

bool ShaderProgram::Build(const char* vertexSource, const char* fragmentSource, std::string* error) {
  GLuint vs = 0, fs = 0;
  if (!Compile(GL_VERTEX_SHADER, vertexSource, &vs, error)) return false;
  if (!Compile(GL_FRAGMENT_SHADER, fragmentSource, &fs, error)) {
    glDeleteShader(vs);
    return false;
  }
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  // Attribute locations take effect at link time, so they are bound before glLinkProgram.
  glBindAttribLocation(p, 0, "aPosition");
  glBindAttribLocation(p, 1, "aNormal");
  glLinkProgram(p);
  // Attached shaders are only flagged here; GL frees them together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetProgramInfoLog(p, sizeof log, nullptr, log);
    if (error) *error = std::string("shader link: ") + log;
    glDeleteProgram(p);
    return false;
  }
  if (program_) glDeleteProgram(program_);
  program_ = p;
  // Locations belong to the program they were asked from, so the old ones go with it.
  uniforms_.clear();
  return true;
}

void ShaderProgram::Use() const { glUseProgram(program_); }

int ShaderProgram::Uniform(const char* name) {
  auto it = uniforms_.find(std::string_view(name));
  if (it != uniforms_.end()) return it->second;
  const int loc = glGetUniformLocation(program_, name);
  // A -1 is remembered too, so an unused name is asked for once.
  uniforms_.emplace(name, loc);
  return loc;
}

}  // namespace fc
