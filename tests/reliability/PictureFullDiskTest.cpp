// A screenshot or share picture on a disk with too little room: every write
// and the close are checked, the partial file is removed, and the caller is
// told (the program then exits non-zero for --screenshot). On a real small
// disk (a tmpfs of the test's own).
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/files/FileReplace.h"
#include "reliability/SmallDisk.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

TEST(PictureFullDisk, APictureThatDoesNotFitIsNeitherKeptNorReportedSaved) {
  const std::string answer = test::OnSmallDisk(1024 * 1024, [](const std::string& disk) -> std::string {
    // Noise does not compress: some 190 KB of PNG, with 20 KB free.
    std::vector<std::uint8_t> rgb(256 * 256 * 3);
    std::mt19937 noise(7);
    for (auto& b : rgb) b = static_cast<std::uint8_t>(noise());
    const std::string path = disk + "/shot.png";
    std::string error;
    if (!FileReplace::WritePng(path, 16, 16, std::vector<std::uint8_t>(16 * 16 * 3, 9), 0644, &error))
      return "a small picture was not written: " + error;
    if (!test::FillDisk(disk, "filler", 20 * 1024)) return "the disk cannot be filled";
    if (FileReplace::WritePng(path, 256, 256, rgb, 0644, &error)) return "a picture that cannot fit was reported saved";
    if (error.find("No space") == std::string::npos) return "the reason is not the room: " + error;
    if (fs::file_size(path) > 2000) return "the earlier picture was replaced by a part of the new one";
    for (const auto& entry : fs::directory_iterator(disk))
      if (entry.path() != path && entry.path().filename() != "filler")
        return "the partial file " + entry.path().string() + " was left";
    return "";
  });
  if (answer.rfind("skip: ", 0) == 0) GTEST_SKIP() << answer.substr(6);
  EXPECT_EQ(answer, "");
}

}  // namespace
}  // namespace fc
