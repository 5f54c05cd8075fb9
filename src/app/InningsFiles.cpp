/*
 * Loads an innings replay from the saves or from a file, and writes one out, with JSON as the form
 * in both places. NamesInnings tells an id or "last" from a path, which is the choice between
 * FromBook and FromFile. The loaders return nullopt with a message in `why`, put in front of the
 * parser's own reason when the JSON is refused.
 */
#include "app/InningsFiles.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/InningsBook.h"
#include "platform/files/FileReplace.h"

namespace fc {

namespace {
// A replay is a few tens of kilobytes: a file far larger is not one, and
// is not read into memory whole.
constexpr std::uintmax_t kMaxReplayBytes = 16u << 20;
}  // namespace

// The whole text must be a positive number: "12" names an innings, while "0", "-3" and "12.json"
// do not. A file called 12 can be named as "./12".
bool InningsFiles::NamesInnings(const std::string& what) {
  long long id = 0;
  const auto [p, ec] = std::from_chars(what.data(), what.data() + what.size(), id);
  return what == "last" || (ec == std::errc() && p == what.data() + what.size() && id > 0);
}

std::optional<InningsReplay> InningsFiles::FromBook(const InningsBook& book, const std::string& which,
                                                    std::string* why) {
  std::int64_t id = 0;
  if (which == "last") {
    const auto all = book.Innings();
    if (all.empty()) {
      *why = "no innings is kept in the saves yet";
      return std::nullopt;
    }
    // Relies on the book listing the newest innings first.
    id = all.front().id;
  } else {
    std::from_chars(which.data(), which.data() + which.size(), id);
  }
  const auto innings = book.ReadInnings(id);
  if (!innings) {
    *why = "no innings " + which + " is kept in the saves";
    return std::nullopt;
  }
  if (innings->replay.empty()) {
    *why = "innings " + std::to_string(id) + " has no replay (it was resumed after a stop, or played before replays)";
    return std::nullopt;
  }
  auto replay = InningsReplay::FromJson(innings->replay, why);
  if (!replay) *why = "the replay of innings " + std::to_string(id) + " cannot be read: " + *why;
  return replay;
}

std::optional<InningsReplay> InningsFiles::FromFile(const std::string& path, std::string* why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    *why = "'" + path + "' is no innings id and no file";
    return std::nullopt;
  }
  // On an error file_size returns the largest uintmax_t, so that case is refused here too instead
  // of throwing.
  if (std::filesystem::file_size(path, ec) > kMaxReplayBytes) {
    *why = "'" + path + "' is too large to be a replay";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // Also true when the file could not be opened. An empty file goes on to the parser as empty
  // text.
  if (!in) {
    *why = "cannot read '" + path + "'";
    return std::nullopt;
  }
  auto replay = InningsReplay::FromJson(text.str(), why);
  if (!replay) *why = "'" + path + "' is not an innings replay: " + *why;
  return replay;
}

bool InningsFiles::Write(const InningsReplay& replay, const std::string& path, std::string* why) {
  if (FileReplace::Write(path, replay.ToJson() + "\n", 0644, why)) return true;
  *why = "cannot write '" + path + "': " + *why;
  return false;
}

}  // namespace fc
