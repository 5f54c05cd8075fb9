#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace fc {

class Scene;
class Widget;

/// What a script drives: the scene, the frame loop and the autoplay player.
class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  virtual Scene& scene() = 0;
  /// Runs one frame of 1/60 s; `paced` waits for the wall clock first.
  virtual void RunFrame(bool paced) = 0;
  virtual void SetAutoplay(bool on) = 0;
  virtual bool quitRequested() const = 0;
};

/// Runs a script of commands, one a line, against the widget model, as a
/// person would use the screens:
///
///   click ID | press ID | release ID | type ID TEXT | choose ID INDEX
///   key down|up NAME | axis NAME VALUE | frames N | seconds S
///   until-shown ID MAX_SECONDS | until-settled MAX_SECONDS
///   autoplay on|off | print ID | quit
///
/// `until-settled` runs frames at the wall clock's pace until no download
/// is in flight, and fails when one still is after MAX_SECONDS.
///
/// Blank lines and lines starting with '#' are skipped. A bad line (an
/// unknown command or widget, a bad number, a control that is hidden or
/// disabled, a line longer than `kMaxLineBytes`) stops the run with its
/// line number, the line and what is wrong; so does a script longer than
/// `kMaxScriptBytes` (a script is typed by people: a bigger one is a wrong
/// file, such as a device, and is never read whole).
class ScriptRunner {
 public:
  static constexpr std::size_t kMaxLineBytes = 64 * 1024;
  static constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;
  /// The longest wait a line can ask for: a day (a longer one is a typing
  /// slip, and would overflow the frame count).
  static constexpr double kMaxSeconds = 86400.0;
  static constexpr long long kMaxFrames = 86400LL * 60;

  ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {}
  /// Returns the exit code: 0 when every line ran, 2 on a bad line or a
  /// script that cannot be read.
  int Run(std::istream& in, const std::string& sourceName);

  /// One line split into its command and words.
  struct Line {
    std::string text;  ///< trimmed
    std::string command;
    std::vector<std::string> args;
  };

 private:
  struct Command;
  static const Command* FindCommand(const std::string& name);

  /// Runs one line; on failure returns false and sets `error`.
  bool RunLine(const std::string& line, std::string& error, bool& quit);

  // The commands, one operation each (see the table in ScriptRunner.cpp).
  bool Click(const Line& l, std::string& error);
  bool Press(const Line& l, std::string& error);
  bool Release(const Line& l, std::string& error);
  bool Type(const Line& l, std::string& error);
  bool Choose(const Line& l, std::string& error);
  bool Key(const Line& l, std::string& error);
  bool Axis(const Line& l, std::string& error);
  bool Frames(const Line& l, std::string& error);
  bool Seconds(const Line& l, std::string& error);
  bool UntilShown(const Line& l, std::string& error);
  bool UntilSettled(const Line& l, std::string& error);
  bool Autoplay(const Line& l, std::string& error);
  bool Print(const Line& l, std::string& error);
  bool Quit(const Line& l, std::string& error);

  /// The widget with this id, or null with `error` set.
  Widget* Find(const std::string& id, std::string& error);
  /// The widget with this id that a person could use now (shown and
  /// interactive), or null with `error` set.
  Widget* Usable(const std::string& id, const char* verb, std::string& error);
  void RunFrames(long long n, bool paced);

  ScriptHost& host_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

}  // namespace fc
