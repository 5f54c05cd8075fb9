#pragma once

#include <functional>
#include <string>
#include <string_view>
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
  /// Hashes a name as its characters, so a lookup by a literal makes no copy of it.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  unsigned program_ = 0;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> uniforms_;
};

}  // namespace fc
