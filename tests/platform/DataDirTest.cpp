/*
 * Checks how DataDir picks the data and cache folders from an option, the XDG variables and HOME,
 * and how it creates a folder. Resolving and creating are separate steps, so the first test can
 * use made-up paths, while the second works inside a TempFolder. EnvVar changes the process's
 * environment and puts it back at the end of the scope, so cases do not leak into each other.
 */
#include "platform/files/DataDir.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

/// Sets (or, with nullopt, unsets) an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, std::optional<std::string> value) : name_(name) {
    // The old value is copied before setenv or unsetenv, which may invalidate the pointer getenv
    // returned. A variable that was not set leaves old_ empty, and the destructor then unsets it.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataDir, FoldersFollowTheOptionThenXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdgData, xdgCache;
    std::string overrideDir, data, cache;
  };
  // The option moves the data folder alone and is used as given, without the flipper-cricket
  // suffix; the cache folder still follows XDG_CACHE_HOME.
  const std::vector<Case> cases = {
      {"home only", std::nullopt, std::nullopt, "", "/h/.local/share/flipper-cricket", "/h/.cache/flipper-cricket"},
      {"XDG set", "/x/data", "/x/cache", "", "/x/data/flipper-cricket", "/x/cache/flipper-cricket"},
      {"option wins", "/x/data", "/x/cache", "/my/saves", "/my/saves", "/x/cache/flipper-cricket"},
      {"empty XDG is ignored", "", "", "", "/h/.local/share/flipper-cricket", "/h/.cache/flipper-cricket"},
      {"relative XDG is ignored", "rel/data", "rel/cache", "", "/h/.local/share/flipper-cricket",
       "/h/.cache/flipper-cricket"},
  };
  EnvVar home("HOME", "/h");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnvVar data("XDG_DATA_HOME", c.xdgData);
    EnvVar cache("XDG_CACHE_HOME", c.xdgCache);
    EXPECT_EQ(DataDir::DataFolder(c.overrideDir), c.data);
    EXPECT_EQ(DataDir::CacheFolder(), c.cache);
  }
  EXPECT_FALSE(fs::exists("/h/.local/share/flipper-cricket")) << "resolving must not create anything";
}

TEST(DataDir, CreateMakesTheFolderWithItsParentsOrSaysWhyNot) {
  test::TempFolder tmp;
  EnvVar data("XDG_DATA_HOME", tmp / "xdg");
  const std::string folder = DataDir::DataFolder();
  std::string error;
  ASSERT_TRUE(DataDir::Create(folder, &error)) << error;
  EXPECT_TRUE(fs::is_directory(tmp / "xdg/flipper-cricket"));
  EXPECT_TRUE(DataDir::Create(folder, &error)) << "an existing folder is fine";

  tmp.WriteFile("afile", "x");
  EXPECT_FALSE(DataDir::Create(tmp / "afile", &error)) << "a file is not a folder";
  EXPECT_FALSE(error.empty());
  // Cleared so that the next failure has to supply a message of its own.
  error.clear();
  EXPECT_FALSE(DataDir::Create(tmp / "afile/sub", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace fc
