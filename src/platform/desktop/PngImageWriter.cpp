#include "platform/desktop/PngImageWriter.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include <stb_image_write.h>

namespace fc {

bool PngImageWriter::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                              std::string* error) {
  namespace fs = std::filesystem;
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3)
    return fail("the picture is empty or not " + std::to_string(width) + " x " + std::to_string(height) + " RGB");
  const fs::path target(path);
  std::error_code ec;
  if (target.has_parent_path()) {
    fs::create_directories(target.parent_path(), ec);
    if (ec) return fail("cannot make the folder " + target.parent_path().string() + ": " + ec.message());
  }
  const std::string temporary = path + ".part" + std::to_string(getpid());
  if (!stbi_write_png(temporary.c_str(), width, height, 3, rgb.data(), width * 3)) {
    std::remove(temporary.c_str());
    return fail("cannot write " + path);
  }
  fs::rename(temporary, target, ec);
  if (ec) {
    std::remove(temporary.c_str());
    return fail("cannot replace " + path + ": " + ec.message());
  }
  return true;
}

}  // namespace fc
