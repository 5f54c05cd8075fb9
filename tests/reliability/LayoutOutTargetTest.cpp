// `--layout-out PATH` replaces the file at PATH at every changed frame: it
// must only ever replace a regular file, never turn a fifo, a link, a
// folder or a device into one.
#if FC_HAVE_WINDOW
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/window/LayoutReport.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool WriteOnce(LayoutReport& report) { return report.Write({0, 0}, {540, 960}, UiLayout::Rect{}, "", {}); }

TEST(LayoutOutTarget, OnlyARegularFileIsReplaced) {
  test::TempFolder place;
  const std::string victim = place / "victim.txt";
  std::ofstream(victim) << "precious";
  struct Target {
    const char* name;
    // Puts the target in place; only the link uses the victim, as the file it points to.
    void (*make)(const std::string& path, const std::string& victim);
    fs::file_type stays;
  };
  const Target targets[] = {
      {"a fifo", [](const std::string& p, const std::string&) { mkfifo(p.c_str(), 0600); }, fs::file_type::fifo},
      {"a link", [](const std::string& p, const std::string& v) { fs::create_symlink(v, p); }, fs::file_type::symlink},
      {"a folder", [](const std::string& p, const std::string&) { fs::create_directory(p); }, fs::file_type::directory},
  };
  int n = 0;
  for (const Target& t : targets) {
    SCOPED_TRACE(t.name);
    const std::string path = place / ("layout-" + std::to_string(++n));
    t.make(path, victim);
    LayoutReport report(path);
    // The refusal has to come back as a false result with an error text, and must leave the target
    // as it was.
    EXPECT_FALSE(WriteOnce(report));
    EXPECT_NE(report.error().find("not a regular file"), std::string::npos) << report.error();
    // symlink_status looks at the entry itself; a call that follows links would report the
    // victim's type, a regular file, for the link.
    EXPECT_EQ(fs::symlink_status(path).type(), t.stays);
    // Shows that nothing was written through the link either; for the other targets the victim is
    // simply untouched.
    EXPECT_EQ(Read(victim), "precious");
  }
  // The opposite case: an existing regular file is accepted, and its old text has to give way to
  // the report.
  const std::string regular = place / "layout.txt";
  std::ofstream(regular) << "an older layout";
  LayoutReport report(regular);
  EXPECT_TRUE(WriteOnce(report)) << report.error();
  EXPECT_EQ(Read(regular).substr(0, 7), "window ");
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(place.path())) ++entries;
  // The five are victim.txt, layout-1 to layout-3 and layout.txt, so a sixth entry could only be
  // something a write left in the folder.
  EXPECT_EQ(entries, 5u) << "a temporary file was left behind";
}

}  // namespace
}  // namespace fc
#endif
