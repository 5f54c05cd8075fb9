#pragma once

#include <optional>
#include <string>

#include "match/InningsReplay.h"

namespace fc {

class InningsBook;

/// Replays as the command line names them: an innings of the saves by id
/// (or "last", the newest), or a file a friend sent.
class InningsFiles {
 public:
  /// The replay of the innings `which` ("last" or an id); nullopt with
  /// `why` when there is none or it cannot be played again.
  static std::optional<InningsReplay> FromBook(const InningsBook& book, const std::string& which, std::string* why);
  /// The replay in the file at `path`; nullopt with `why` when it is not one.
  static std::optional<InningsReplay> FromFile(const std::string& path, std::string* why);
  /// Writes `replay` to `path` (replacing it whole); false with `why`.
  static bool Write(const InningsReplay& replay, const std::string& path, std::string* why);
  /// True when `what` names an innings of the saves rather than a file.
  static bool NamesInnings(const std::string& what);
};

}  // namespace fc
