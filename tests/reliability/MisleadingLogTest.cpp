// Log lines must say the real reason, once: a picture too large named as
// too large, a feed that is not UTF-8 named so, a capped career figure
// said once and not at every scoring contact.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/JsonRecord.h"
#include "engine/Saturate.h"
#include "platform/net/PictureDecoder.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

TEST(MisleadingLog, EachFaultIsToldByItsRealReasonOnce) {
  std::ifstream in(std::string(FC_SOURCE_DIR) + "/fuzz/corpus/fuzz_feeds/png-20000-square.png", std::ios::binary);
  const std::string huge{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_FALSE(huge.empty());
  std::string error;
  EXPECT_EQ(PictureDecoder(4096).Decode(huge, &error), nullptr);
  EXPECT_EQ(error, "the picture is 20000x20000, larger than 4096x4096");

  struct Body {
    const char* text;
    const char* why;
  };
  for (const Body& b :
       {Body{"{\"Team1\": \"Ng\xe1\"}", "the answer is not UTF-8 text"},
        Body{"\xff\xfe{\0\"", "the answer is not UTF-8 text"}, Body{"[1, 2]", "the answer is not a JSON object"},
        Body{"{\"Team1\": \"Ng\xc3\xa1\"", "the answer is not a JSON object"}})
    EXPECT_EQ(WhyNotAJsonObject(b.text), b.why) << b.text;

  test::CapturingLog log;
  int runs = 2147483600;
  for (int contact = 0; contact < 77; ++contact) runs = SaturatingAdd(runs, 4, &log, "AchRuns");
  EXPECT_EQ(runs, 2147483647);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("AchRuns is held at 2147483647"), std::string::npos) << log.lines[0];
}

}  // namespace
}  // namespace fc
