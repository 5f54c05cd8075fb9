#pragma once

#include <string>
#include <vector>

#include "engine/Services.h"
#include "platform/window/TableRenderer.h"

namespace fc {

/// The window's graphics quality levels, one row each:
///
///   | level  | resolution of the table | multisampling | blobs | highlights | light worked out |
///   | Low    | 100 %, into the window  | off           | no    | none       | at the corners   |
///   | Medium | 75 %                    | 2×            | yes   | soft       | at every pixel   |
///   | High   | 100 %                   | 4×            | yes   | full       | at every pixel   |
///
/// Each level looks different from the next (the multisampling alone shows
/// on every edge of the table). Low draws the table straight into the
/// window: on a software renderer scaling a smaller picture up cost more
/// than drawing the table's part of the window at its own resolution. `SetLevel` takes effect from the next frame. The
/// resolution and the multisampling are the expensive part: they change only when `applyExpensiveChanges` is set (the
/// renderer then remakes its targets); otherwise they stay as they were. An index outside the list changes nothing.
class WindowQuality : public Quality {
 public:
  struct Level {
    const char* name;
    float sceneScale;
    int samples;
    bool shadows;
    float highlight;
    bool perPixel;
  };
  static const std::vector<Level>& Levels();

  std::vector<std::string> names() const override;
  int level() const override { return level_; }
  void SetLevel(int index, bool applyExpensiveChanges) override;

  /// Picks the level for this graphics at start: on a software renderer
  /// (named by `renderer`, the driver's own name) the cheapest level, and a
  /// note that says so; on real graphics nothing changes. A level the
  /// player saved is applied later and wins.
  void ChooseFor(const std::string& renderer);
  std::string startNote() const override { return startNote_; }
  /// True for the driver names of the renderers that shade on the processor.
  static bool IsSoftwareRenderer(const std::string& renderer);

  RenderSettings settings() const;
  float sceneScale() const { return sceneScale_; }
  int samples() const { return samples_; }

 private:
  int level_ = 2;
  float sceneScale_ = 1.0f;
  int samples_ = 4;
  std::string startNote_;
};

}  // namespace fc
