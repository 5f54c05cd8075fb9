#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include <sys/types.h>

namespace fc::test {

/// The game running in its window while a test works it, and what it
/// reports with `--layout-out` about where it drew things.
class GameProcess {
 public:
  GameProcess() = default;
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess();

  /// Starts the game with `args` plus `--layout-out LAYOUT`; its output
  /// goes to `log`.
  bool Start(const std::vector<std::string>& args, const std::string& layout, const std::string& log);
  /// Asks it to close (as the window manager would) and waits; its exit code.
  int Stop();
  bool running();

  struct Rect {
    glm::vec2 min{0.0f}, max{0.0f};
    std::string text;
    glm::vec2 centre() const { return (min + max) * 0.5f; }
  };
  /// The last layout the game wrote.
  struct Layout {
    glm::ivec2 window{0};  ///< where the window is on the screen
    glm::vec2 size{0.0f};
    Rect table;
    std::string focus;
    std::map<std::string, Rect> widgets;
    bool Has(const std::string& id) const { return widgets.count(id) > 0; }
    /// A widget's middle on the screen.
    glm::vec2 OnScreen(const std::string& id) const { return glm::vec2(window) + widgets.at(id).centre(); }
    /// The id of the option of `list` whose text begins with `text`, or "".
    std::string Option(const std::string& list, const std::string& text) const;
  };
  Layout ReadLayout() const { return ReadLayoutFile(layout_); }
  /// A layout file as `--layout-out` writes it.
  static Layout ReadLayoutFile(const std::string& path);
  /// Reads the layout until `ready` holds for it, for at most `seconds`.
  template <class Ready>
  std::optional<Layout> WaitFor(Ready ready, double seconds = 20.0) const;
  /// Waits up to `seconds` for `id` to be drawn, clicks it with `hand` and
  /// waits for `ready`; a slow frame can miss a click, as it could a
  /// person's, so it clicks again, five times at most.
  template <class Hand, class Ready>
  std::optional<Layout> ClickUntil(Hand& hand, const std::string& id, Ready ready, double seconds) const;

 private:
  static void Pause(double seconds);
  pid_t pid_ = -1;
  std::string layout_;
  int exitCode_ = -1;
};

template <class Ready>
std::optional<GameProcess::Layout> GameProcess::WaitFor(Ready ready, double seconds) const {
  for (double waited = 0.0; waited < seconds; waited += 0.05) {
    Layout l = ReadLayout();
    if (l.size.x > 0.0f && ready(l)) return l;
    Pause(0.05);
  }
  return std::nullopt;
}

template <class Hand, class Ready>
std::optional<GameProcess::Layout> GameProcess::ClickUntil(Hand& hand, const std::string& id, Ready ready,
                                                           double seconds) const {
  std::optional<Layout> shown;
  for (int i = 0; i < 5 && !shown; ++i) {
    auto now = WaitFor([&](const Layout& l) { return l.Has(id); }, seconds);
    if (!now) return shown;
    hand.Click(now->OnScreen(id));
    shown = WaitFor(ready, 3.0);
  }
  return shown;
}

}  // namespace fc::test
