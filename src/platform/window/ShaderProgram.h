#pragma once

#include <string>
#include <unordered_map>

namespace fc {

/// A linked GLSL program (vertex + fragment) with its uniform locations
/// looked up once. Needs a current GL context for every call.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;
  ~ShaderProgram();

  /// Compiles and links; on failure returns false with the compiler's log.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
  void Use() const;
  /// The location of a uniform (-1 when the program does not use it).
  int Uniform(const char* name);
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
  std::unordered_map<std::string, int> uniforms_;
};

}  // namespace fc
