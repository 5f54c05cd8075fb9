/*
 * Fills the format list, saves each valid choice and brings the target panels into line with it.
 * The same ShowFormatTarget step serves a choice made here and a team choice made in
 * DropDownTeamSelect, which passes the saved format back in. The team gate decides whether that
 * step sets and shows a target or hides the panels.
 */
#include "teams/DropDownFormatSelect.h"

#include <iterator>

#include "engine/PrefsStore.h"
#include "engine/Scene.h"
#include "engine/Ui.h"
#include "match/GameManager.h"
#include "match/ScoreManager.h"
#include "prefs/Keys.h"
#include "screens/UIManager.h"
#include "teams/DDEditTeamHandler.h"

namespace fc {

namespace {

/// The entries of the list and the text each saves as "CurrentFormat".
struct FormatEntry {
  const char* shown;
  const char* saved;
};

// The row index is the list value: row 0 must stay the placeholder, and the saved texts must match
// those ShowFormatTarget tests.
constexpr FormatEntry kEntries[] = {
    {"Select Format", "Select Format"},
    {"T20 International/League", "T20"},
    {"One Day International", "ODI"},
};

void HideTargetPanels(UIManager& ui) {
  ui.ShowTargetT20Panel(false);
  ui.ShowTargetODIPanel(false);
  ui.ShowRevisedTargetPanel(false);
}

}  // namespace

void DropDownFormatSelect::OnFirstFrame() {
  list->options.clear();
  for (const FormatEntry& e : kEntries) list->options.push_back(e.shown);
  DropdownItemSelected(*list);
  listening_ = true;  // the control table passes the list's choices on from here
  DropDownHide();
}

void DropDownFormatSelect::DropdownItemSelected(Widget& dropdown) {
  const int v = dropdown.value();
  if (v < 0 || v >= static_cast<int>(std::size(kEntries))) return;
  scene().prefs().SetString(keys::CurrentFormat, kEntries[v].saved);
  if (v == 0)
    HideTargetPanels(UIManager::instance(scene()));
  else
    ShowFormatTarget(scene(), kEntries[v].saved);
}

void DropDownFormatSelect::DropDownHide() { list->interactive = false; }
void DropDownFormatSelect::DropDownShow() { list->interactive = true; }

void DropDownFormatSelect::ShowFormatTarget(Scene& scene, const std::string& format) {
  const bool odi = format == "ODI";
  // Leaves before touching a panel, so the placeholder's text hides nothing here;
  // DropdownItemSelected does that itself for value 0.
  if (!odi && format != "T20") return;
  UIManager& ui = UIManager::instance(scene);
  if (!DDEditTeamHandler::TeamGateOpen(scene)) {
    HideTargetPanels(ui);
    return;
  }
  GameManager& game = GameManager::instance(scene);
  // A reference, so the lines below show the score as it stands after the GameTarget call, not
  // before it.
  const int& target = MatchState::Of(scene).targetScore;
  if (odi) {
    game.GameTargetODI();
    ui.UpdateTargetODI(target);
    ui.RevisedTarget(target);
    ui.ShowTargetODIPanel(true);
    ui.ShowTargetT20Panel(false);
  } else {
    game.GameTargetT20();
    ui.UpdateTargetT20(target);
    ui.RevisedTarget(target);
    ui.ShowTargetT20Panel(true);
    ui.ShowTargetODIPanel(false);
  }
  ui.ShowRevisedTargetPanel(true);
}

}  // namespace fc
