#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputEvent.h"

namespace fc {

/// What plays an innings again: the seed its random choices came from, the
/// table, format, target and team it was played with, and every input the
/// player gave it, each at the physics step (counted from the innings's
/// start) it landed at. Kept with the innings in the store and written as a
/// small JSON file a friend can play back.
struct InningsReplay {
  static constexpr int kVersion = 1;

  /// One input, at the step it landed at.
  struct Press {
    std::uint64_t step = 0;
    InputEvent event;
    bool stopped = false;  ///< applied while the game was stopped (at the frame's end)
    bool operator==(const Press& o) const {
      return step == o.step && stopped == o.stopped && event.kind == o.event.kind && event.name == o.event.name &&
             event.button == o.event.button && event.value == o.event.value;
    }
  };

  std::uint64_t seed = 0;
  std::string table = "default";
  std::string format = "T20";
  int target = 0;
  int teamSlot = 1;
  int number = 1;  ///< the innings's number in the run it was played in
  std::vector<Press> presses;

  /// The compact JSON form (one line; the inputs as one text of
  /// "step kind name value" items, the kind's letter
  /// in lower case for an input given while the game was stopped, ';' between them).
  std::string ToJson() const;
  /// Reads the JSON form; nullopt with `why` set when it is not one.
  static std::optional<InningsReplay> FromJson(const std::string& text, std::string* why);
};

}  // namespace fc
