#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"

namespace fc {

/// The record of the team data feed: eight team names and, team by team,
/// the eleven batsmen in batting order. On the wire each is a JSON string
/// member named like the field: "Team1" … "Team8", and "Bat<n>T<k>" for
/// batsman n of team k ("Bat3T5" is batsman 3 of team 5).
struct Data {
  static constexpr int kTeams = 8;
  static constexpr int kBats = 11;

  std::array<std::string, kTeams> Team;                    ///< team k at k-1
  std::array<std::array<std::string, kBats>, kTeams> Bat;  ///< batsman n of team k at [k-1][n-1]

  /// Team name k (1..8).
  const std::string& team(int k) const { return Team.at(static_cast<std::size_t>(k - 1)); }
  /// Batsman n (1..11) of team k (1..8).
  const std::string& bat(int n, int k) const {
    return Bat.at(static_cast<std::size_t>(k - 1)).at(static_cast<std::size_t>(n - 1));
  }

  /// Every field with its member name, in the record's declared order:
  /// Team1 … Team8, then Bat1T1 … Bat11T1, Bat1T2 … Bat11T8.
  std::vector<JsonTextField> Fields();
  /// Maps a feed body onto the record (see MapJsonText), each name cut to
  /// the name cap: false, and the record unchanged, when the body is not a
  /// JSON object.
  bool Map(std::string_view body);
};

}  // namespace fc
