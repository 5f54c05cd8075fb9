// Journeys through the team screens: the menu's team list, the editor's
// lists and buttons, the preset and reset questions.

#include "journeys/JourneyTable.h"

namespace fc::test {

namespace {

std::string N(int n) { return std::to_string(n); }

/// Types a whole team into the editor: "Side k" and "Player k.1" ...
Step TypeTeam(int k) {
  std::string lines = "type inputEditTeam Side " + N(k);
  for (int n = 1; n <= 11; ++n) lines += "\ntype inputBat" + N(n) + " Player " + N(k) + "." + N(n);
  return {lines};
}

/// A run that renames slot `k` "Mine" in the editor and is killed.
Launch RenameAndKill(int k) {
  return {{"choose teamSelectList " + N(k), OpenEditor(), "type inputEditTeam Mine", "click saveTeamButton"},
          RunEnd::Kill,
          {KeyIs("Team" + N(k), "Mine")}};
}

Journey EditAllEightSlots() {
  Launch edit, readBack;
  for (int k = 1; k <= 8; ++k) {
    edit.steps.insert(edit.steps.end(), {"choose teamSelectList " + N(k), OpenEditor(), TypeTeam(k),
                                         "click saveTeamButton", "click teamsBackButton"});
  }
  edit.steps.push_back(Show("teamSelectList", "Side 8"));
  // The next run reads every slot back through the screens: the menu's
  // list, then the editor opened on each slot.
  for (int k = 1; k <= 8; ++k) {
    readBack.steps.insert(readBack.steps.end(),
                          {"choose teamSelectList " + N(k), Show("teamName", "Side " + N(k)), OpenEditor(),
                           Show("inputEditTeam", "Side " + N(k)), Show("inputBat1", "Player " + N(k) + ".1"),
                           Show("inputBat11", "Player " + N(k) + ".11"), "click teamsBackButton"});
    readBack.keys.push_back(KeyIs("Team" + N(k), "Side " + N(k)));
    for (int n = 1; n <= 11; ++n)
      readBack.keys.push_back(KeyIs("Bat" + N(n) + "Team" + N(k), "Player " + N(k) + "." + N(n)));
  }
  // The last save made slot 8 the playing team.
  readBack.keys.push_back(KeyIs("Bat11name", "Player 8.11"));
  return {"edit all eight slots, restart the program, read them back", {edit, readBack}};
}

}  // namespace

std::vector<Journey> TeamJourneys() {
  return {
      // The editor opened on slot 5 after it had been opened on slot 1:
      // Blank team blanked slot 1, the first slot its list had chosen.
      {"Blank team acts on the slot on screen",
       {{{"choose teamSelectList 1", OpenEditor(), "click teamsBackButton", "choose teamSelectList 5", OpenEditor(),
          Show("inputEditTeam", Preset(5).team), "click blankTeamButton", Show("inputEditTeam", "Team5"),
          Show("inputBat1", "Bat1")},
         RunEnd::Kill,
         {KeyIs("Team5", "Team5"), KeyIs("Bat1Team5", "Bat1"), KeyIs("Bat11Team5", "Bat11"),
          KeyIs("Team1", Preset(1).team), KeyIs("Bat1Team1", PresetBat(1, 1)), KeyIs("Bat1name", "Bat1")}}}},

      // The team list's placeholder puts "Select Team" in the name field;
      // Save wrote it into slot 4.
      {"Save writes nothing while the team list shows its placeholder",
       {{{"choose teamSelectList 4", OpenEditor(), "choose teamEditList 0", Show("inputEditTeam", "Select Team"),
          "click saveTeamButton", "choose teamEditList 4", Show("inputEditTeam", Preset(4).team)},
         RunEnd::Quit,
         {KeyIs("Team4", Preset(4).team), KeyIs("Bat1Team4", PresetBat(4, 1))}}}},

      // "Default names" showed "Team1" whatever slot was current, and Save
      // then wrote it into slot 5.
      {"Default names then Save keeps the current slot's own name",
       {{{"choose teamSelectList 5", OpenEditor(), "click presetTeamsButton", "click presetDefault",
          Show("inputEditTeam", "Team5"), Show("inputBat1", "Bat1"), "click saveTeamButton"},
         RunEnd::Kill,
         {KeyIs("Team5", "Team5"), KeyIs("Team1", "Team1"), KeyIs("Bat1Team5", "Bat1"), KeyIs("Team8", "Team8")}}}},

      // The slot list's placeholder closed the format list's gate and
      // nothing on the menu opened it again.
      {"The editor's slot placeholder does not lock the menu",
       {{{"choose teamSelectList 2", OpenEditor(), "choose teamSlotList 0", "choose teamEditList 3",
          "click teamsBackButton", Show("teamSelectList", Preset(3).team), "choose formatSelectList 1",
          Show("targetT20Panel", "shown"), Show("playT20Button", "shown"), "choose teamSelectList 6",
          "choose formatSelectList 2", Show("targetODIPanel", "shown"), Show("playODIButton", "shown"),
          "click playODIButton", Show("rightBatName", PresetBat(6, 1))},
         RunEnd::Quit,
         {KeyIs("TeamName", Preset(6).team), KeyIs("CurrentFormat", "ODI")}}}},

      // The menu's list kept showing team 1 while the editor made slot 3
      // current; choosing team 1 again changed nothing and team 3 batted.
      {"The team the menu shows is the team that plays",
       {{{"choose teamSelectList 1", "choose formatSelectList 1", OpenEditor(), "choose teamEditList 3",
          "click teamsBackButton", Show("teamSelectList", Preset(3).team), Show("teamName", Preset(3).team),
          "choose teamSelectList 1", "click playT20Button", Show("rightBatName", PresetBat(1, 1)),
          Show("leftBatName", PresetBat(1, 2))},
         RunEnd::Quit,
         {KeyIs("TeamName", Preset(1).team), KeyIs("Bat1name", PresetBat(1, 1)),
          KeyIs("Bat11name", PresetBat(1, 11))}}}},

      // Every action the player confirms is in the store at once, whatever
      // ends the program right after.
      {"A saved team survives a kill",
       {{{"choose teamSelectList 3", OpenEditor(), "type inputEditTeam Kept Name", "type inputBat1 Kept Opener",
          "click saveTeamButton"},
         RunEnd::Kill,
         {KeyIs("Team3", "Kept Name"), KeyIs("Bat1Team3", "Kept Opener"), KeyIs("Bat2Team3", PresetBat(3, 2)),
          KeyIs("Bat1name", "Kept Opener")}}}},
      {"A blanked slot survives a kill",
       {{{"choose teamSelectList 6", OpenEditor(), "click blankSlotButton"},
         RunEnd::Kill,
         {KeyIs("Team6", "Team6"), KeyIs("Bat7Team6", "Bat7"), KeyIs("Bat7name", "Bat7")}}}},
      {"Loaded presets survive a kill",
       {RenameAndKill(3),
        {{"choose teamSelectList 2", OpenEditor(), "click presetTeamsButton", "click presetYes",
          Show("inputEditTeam", Preset(2).team)},
         RunEnd::Kill,
         {KeyIs("Team3", Preset(3).team), KeyIs("Bat1name", PresetBat(2, 1))}}}},
      {"Deleting every slot survives a kill with the presets back",
       {RenameAndKill(4),
        {{"choose teamSelectList 4", OpenEditor(), "click resetTeamsButton", "click resetTeamsYes",
          Show("inputEditTeam", Preset(4).team)},
         RunEnd::Kill,
         {KeyIs("Team4", Preset(4).team), KeyIs("Bat11Team8", PresetBat(8, 11))}}}},

      // At start-up the card showed the empty names of no slot.
      {"The score card shows the playing team's names at start",
       {{{"choose teamSelectList 2", "choose formatSelectList 1", "click playT20Button", "frames 5",
          "click pauseButton", "frames 1", "click leaveMatchButton", "click leaveYes"}},
        {{Show("Bat1name", PresetBat(2, 1)), Show("Bat11name", PresetBat(2, 11)),
          Show("rightBatName", PresetBat(2, 1))}}}},

      EditAllEightSlots(),
  };
}

}  // namespace fc::test
