#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace fc {

class Scene;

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
/// disabled) stops the run with its line number, the line and what is wrong.
class ScriptRunner {
 public:
  ScriptRunner(ScriptHost& host, std::ostream& out, std::ostream& err) : host_(host), out_(out), err_(err) {}
  /// Returns the exit code: 0 when every line ran, 2 on a bad line.
  int Run(std::istream& in, const std::string& sourceName);

 private:
  /// Runs one line; on failure returns false and sets `error`.
  bool RunLine(const std::string& line, std::string& error, bool& quit);

  ScriptHost& host_;
  std::ostream& out_;
  std::ostream& err_;
};

}  // namespace fc
