// The share picture is written in the cache folder, a place other programs
// of the machine may reach: a link planted at the name of its temporary
// file (once predictable) must not make the game overwrite the link's
// target, and the folders the game makes are its user's alone.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/desktop/PngImageWriter.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SharePictureLink, APlantedLinkIsNeverFollowedAndTheFoldersAreTheUsersAlone) {
  test::TempFolder place;
  const std::string victim = place / "victim.txt";
  std::ofstream(victim) << "precious";
  const std::string folder = place / "cache/flipper-cricket";
  const std::string picture = folder + "/sharedImage.png";

  const mode_t oldMask = umask(0);  // the most open the player's umask can be
  PngImageWriter writer;
  std::string error;
  const std::vector<std::uint8_t> rgb(8 * 8 * 3, 200);
  ASSERT_TRUE(writer.WritePng(picture, 8, 8, rgb, &error)) << error;
  umask(oldMask);
  for (const std::string& made : {place / "cache", folder})
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
  EXPECT_EQ(fs::status(picture).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

  // Links at the names the temporary file once had, and at others of the
  // same pattern, all pointing at the victim.
  for (int pid : {static_cast<int>(getpid()), 1, 2})
    fs::create_symlink(victim, picture + ".part" + std::to_string(pid));
  ASSERT_TRUE(writer.WritePng(picture, 8, 8, rgb, &error)) << error;
  EXPECT_EQ(Read(victim), "precious");
  EXPECT_FALSE(fs::is_symlink(picture));
  EXPECT_EQ(Read(picture).substr(1, 3), "PNG");
  int left = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".part") == std::string::npos && entry.path() != picture) ++left;
  EXPECT_EQ(left, 0) << "a temporary file was left behind";

  // A link planted at the picture's own name is refused, not written through.
  fs::remove(picture);
  fs::create_symlink(victim, picture);
  EXPECT_FALSE(writer.WritePng(picture, 8, 8, rgb, &error));
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_EQ(Read(victim), "precious");
}

}  // namespace
}  // namespace fc
