#pragma once

#include <string>

/// Every key of the preferences store, in one place: no other file spells a
/// key. Numbered keys join a fixed prefix and the number's decimal text
/// without leading zeros ("THs_" and 1 give "THs_1"; "Bat", 10, "Team" and 3
/// give "Bat10Team3"). A slot argument is the slot number text ("1" to "8",
/// or "" while no slot is chosen, which gives the bare keys "Team" and
/// "Bat1Team").
namespace fc::keys {

inline std::string Num(int n) { return std::to_string(n); }

// --- career figures (integers) ---
inline constexpr const char* AchRuns = "AchRuns";
inline constexpr const char* AchGames = "AchGames";
inline constexpr const char* AchWins = "AchWins";
inline constexpr const char* AchWinPct = "AchWinPct";
inline constexpr const char* FiftyScore = "FiftyScore";
inline constexpr const char* HundredScore = "HundredScore";
inline constexpr const char* HighBatScore = "HighBatScore";

// --- best totals (integers) ---
inline constexpr const char* HighScoreText = "HighScoreText";
inline constexpr const char* HighScoreTextODI = "HighScoreTextODI";

// --- high-score tables, rank r = 1 .. 7 ---
/// The five columns of a high-score row, in the order rows are copied.
enum class HsColumn { Runs, Team, Wickets, Result, Margin };
/// Key of a cell: `odi` picks the "O" table, else the "T" (T20) one.
inline std::string HighScoreCell(bool odi, HsColumn c, int rank) {
  const char* p = odi ? "O" : "T";
  switch (c) {
    case HsColumn::Runs: return std::string(p) + "Hs_" + Num(rank);
    case HsColumn::Team: return std::string(p) + "TeamHs_" + Num(rank);
    case HsColumn::Wickets: return std::string(p) + "WkHs_" + Num(rank);
    case HsColumn::Result: return std::string(p) + "ResHs_" + Num(rank);
    case HsColumn::Margin: return std::string(p) + "MarHs_" + Num(rank);
  }
  return {};
}
inline std::string THs(int r) { return HighScoreCell(false, HsColumn::Runs, r); }
inline std::string TTeamHs(int r) { return HighScoreCell(false, HsColumn::Team, r); }
inline std::string TWkHs(int r) { return HighScoreCell(false, HsColumn::Wickets, r); }
inline std::string TResHs(int r) { return HighScoreCell(false, HsColumn::Result, r); }
inline std::string TMarHs(int r) { return HighScoreCell(false, HsColumn::Margin, r); }
inline std::string OHs(int r) { return HighScoreCell(true, HsColumn::Runs, r); }
inline std::string OTeamHs(int r) { return HighScoreCell(true, HsColumn::Team, r); }
inline std::string OWkHs(int r) { return HighScoreCell(true, HsColumn::Wickets, r); }
inline std::string OResHs(int r) { return HighScoreCell(true, HsColumn::Result, r); }
inline std::string OMarHs(int r) { return HighScoreCell(true, HsColumn::Margin, r); }

// --- batting card of the current innings, position n = 1 .. 11 ---
inline std::string BatNoScore(int n) { return "BatNoScore" + Num(n); }
inline std::string BatNo(int n) { return "BatNo" + Num(n); }
inline std::string BatName(int n) { return "BatName" + Num(n); }

// --- playing team ---
inline constexpr const char* TeamName = "TeamName";
/// "Bat" + n + "name": the playing team's batting order.
inline std::string BatNname(int n) { return "Bat" + Num(n) + "name"; }

// --- team slots; `slot` is the slot number text ("1" .. "8", "0", or "") ---
inline std::string Team(const std::string& slot) { return "Team" + slot; }
inline std::string Team(int slot) { return Team(Num(slot)); }
/// "Bat" + n + "Team" + slot.
inline std::string BatTeam(int n, const std::string& slot) { return "Bat" + Num(n) + "Team" + slot; }
inline std::string BatTeam(int n, int slot) { return BatTeam(n, Num(slot)); }
/// "Team" + m + "TBat" + n, read by the two-entry team list (m = 1, 2).
inline std::string TeamTBat(int m, int n) { return "Team" + Num(m) + "TBat" + Num(n); }
/// "Team" + typed name, and typed name + "myBat" + k (k = 1 .. 3).
inline std::string MyTeam(const std::string& typedName) { return "Team" + typedName; }
inline std::string MyBat(const std::string& typedName, int k) { return typedName + "myBat" + Num(k); }

// --- format and view ---
inline constexpr const char* CurrentFormat = "CurrentFormat";
/// The team slot (1 .. 8) of the last innings started: the menu opens on it.
inline constexpr const char* LastTeamSlot = "fc.LastTeamSlot";
/// "T20" or "ODI", the format of the last innings started ("CurrentFormat"
/// follows the menu's list, which starts on "Select Format").
inline constexpr const char* LastFormat = "fc.LastFormat";
inline constexpr const char* CameraPosition = "CameraPosition";

// --- settings of this game's own (not part of the match records) ---
inline constexpr const char* MusicLevel = "fc.MusicLevel";
inline constexpr const char* EffectsLevel = "fc.EffectsLevel";
inline constexpr const char* SoundMuted = "fc.SoundMuted";
inline constexpr const char* QualityLevel = "fc.QualityLevel";
/// The window's place when the last run ended: windowed top-left and size,
/// and 1 when it was full screen.
inline constexpr const char* WindowX = "fc.WindowX";
inline constexpr const char* WindowY = "fc.WindowY";
inline constexpr const char* WindowWidth = "fc.WindowWidth";
inline constexpr const char* WindowHeight = "fc.WindowHeight";
inline constexpr const char* WindowFullScreen = "fc.WindowFullScreen";

}  // namespace fc::keys
