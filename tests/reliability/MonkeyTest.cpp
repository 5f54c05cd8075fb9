#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplayer.h"
#include "assembly/SceneBuilder.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "match/MatchState.h"
#include "prefs/Keys.h"
#include "support/SceneFixture.h"

namespace fc {
namespace {

/// Texts a monkey types: numbers in and out of range, signs, empty, long,
/// quotes and bytes that are not UTF-8.
const std::vector<std::string> kTexts = {"",
                                         "0",
                                         "-5",
                                         "1",
                                         "150",
                                         "9999",
                                         "10000",
                                         "-2147483648",
                                         "2147483647",
                                         "99999999999999999999",
                                         "1e9",
                                         "abc",
                                         "O'Brien; DROP TABLE prefs;--",
                                         "%n%s",
                                         "\xff\xfe",
                                         "   ",
                                         "Team 7",
                                         std::string(300, 'x')};

/// The records a player can read back agree with each other, whatever has
/// been pressed: wins never above games, the percentage exact, the card never
/// above the score.
void ExpectRecordsConsistent(Scene& scene, long op) {
  PrefsStore& prefs = scene.prefs();
  const int games = prefs.GetInt(keys::AchGames), wins = prefs.GetInt(keys::AchWins);
  ASSERT_GE(games, 0) << "after operation " << op;
  ASSERT_GE(wins, 0) << "after operation " << op;
  ASSERT_LE(wins, games) << "after operation " << op;
  if (games > 0) {
    ASSERT_EQ(prefs.GetInt(keys::AchWinPct), static_cast<int>(static_cast<long long>(wins) * 100 / games))
        << "after operation " << op;
  }
  const MatchState& m = MatchState::Of(scene);
  long card = 0;
  for (int n = 1; n <= 11; ++n) card += prefs.GetInt(keys::BatNoScore(n));
  if (m.gameResult.empty()) {
    ASSERT_LE(card, m.score) << "after operation " << op;
  }
}

/// A hundred thousand random operations on every control the program binds
/// (clicks, list values in and out of range, any text in the input fields,
/// any slider value), with frames and the autoplay player between them. Run
/// under the sanitizers in CI, it catches what no journey thought of.
TEST(Monkey, AHundredThousandRandomOperationsBreakNothing) {
  test::SceneFixture f;
  SceneConfig config;
  config.dataDir = FC_SOURCE_DIR "/data";
  std::string error;
  ASSERT_TRUE(BuildScene(f.scene(), config, &error)) << error;
  f.scene().Frame(0.0f);

  std::vector<std::string> controls;
  for (const auto& [id, operation] : ListControls(f.ui())) controls.push_back(id);
  ASSERT_FALSE(controls.empty());

  Random random(20261224);
  Autoplayer player(7);
  long done = 0, ends = 0;
  bool wasOver = false, spellDue = false;
  for (long op = 0; op < 100000; ++op) {
    // Mostly what a person could press now; sometimes anything, hidden or not.
    std::vector<const std::string*> usable;
    for (const std::string& c : controls)
      if (f.ui().IsVisible(c) && f.ui().Get(c).interactive) usable.push_back(&c);
    const bool anyControl = usable.empty() || random.Range(0, 10) == 0;
    const std::string& id = anyControl
                                ? controls[static_cast<std::size_t>(random.Range(0, static_cast<int>(controls.size())))]
                                : *usable[static_cast<std::size_t>(random.Range(0, static_cast<int>(usable.size())))];
    Widget* w = f.ui().Find(id);
    ASSERT_NE(w, nullptr) << id;
    bool ok = false;
    switch (w->kind()) {
      case WidgetKind::InputField:
        ok = f.ui().Type(id, kTexts[static_cast<std::size_t>(random.Range(0, static_cast<int>(kTexts.size())))]);
        break;
      case WidgetKind::DropDown:
      case WidgetKind::RichDropDown:
      case WidgetKind::Slider: {
        const int n = static_cast<int>(w->options.size());
        ok = f.ui().Choose(id, random.Range(-3, n + 3));
        break;
      }
      default: ok = f.ui().Click(id); break;
    }
    done += ok ? 1 : 0;
    // Play between the presses: sometimes a frame, sometimes a long rally.
    // Now and then a long spell of play, up to three minutes, so an innings
    // in play reaches its end too (an innings takes about a minute and a
    // half; a typed target below 1 no longer ends one at the first run).
    // The spell is played as a person would play it: a question over the
    // match answered, a paused match resumed (a pause holds until Resume),
    // on the menu a match started when Play is offered; and it waits for an
    // innings with a ball on the table.
    spellDue = spellDue || op % 10000 == 9999;
    if (spellDue) {
      f.ui().Click("leaveNo");
      f.ui().Click("resumeButton");
      if (!f.ui().Click("playT20Button")) f.ui().Click("playODIButton");
    }
    const MatchState& m = MatchState::Of(f.scene());
    const bool longSpell = spellDue && m.gameResult.empty() && m.activeBallsOnPlayfield > 0;
    spellDue = spellDue && !longSpell;
    const int frames = longSpell ? 3 * 3600 : random.Range(0, 100) < 99 ? 1 : random.Range(30, 120);
    for (int i = 0; i < frames; ++i) {
      player.Step(f.scene());
      f.scene().Frame(1.0f / 60.0f);
      const bool over = !MatchState::Of(f.scene()).gameResult.empty();
      const bool ended = over && !wasOver;
      ends += ended ? 1 : 0;
      wasOver = over;
      if (longSpell && over) break;
    }
    ExpectRecordsConsistent(f.scene(), op);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(ends, 0) << "no innings was played to its end";
  EXPECT_GT(done, 50000) << "most operations found their control hidden: the monkey saw too little";
}

}  // namespace
}  // namespace fc
