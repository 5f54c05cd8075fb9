#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>

#include <gtest/gtest.h>

#include "assembly/ControlBindings.h"
#include "assembly/SceneBuilder.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "playfield/ButtonFlipperBat.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

/// The default table, or the same with bats held by the on-screen buttons.
std::string TableFile(bool buttonBats) {
  const std::filesystem::path source = FC_SOURCE_DIR "/data/tables/default.json";
  if (!buttonBats) return source.string();
  std::string json = ReadAll(source);
  ReplaceAll(json, "\"LeftFlipperBatScript\"", "\"LFBatButtonScript\"");
  ReplaceAll(json, "\"RightFlipperBatScript\"", "\"RFBatButtonScript\"");
  json = std::regex_replace(json, std::regex(R"(,\s*"inputName":\s*"\w+")"), "");  // a button bat reads no axis
  const std::filesystem::path copy = std::filesystem::path(testing::TempDir()) / "button-bats.json";
  std::ofstream(copy, std::ios::binary) << json;
  return copy.string();
}

template <class T>
T* Find(Scene& scene) {
  for (auto& o : scene.objects())
    if (T* b = o->Find<T>()) return b;
  return nullptr;
}

// The on-screen bat buttons are rows of the control table: they hold the
// table's button bats where it has them, else the bats' input axes, and
// the list of controls names what each holds.
TEST(BatButtonRows, TheButtonsHoldTheTablesButtonBatsOrElseTheAxes) {
  for (bool buttonBats : {false, true}) {
    SCOPED_TRACE(buttonBats ? "button bats" : "axis bats");
    test::SceneFixture f;
    SceneConfig config;
    config.dataDir = FC_SOURCE_DIR "/data";
    config.tableFile = TableFile(buttonBats);
    std::string error;
    ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
    f.scene().Frame(0.0f);
    std::map<std::string, std::string> controls;
    for (auto& [id, op] : ListControls(f.ui())) controls[id] = op;
    LFBatButtonScript* left = Find<LFBatButtonScript>(f.scene());
    RFBatButtonScript* right = Find<RFBatButtonScript>(f.scene());
    ASSERT_EQ(left != nullptr, buttonBats);
    ASSERT_EQ(right != nullptr, buttonBats);
    if (buttonBats) {
      EXPECT_EQ(controls["leftBatButton"], "LFBatButtonScript.FlipperBatButtonPressed/FlipperBatButtonReleased");
      EXPECT_EQ(controls["rightBatButton"], "RFBatButtonScript.FlipperBatButtonPressed/FlipperBatButtonReleased");
    } else {
      EXPECT_EQ(controls["leftBatButton"], "hold the LeftBat axis");
      EXPECT_EQ(controls["rightBatButton"], "hold the RightBat axis");
    }
    auto held = [&](bool leftSide) {
      if (buttonBats) return leftSide ? left->pressed() : right->pressed();
      return f.scene().input().Axis(leftSide ? AxisName::LeftBat : AxisName::RightBat) > 0.5f;
    };
    // The buttons are on the match screen: shown, they take a press.
    f.ui().Get("matchBottom").shown = true;
    ASSERT_TRUE(f.ui().Press("rightBatButton"));
    EXPECT_TRUE(held(false));
    EXPECT_FALSE(held(true)) << "each button holds its own bat";
    ASSERT_TRUE(f.ui().Release("rightBatButton"));
    EXPECT_FALSE(held(false));
    ASSERT_TRUE(f.ui().Press("leftBatButton"));
    EXPECT_TRUE(held(true));
    ASSERT_TRUE(f.ui().Release("leftBatButton"));
    EXPECT_FALSE(held(true));
  }
}

}  // namespace
}  // namespace fc
