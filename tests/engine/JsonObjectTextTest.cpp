#include "engine/JsonObjectText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace fc {
namespace {

// One writer kept and used again, as the checkpoint uses it: objects of the
// same names with other values, of other names, of fewer names, and cut
// around an array, are each the text the JSON library writes.
TEST(JsonObjectText, AWriterUsedAgainWritesEachObjectAsTheLibraryDoes) {
  JsonObjectText w;
  const auto write = [&w](int round) {
    switch (round % 4) {
      case 0:
        w.Int("zeta", round);
        w.Text("alpha", "a \"b\"");
        w.Bool("mid", round % 2 == 1);
        break;
      case 1:
        w.Int("b", -round);
        w.Int("a", round * 1000);
        break;
      case 2:
        w.Int("zeta", round);
        w.Text("alpha", "");
        w.Bool("mid", true);
        w.Int("zz", 1);
        break;
      default: w.Int("one", round); break;
    }
  };
  for (int round = 0; round < 12; ++round) {
    write(round);
    const std::string text = w.Done();
    EXPECT_EQ(nlohmann::json::parse(text).dump(), text) << round;
    write(round);
    w.ItemsArray("list", {});
    std::string before, after;
    w.DoneAround(before, after);
    const std::string joined = before + "1,[2],\"x\"" + after;
    EXPECT_EQ(nlohmann::json::parse(joined).dump(), joined) << round;
    EXPECT_EQ(nlohmann::json::parse(joined)["list"].size(), 3u) << round;
  }
}

}  // namespace
}  // namespace fc
