#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonRecord.h"

namespace fc {

/// The record of the team index feed: the captions of six matches, the
/// address of a default picture and of one picture a match, and one
/// schedule text a match. On the wire each is a JSON string member named
/// like the field: "Match1" … "Match6", "Index0" … "Index6",
/// "Schedule1" … "Schedule6".
struct DataTeamIndex {
  static constexpr int kMatches = 6;

  std::array<std::string, kMatches> Match;      ///< caption of match k at k-1
  std::array<std::string, kMatches + 1> Index;  ///< picture address: 0 the default, k match k
  std::array<std::string, kMatches> Schedule;   ///< schedule text of match k at k-1

  const std::string& match(int k) const { return Match.at(static_cast<std::size_t>(k - 1)); }
  const std::string& index(int k) const { return Index.at(static_cast<std::size_t>(k)); }
  const std::string& schedule(int k) const { return Schedule.at(static_cast<std::size_t>(k - 1)); }

  /// Every field with its member name, in the record's declared order:
  /// Match1 … Match6, Index0 … Index6, Schedule1 … Schedule6.
  std::vector<JsonTextField> Fields();
  /// Maps an index body onto the record (see MapJsonText): false, and the
  /// record unchanged, when the body is not a JSON object.
  bool Map(std::string_view body) { return MapJsonText(body, Fields()); }
};

}  // namespace fc
