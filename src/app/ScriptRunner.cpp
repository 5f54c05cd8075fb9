/*
 * Reads a script line by line, splits each line into words, looks the first word up in a command
 * table and calls the matching method through a member pointer. The commands act on the host's
 * current scene, and those that wait do so by running the host's frames, so game time passes only
 * in them. A command reports failure by returning false with a message, which ends the run with
 * the source name and line number. Quitting is no failure: it passes back through a flag and ends
 * the run with code 0.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/Input.h"
#include "engine/Scene.h"

namespace fc {

namespace {

// The carriage return counts as blank, so scripts with Windows line ends work: "  quit\r" has its
// first kept character at 2 and its last at 5, which gives "quit".
std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

// The whole word must be a number: "12x" stops before its end, and an empty or overflowing word
// sets an error code.
bool ToInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& out) {
  // strtod on an empty word would stop at its start, which is also its end, and so pass as 0.
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The finite check turns away "inf", "nan" and figures too large for a double.
  return end == s.c_str() + s.size() && std::isfinite(out);
}

/// True when `name` is one of `names`; otherwise `error` says which names
/// there are, so a misspelt key or axis stops the run instead of doing
/// nothing.
template <std::size_t N>
bool Known(const char* what, const char* plural, const std::string& name, const char* const (&names)[N],
           std::string& error) {
  // The list is built while searching, so it is complete exactly when no name has matched.
  std::string list;
  for (const char* n : names) {
    if (name == n) return true;
    list += list.empty() ? n : std::string(", ") + n;
  }
  error = std::string("no ") + what + " named '" + name + "' (" + plural + ": " + list + ")";
  return false;
}

/// A count of seconds from the line: a finite number from 0 to a day.
bool ToSeconds(const std::string& text, double& out, std::string& error) {
  if (ToDouble(text, out) && out >= 0 && out <= ScriptRunner::kMaxSeconds) return true;
  // The limit is written out in the text, so it must change together with kMaxSeconds.
  error = "bad seconds '" + text + "' (0 to 86400)";
  return false;
}

/// What `print` shows for a widget.
std::string Describe(const Widget& w) {
  switch (w.kind()) {
    case WidgetKind::Panel:
    case WidgetKind::Button: return UiModel::IsVisible(w) ? "shown" : "hidden";
    case WidgetKind::DropDown:
    case WidgetKind::RichDropDown:
      // A value outside the options prints as nothing instead of reading past the list.
      return w.value() >= 0 && w.value() < static_cast<int>(w.options.size()) ? w.options[w.value()] : "";
    case WidgetKind::Slider: {
      std::ostringstream s;
      s << w.sliderValue << "/" << w.sliderMax;
      return s.str();
    }
    case WidgetKind::RawImage:
      return w.image && w.image->width > 0 ? std::to_string(w.image->width) + "x" + std::to_string(w.image->height)
                                           : "empty";
    default: return w.text;
  }
}

}  // namespace

/// A row of the command table: the word, its usage, how many words follow
/// it, and the operation that runs it.
struct ScriptRunner::Command {
  const char* name;
  const char* usage;
  std::size_t minArgs;
  std::size_t maxArgs;
  bool (ScriptRunner::*run)(const Line&, std::string&);
};

const ScriptRunner::Command* ScriptRunner::FindCommand(const std::string& name) {
  // The largest size_t, so no word count can exceed it.
  static constexpr std::size_t kAny = static_cast<std::size_t>(-1);
  static const Command table[] = {
      {"click", "click ID", 1, 1, &ScriptRunner::Click},
      {"press", "press ID", 1, 1, &ScriptRunner::Press},
      {"release", "release ID", 1, 1, &ScriptRunner::Release},
      {"type", "type ID TEXT", 1, kAny, &ScriptRunner::Type},
      {"choose", "choose ID INDEX", 2, 2, &ScriptRunner::Choose},
      {"key", "key down|up NAME", 2, 2, &ScriptRunner::Key},
      {"axis", "axis NAME VALUE", 2, 2, &ScriptRunner::Axis},
      {"frames", "frames N", 1, 1, &ScriptRunner::Frames},
      {"seconds", "seconds S", 1, 1, &ScriptRunner::Seconds},
      {"until-shown", "until-shown ID MAX_SECONDS", 2, 2, &ScriptRunner::UntilShown},
      {"until-settled", "until-settled MAX_SECONDS", 1, 1, &ScriptRunner::UntilSettled},
      {"autoplay", "autoplay on|off", 1, 1, &ScriptRunner::Autoplay},
      {"print", "print ID", 1, 1, &ScriptRunner::Print},
      {"quit", "quit", 0, 0, &ScriptRunner::Quit},
  };
  for (const Command& c : table)
    if (name == c.name) return &c;
  // RunLine turns the null into its "unknown command" error.
  return nullptr;
}

int ScriptRunner::Run(std::istream& in, const std::string& sourceName) {
  // Read a bounded line at a time: a device or a huge file never fills memory.
  std::string buffer(kMaxLineBytes + 1, '\0');
  std::size_t total = 0;
  int number = 0;
  // Flushes the printed output first so that it comes before the error. A null line means there is
  // no text worth quoting, as when reading failed or a limit was passed.
  auto fail = [&](const std::string& error, const std::string* line) {
    out_.flush();
    err_ << sourceName << ":" << number << ": " << error << "\n";
    if (line) err_ << "  " << Trim(*line) << "\n";
    return 2;
  };
  for (;;) {
    in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    // The count includes the newline, so a blank line gives 1 and only the true end of the input
    // gives 0.
    const auto got = static_cast<std::size_t>(in.gcount());
    if (in.bad()) return fail("cannot read the script", nullptr);
    if (got == 0 && in.eof()) break;
    ++number;
    total += got;
    // getline fails without reaching the end when the buffer fills before a newline is found. A
    // last line with no newline reaches the end but does not fail, and still runs.
    if (in.fail() && !in.eof())
      return fail("the line is longer than " + std::to_string(kMaxLineBytes) + " bytes", nullptr);
    if (total > kMaxScriptBytes)
      return fail("the script is longer than " + std::to_string(kMaxScriptBytes) + " bytes", nullptr);
    std::string line(buffer.data());
    // A script saved by an editor that marks its text as UTF-8.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::string error;
    bool quit = false;
    if (!RunLine(line, error, quit)) return fail(error, &line);
    // The end of input is tested after the line has run, so a last line without a newline is not
    // lost.
    if (quit || host_.quitRequested() || in.eof()) break;
  }
  return 0;
}

bool ScriptRunner::RunLine(const std::string& raw, std::string& error, bool& quit) {
  Line l;
  l.text = Trim(raw);
  // The text is already trimmed, so an indented '#' starts a comment too.
  if (l.text.empty() || l.text[0] == '#') return true;
  std::istringstream words(l.text);
  words >> l.command;
  for (std::string w; words >> w;) l.args.push_back(w);
  const Command* c = FindCommand(l.command);
  if (!c) {
    error = "unknown command '" + l.command + "'";
    return false;
  }
  // Only the number of words is checked here; their meaning is left to each command, which may
  // therefore index args up to its minimum without a test.
  if (l.args.size() < c->minArgs || l.args.size() > c->maxArgs) {
    error = std::string("usage: ") + c->usage;
    return false;
  }
  // Cleared before each command, so that only a quit run by this very line is passed to the
  // caller.
  quit_ = false;
  const bool ok = (this->*(c->run))(l, error);
  quit = quit_;
  return ok;
}

Widget* ScriptRunner::Find(const std::string& id, std::string& error) {
  Widget* w = host_.scene().ui().Find(id);
  if (!w) error = "no widget '" + id + "'";
  return w;
}

// A control a person cannot reach cannot be used by a script either.
Widget* ScriptRunner::Usable(const std::string& id, const char* verb, std::string& error) {
  Widget* w = Find(id, error);
  if (!w) return nullptr;
  if (!UiModel::IsVisible(*w)) {
    error = std::string("cannot ") + verb + " '" + id + "': it is hidden";
    return nullptr;
  }
  if (!w->interactive) {
    error = std::string("cannot ") + verb + " '" + id + "': it is not interactive";
    return nullptr;
  }
  return w;
}

void ScriptRunner::RunFrames(long long n, bool paced) {
  // A quit request ends the frames early without an error; Run sees the same request after the
  // line and stops with code 0.
  for (long long i = 0; i < n && !host_.quitRequested(); ++i) host_.RunFrame(paced);
}

bool ScriptRunner::Click(const Line& l, std::string& error) {
  Widget* w = Usable(l.args[0], "click", error);
  // A null widget ends the expression before it is used; otherwise the model's own answer decides
  // whether the line succeeded.
  return w && host_.scene().ui().Click(*w);
}

bool ScriptRunner::Press(const Line& l, std::string& error) {
  Widget* w = Usable(l.args[0], "press", error);
  return w && host_.scene().ui().Press(*w);
}

bool ScriptRunner::Release(const Line& l, std::string& error) {
  Widget* w = Usable(l.args[0], "release", error);
  return w && host_.scene().ui().Release(*w);
}

bool ScriptRunner::Type(const Line& l, std::string& error) {
  const std::string& id = l.args[0];
  Widget* w = Usable(id, "type into", error);
  if (!w) return false;
  if (w->kind() != WidgetKind::InputField) {
    error = "'" + id + "' is not an input field";
    return false;
  }
  // The text is the rest of the line after the id, as typed.
  std::string rest = l.text.substr(l.text.find(id, l.command.size()) + id.size());
  // Only the one separating space goes. In "type box  Joe" the search starts at 4, past the
  // command, finds the id at 5 and leaves "  Joe", which becomes " Joe". Joining the args instead
  // would lose such inner spaces.
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return host_.scene().ui().Type(*w, rest);
}

bool ScriptRunner::Choose(const Line& l, std::string& error) {
  const std::string& id = l.args[0];
  const std::string& text = l.args[1];
  // Looked up without the visibility test, so a wrong kind or index is reported before a hidden
  // control; Usable follows at the end.
  Widget* w = Find(id, error);
  if (!w) return false;
  long long index;
  if (!ToInt(text, index)) {
    error = "bad index '" + text + "'";
    return false;
  }
  const bool list = w->kind() == WidgetKind::DropDown || w->kind() == WidgetKind::RichDropDown;
  if (!list && w->kind() != WidgetKind::Slider) {
    error = "'" + id + "' is not a list or a slider";
    return false;
  }
  // Indexes count from 0: a list of 3 options takes 0 to 2, and an empty list takes none.
  if (list && (index < 0 || index >= static_cast<long long>(w->options.size()))) {
    error = "index " + text + " is outside the " + std::to_string(w->options.size()) + " options of '" + id + "'";
    return false;
  }
  // A slider is pulled to its nearer end, but a figure no control holds is a slip.
  if (index < INT_MIN || index > INT_MAX) {
    error = "index " + text + " is out of range";
    return false;
  }
  return Usable(id, "choose in", error) && host_.scene().ui().Choose(*w, static_cast<int>(index));
}

bool ScriptRunner::Key(const Line& l, std::string& error) {
  // The table's usage check counts words only, so the direction has to be checked here.
  const std::string& way = l.args[0];
  if (way != "down" && way != "up") {
    error = "usage: key down|up NAME";
    return false;
  }
  if (!Known("key", "keys", l.args[1], KeyName::All, error)) return false;
  Input& input = host_.scene().input();
  if (way == "down") {
    input.PressKey(l.args[1]);
  } else {
    input.ReleaseKey(l.args[1]);
  }
  return true;
}

bool ScriptRunner::Axis(const Line& l, std::string& error) {
  if (!Known("axis", "axes", l.args[0], AxisName::All, error)) return false;
  double v;
  if (!ToDouble(l.args[1], v) || v < -1.0 || v > 1.0) {
    error = "bad axis value '" + l.args[1] + "' (from -1 to 1)";
    return false;
  }
  host_.scene().input().SetAxis(l.args[0], static_cast<float>(v));
  return true;
}

bool ScriptRunner::Frames(const Line& l, std::string& error) {
  long long n;
  if (!ToInt(l.args[0], n) || n < 0 || n > kMaxFrames) {
    error = "bad frame count '" + l.args[0] + "' (0 to " + std::to_string(kMaxFrames) + ", a day)";
    return false;
  }
  // Unpaced: the frames run without waiting for the wall clock, unlike those of Seconds.
  RunFrames(n, false);
  return true;
}

bool ScriptRunner::Seconds(const Line& l, std::string& error) {
  double s;
  if (!ToSeconds(l.args[0], s, error)) return false;
  // Rounded to the nearest whole frame at 60 a second: 1.5 gives 90, 0.01 gives 1 and 0.008 gives
  // none. These frames are paced.
  RunFrames(std::llround(s * 60.0), true);
  return true;
}

bool ScriptRunner::UntilShown(const Line& l, std::string& error) {
  // The widget must already exist in the model, though it may be hidden; this command waits for
  // showing, not for creation.
  Widget* w = Find(l.args[0], error);
  double s;
  if (!w || !ToSeconds(l.args[1], s, error)) return false;
  const long long limit = std::llround(s * 60.0);
  // Visibility is tested before each frame and once more after the last. A limit of 2 seconds
  // allows 120 frames, and 0 succeeds only if the widget is shown already. The limit counts game
  // time, as the frames are unpaced.
  for (long long i = 0; !UiModel::IsVisible(*w); ++i) {
    if (i >= limit || host_.quitRequested()) {
      error = "'" + l.args[0] + "' was not shown within " + l.args[1] + " s";
      return false;
    }
    host_.RunFrame(false);
  }
  return true;
}

bool ScriptRunner::UntilSettled(const Line& l, std::string& error) {
  // As a person waits for a list to fill: frames at the wall clock's pace
  // until no download is in flight.
  double s;
  if (!ToSeconds(l.args[0], s, error)) return false;
  Http* http = host_.scene().services().http;
  // Measured on the steady clock, not in frames, because downloads take real time; changing the
  // system's time does not move the deadline.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(s);
  // With no Http service, or nothing in flight, the command succeeds at once without running a
  // frame.
  while (http && http->inFlight() > 0) {
    if (std::chrono::steady_clock::now() >= deadline || host_.quitRequested()) {
      error = std::to_string(http->inFlight()) + " download(s) still in flight after " + l.args[0] + " s";
      return false;
    }
    host_.RunFrame(true);
  }
  return true;
}

bool ScriptRunner::Autoplay(const Line& l, std::string& error) {
  if (l.args[0] != "on" && l.args[0] != "off") {
    error = "usage: autoplay on|off";
    return false;
  }
  host_.SetAutoplay(l.args[0] == "on");
  return true;
}

bool ScriptRunner::Print(const Line& l, std::string& error) {
  // Find rather than Usable, so a script can also print hidden or non-interactive widgets and
  // check that a panel is "hidden".
  Widget* w = Find(l.args[0], error);
  if (!w) return false;
  out_ << w->id() << "=" << Describe(*w) << "\n";
  // Standard output may be a full disk or a closed pipe: the run stops
  // rather than printing into nowhere.
  if (!out_.flush()) {
    error = "cannot write the output";
    return false;
  }
  return true;
}

bool ScriptRunner::Quit(const Line&, std::string&) {
  // Only raises the flag; RunLine hands it to Run, which stops before reading another line.
  quit_ = true;
  return true;
}

}  // namespace fc
