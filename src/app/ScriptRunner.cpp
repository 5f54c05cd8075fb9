#include "app/ScriptRunner.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <vector>

#include "engine/Input.h"
#include "engine/Scene.h"

namespace fc {

namespace {

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

bool ToInt(const std::string& s, long long& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

bool ToDouble(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

/// True when `name` is one of `names`; otherwise `error` says which names
/// there are, so a misspelt key or axis stops the run instead of doing
/// nothing.
template <std::size_t N>
bool Known(const char* what, const char* plural, const std::string& name, const char* const (&names)[N], std::string& error) {
  std::string list;
  for (const char* n : names) {
    if (name == n) return true;
    list += list.empty() ? n : std::string(", ") + n;
  }
  error = std::string("no ") + what + " named '" + name + "' (" + plural + ": " + list + ")";
  return false;
}

/// What `print` shows for a widget.
std::string Describe(const Widget& w) {
  switch (w.kind()) {
    case WidgetKind::Panel:
    case WidgetKind::Button:
      return UiModel::IsVisible(w) ? "shown" : "hidden";
    case WidgetKind::DropDown:
    case WidgetKind::RichDropDown:
      return w.value() >= 0 && w.value() < static_cast<int>(w.options.size()) ? w.options[w.value()] : "";
    case WidgetKind::Slider: {
      std::ostringstream s;
      s << w.sliderValue << "/" << w.sliderMax;
      return s.str();
    }
    case WidgetKind::RawImage:
      return w.image && w.image->width > 0 ? std::to_string(w.image->width) + "x" + std::to_string(w.image->height)
                                           : "empty";
    default:
      return w.text;
  }
}

}  // namespace

int ScriptRunner::Run(std::istream& in, const std::string& sourceName) {
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // A script saved by an editor that marks its text as UTF-8.
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    std::string error;
    bool quit = false;
    if (!RunLine(line, error, quit)) {
      out_.flush();
      err_ << sourceName << ":" << number << ": " << error << "\n  " << Trim(line) << "\n";
      return 2;
    }
    if (quit || host_.quitRequested()) break;
  }
  return 0;
}

bool ScriptRunner::RunLine(const std::string& raw, std::string& error, bool& quit) {
  std::string line = Trim(raw);
  if (line.empty() || line[0] == '#') return true;
  std::istringstream words(line);
  std::string command;
  words >> command;
  std::vector<std::string> args;
  for (std::string w; words >> w;) args.push_back(w);

  Scene& scene = host_.scene();
  UiModel& ui = scene.ui();
  auto wantArgs = [&](std::size_t n, const char* usage) {
    if (args.size() == n) return true;
    error = std::string("usage: ") + usage;
    return false;
  };
  auto widget = [&](const std::string& id) -> Widget* {
    Widget* w = ui.Find(id);
    if (!w) error = "no widget '" + id + "'";
    return w;
  };
  // A control a person cannot reach cannot be used by a script either.
  auto usable = [&](Widget& w, const char* verb) {
    if (!UiModel::IsVisible(w)) {
      error = std::string("cannot ") + verb + " '" + w.id() + "': it is hidden";
      return false;
    }
    if (!w.interactive) {
      error = std::string("cannot ") + verb + " '" + w.id() + "': it is not interactive";
      return false;
    }
    return true;
  };
  // A count of seconds from the line: a finite number from 0 to a day (a
  // longer wait is a typing slip, and would overflow the frame count).
  auto seconds = [&](const std::string& text, double& out) {
    if (ToDouble(text, out) && out >= 0 && out <= 86400.0) return true;
    error = "bad seconds '" + text + "' (0 to 86400)";
    return false;
  };
  auto runFrames = [&](long long n, bool paced) {
    for (long long i = 0; i < n && !host_.quitRequested(); ++i) host_.RunFrame(paced);
  };

  using Handler = std::function<bool()>;
  const std::map<std::string, Handler> commands = {
      {"click", [&] {
         if (!wantArgs(1, "click ID")) return false;
         Widget* w = widget(args[0]);
         return w && usable(*w, "click") && ui.Click(w->id());
       }},
      {"press", [&] {
         if (!wantArgs(1, "press ID")) return false;
         Widget* w = widget(args[0]);
         return w && usable(*w, "press") && ui.Press(w->id());
       }},
      {"release", [&] {
         if (!wantArgs(1, "release ID")) return false;
         Widget* w = widget(args[0]);
         return w && usable(*w, "release") && ui.Release(w->id());
       }},
      {"type", [&] {
         if (args.empty()) {
           error = "usage: type ID TEXT";
           return false;
         }
         Widget* w = widget(args[0]);
         if (!w || !usable(*w, "type into")) return false;
         if (w->kind() != WidgetKind::InputField) {
           error = "'" + args[0] + "' is not an input field";
           return false;
         }
         // The text is the rest of the line after the id, as typed.
         std::string rest = line.substr(line.find(args[0], command.size()) + args[0].size());
         if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
         return ui.Type(w->id(), rest);
       }},
      {"choose", [&] {
         if (!wantArgs(2, "choose ID INDEX")) return false;
         Widget* w = widget(args[0]);
         long long index;
         if (!w) return false;
         if (!ToInt(args[1], index)) {
           error = "bad index '" + args[1] + "'";
           return false;
         }
         bool list = w->kind() == WidgetKind::DropDown || w->kind() == WidgetKind::RichDropDown;
         if (!list && w->kind() != WidgetKind::Slider) {
           error = "'" + args[0] + "' is not a list or a slider";
           return false;
         }
         if (list && (index < 0 || index >= static_cast<long long>(w->options.size()))) {
           error = "index " + args[1] + " is outside the " + std::to_string(w->options.size()) + " options of '" +
                   args[0] + "'";
           return false;
         }
         return usable(*w, "choose in") && ui.Choose(w->id(), static_cast<int>(index));
       }},
      {"key", [&] {
         if (!wantArgs(2, "key down|up NAME")) return false;
         if (args[0] != "down" && args[0] != "up") {
           error = "usage: key down|up NAME";
           return false;
         }
         if (!Known("key", "keys", args[1], KeyName::All, error)) return false;
         if (args[0] == "down") {
           scene.input().PressKey(args[1]);
         } else {
           scene.input().ReleaseKey(args[1]);
         }
         return true;
       }},
      {"axis", [&] {
         if (!wantArgs(2, "axis NAME VALUE")) return false;
         if (!Known("axis", "axes", args[0], AxisName::All, error)) return false;
         double v;
         if (!ToDouble(args[1], v) || v < -1.0 || v > 1.0) {
           error = "bad axis value '" + args[1] + "' (from -1 to 1)";
           return false;
         }
         scene.input().SetAxis(args[0], static_cast<float>(v));
         return true;
       }},
      {"frames", [&] {
         long long n;
         if (!wantArgs(1, "frames N")) return false;
         if (!ToInt(args[0], n) || n < 0) {
           error = "bad frame count '" + args[0] + "'";
           return false;
         }
         runFrames(n, false);
         return true;
       }},
      {"seconds", [&] {
         double s;
         if (!wantArgs(1, "seconds S") || !seconds(args[0], s)) return false;
         runFrames(std::llround(s * 60.0), true);
         return true;
       }},
      {"until-shown", [&] {
         double s;
         if (!wantArgs(2, "until-shown ID MAX_SECONDS")) return false;
         Widget* w = widget(args[0]);
         if (!w || !seconds(args[1], s)) return false;
         long long limit = std::llround(s * 60.0);
         for (long long i = 0; !UiModel::IsVisible(*w); ++i) {
           if (i >= limit || host_.quitRequested()) {
             error = "'" + args[0] + "' was not shown within " + args[1] + " s";
             return false;
           }
           host_.RunFrame(false);
         }
         return true;
       }},
      {"until-settled", [&] {
         // As a person waits for a list to fill: frames at the wall clock's
         // pace until no download is in flight.
         double s;
         if (!wantArgs(1, "until-settled MAX_SECONDS") || !seconds(args[0], s)) return false;
         Http* http = scene.services().http;
         const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(s);
         while (http && http->inFlight() > 0) {
           if (std::chrono::steady_clock::now() >= deadline || host_.quitRequested()) {
             error = std::to_string(http->inFlight()) + " download(s) still in flight after " + args[0] + " s";
             return false;
           }
           host_.RunFrame(true);
         }
         return true;
       }},
      {"autoplay", [&] {
         if (!wantArgs(1, "autoplay on|off")) return false;
         if (args[0] != "on" && args[0] != "off") {
           error = "usage: autoplay on|off";
           return false;
         }
         host_.SetAutoplay(args[0] == "on");
         return true;
       }},
      {"print", [&] {
         if (!wantArgs(1, "print ID")) return false;
         Widget* w = widget(args[0]);
         if (!w) return false;
         out_ << w->id() << "=" << Describe(*w) << "\n";
         return true;
       }},
      {"quit", [&] {
         quit = true;
         return wantArgs(0, "quit");
       }},
  };
  auto it = commands.find(command);
  if (it == commands.end()) {
    error = "unknown command '" + command + "'";
    return false;
  }
  return it->second();
}

}  // namespace fc
