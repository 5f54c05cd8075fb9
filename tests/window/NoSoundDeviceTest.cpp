// A machine without a sound device: the game says so in one log line, and
// the sound library's own search for a device stays off standard error.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/TempFolder.h"
#include "platform/window/AudioMixer.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// Standard error goes to a file while it lives.
class CapturedStandardError {
 public:
  explicit CapturedStandardError(const std::string& file) : saved_(dup(2)) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    close(fd);
  }
  ~CapturedStandardError() {
    dup2(saved_, 2);
    close(saved_);
  }

 private:
  int saved_;
};

TEST(NoSoundDevice, OneLogLineAndNothingFromTheSoundLibrary) {
  // ALSA, asked for a device no machine has: what a machine without a card sees.
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "fc-no-such-device", 1);
  test::TempFolder folder;
  test::SceneFixture f;
  AudioMixer mixer;
  bool opened = true;
  {
    CapturedStandardError capture(folder / "stderr.txt");
    opened = mixer.OpenDevice(&f.log);
  }
  unsetenv("AUDIODEV");
  unsetenv("SDL_AUDIODRIVER");
  EXPECT_FALSE(opened);
  EXPECT_EQ(test::TempFolder::ReadFile(folder / "stderr.txt"), "");
  ASSERT_EQ(f.log.lines.size(), 1u);
  EXPECT_EQ(f.log.lines[0].rfind("Audio: no ", 0), 0u) << f.log.lines[0];
  EXPECT_NE(f.log.lines[0].find("the game runs silently"), std::string::npos) << f.log.lines[0];
}

}  // namespace
}  // namespace fc
