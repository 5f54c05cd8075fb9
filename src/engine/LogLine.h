#pragma once

#include <string>
#include <string_view>

namespace fc {

/// A log line made safe to write: the texts in it come from outside (feed
/// addresses, picture addresses, names, server answers), and neither may
/// forge a line of its own nor drive the terminal, nor leave a password in
/// the log.
/// - every control character becomes a visible escape (`\n`, `\r`, `\t`,
///   `\e`, `\xHH`), and so do the C1 controls and bytes that are not UTF-8;
/// - the user name and password of every address (`scheme://user:pass@host`)
///   become `***`.
/// Cleaning a clean line changes nothing.
class LogLine {
 public:
  static std::string Clean(std::string_view line);
  static std::string MaskCredentials(std::string_view line);
  static std::string EscapeControls(std::string_view line);
  /// Whether every byte of `text` belongs to a well-formed UTF-8 sequence.
  static bool IsUtf8(std::string_view text);
};

}  // namespace fc
