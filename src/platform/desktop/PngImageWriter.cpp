/*
 * Writes a picture as a PNG file in two steps: the parent folder is made first, then FileReplace
 * writes the file into it.
 */
#include "platform/desktop/PngImageWriter.h"

#include "platform/files/DataDir.h"
#include "platform/files/FileReplace.h"

#include <filesystem>

namespace fc {

bool PngImageWriter::WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                              std::string* error) {
  const std::filesystem::path target(path);
  std::string why;
  // A bare file name has no parent path, so there is no folder to make.
  if (target.has_parent_path() && !DataDir::Create(target.parent_path().string(), &why)) {
    if (error) *error = "cannot make the folder " + target.parent_path().string() + ": " + why;
    return false;
  }
  // The picture is the player's own screen: for them alone.
  return FileReplace::WritePng(path, width, height, rgb, 0600, error);
}

}  // namespace fc
