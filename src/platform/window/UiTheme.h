#pragma once

#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <imgui.h>

#include "engine/Colour.h"
#include "engine/WidgetStyle.h"
#include "platform/window/FontFiles.h"

namespace fc {

/// The look of the screens: an outfield-green and cream scheme with
/// red-ball accents, large rounded touch-sized controls, no window
/// decorations, and DejaVu Sans (bold for the big sizes) scaled with the
/// window and its pixel density; ImGui's built-in font when DejaVu is missing.
class UiTheme {
 public:
  using Font = fc::Font;

  UiTheme() = default;
  ~UiTheme();
  UiTheme(const UiTheme&) = delete;
  UiTheme& operator=(const UiTheme&) = delete;

  /// Colours of a button role.
  struct RoleColours {
    ImVec4 button, hovered, active, text, border;
  };

  /// Folders searched for DejaVuSans.ttf, in order (the system's folder is
  /// always searched last).
  std::vector<std::string> fontFolders;

  /// Makes the fonts and the style fit `uiScale` (see UiLayout::Scale) on
  /// a screen of `pixelRatio` pixels per window unit. Call outside an ImGui
  /// frame; cheap when nothing changed.
  void Prepare(float uiScale, float pixelRatio);
  /// Starts making the fonts for `uiScale` and `pixelRatio` on a worker
  /// thread, into an atlas of the theme's own (`atlas`), while the window
  /// and its GL context are made: the rasterising of the glyphs is most of
  /// what the fonts cost. No ImGui context may be made until `atlas` has
  /// returned. The first `Prepare` with the same figures only sends the
  /// glyphs to the GL driver; with others it makes the fonts again.
  void PrepareAhead(float uiScale, float pixelRatio);
  /// The atlas `PrepareAhead` filled, once it is done (null without one),
  /// for the ImGui context to share; it lives until `Forget`.
  ImFontAtlas* atlas();
  /// Drops the fonts and the atlas (after the ImGui context that shared it);
  /// the font files read stay for the run.
  void Forget();
  /// Asks for the characters of `utf8` (a feed's text, a typed name): the
  /// next `Prepare` adds those the fonts do not have yet. Each text size
  /// draws a character from the first of its fonts that has it (DejaVu
  /// Sans, then GNU FreeFont's Sans and Serif), so a "✓" in a downloaded
  /// schedule is drawn, not "?". Cheap for text already covered.
  void Cover(const std::string& utf8);
  ImFont* font(Font f) const { return fonts_[static_cast<int>(f)]; }
  float scale() const { return scale_; }
  bool usingDejaVu() const { return dejaVu_; }

  static const RoleColours& Role(fc::Role role);
  /// A model colour as the screens show it: white text becomes the scheme's
  /// cream, pure red and green become shades that read on green.
  static ImVec4 Present(const Colour& c);

  static ImVec4 Cream();
  static ImVec4 Gold();
  static ImVec4 BallRed();
  static ImVec4 Outfield();
  static ImVec4 OutfieldLight();
  static ImVec4 Card();
  static ImVec4 Strip();

 private:
  void ApplyStyle();
  /// The fonts of the current figures into `atlas`, built: no ImGui context needed.
  void MakeFonts(ImFontAtlas& atlas);
  /// The built fonts to the context: the default, the scale, the GL texture and the style.
  void Send();
  /// Waits for a `PrepareAhead` still making its fonts.
  void Settle();
  std::string FindFont(const char* file) const;

  ImFont* fonts_[4] = {nullptr, nullptr, nullptr, nullptr};
  float scale_ = 0.0f;
  float pixelRatio_ = 0.0f;
  bool dejaVu_ = false;
  std::set<ImWchar> wanted_;            ///< characters beyond the base set the texts use
  bool coverChanged_ = false;           ///< `wanted_` grew since the fonts were made
  std::vector<ImWchar> ranges_;         ///< the fonts' ranges; ImGui reads them until the atlas is built
  FontFiles fontFiles_;                 ///< the fonts' bytes, which the atlas borrows
  bool unsent_ = false;                 ///< fonts made ahead, not yet sent to the context
  std::unique_ptr<ImFontAtlas> atlas_;  ///< the atlas made ahead, shared with the context
  std::future<void> ahead_;             ///< the worker of `PrepareAhead`
};

}  // namespace fc
