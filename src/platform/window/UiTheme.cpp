#include "platform/window/UiTheme.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>

#include <backends/imgui_impl_opengl3.h>
#include <imgui_internal.h>

namespace fc {

namespace {

constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";
/// GNU FreeFont (Debian's fonts-freefont-ttf): the fallback for characters
/// DejaVu Sans lacks.
constexpr const char* kFallbackFonts = "/usr/share/fonts/truetype/freefont";

/// Point sizes of the four text sizes at scale 1, and whether each is bold.
struct FontRow {
  float size;
  bool bold;
};
const FontRow kFontRows[4] = {{15.0f, false}, {19.0f, false}, {26.0f, true}, {40.0f, true}};

/// Latin with its accents, general punctuation (dashes, quotes, ellipsis) and the euro.
const ImWchar kGlyphs[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0x2010, 0x2027, 0x20AC, 0x20AC, 0};

bool InBase(ImWchar c) {
  for (int i = 0; kGlyphs[i]; i += 2)
    if (c >= kGlyphs[i] && c <= kGlyphs[i + 1]) return true;
  return false;
}

ImVec4 Rgba(float r, float g, float b, float a = 1.0f) { return ImVec4(r, g, b, a); }

struct PresentRow {
  Colour model;
  ImVec4 shown;
};

}  // namespace

ImVec4 UiTheme::Cream() { return Rgba(0.97f, 0.94f, 0.84f); }
ImVec4 UiTheme::Gold() { return Rgba(1.0f, 0.83f, 0.42f); }
ImVec4 UiTheme::BallRed() { return Rgba(0.78f, 0.13f, 0.12f); }
ImVec4 UiTheme::Outfield() { return Rgba(0.05f, 0.27f, 0.14f); }
ImVec4 UiTheme::OutfieldLight() { return Rgba(0.07f, 0.32f, 0.17f); }
ImVec4 UiTheme::Card() { return Rgba(0.04f, 0.20f, 0.11f, 1.0f); }  // opaque: a card over a card hides it
ImVec4 UiTheme::Strip() { return Rgba(0.0f, 0.06f, 0.03f, 0.62f); }

const UiTheme::RoleColours& UiTheme::Role(fc::Role role) {
  static const RoleColours plain{Rgba(0.15f, 0.42f, 0.22f), Rgba(0.19f, 0.50f, 0.27f), Rgba(0.11f, 0.33f, 0.17f),
                                 Cream(), Rgba(0.97f, 0.94f, 0.84f, 0.25f)};
  static const RoleColours primary{BallRed(), Rgba(0.88f, 0.20f, 0.16f), Rgba(0.62f, 0.09f, 0.08f), Cream(),
                                   Rgba(1.0f, 0.75f, 0.6f, 0.55f)};
  static const RoleColours danger{Rgba(0.36f, 0.07f, 0.06f), Rgba(0.46f, 0.10f, 0.08f), Rgba(0.28f, 0.05f, 0.04f),
                                  Rgba(1.0f, 0.78f, 0.72f), Rgba(0.9f, 0.3f, 0.25f, 0.8f)};
  static const RoleColours ghost{Rgba(0.0f, 0.0f, 0.0f, 0.0f), Rgba(0.97f, 0.94f, 0.84f, 0.10f),
                                 Rgba(0.97f, 0.94f, 0.84f, 0.18f), Cream(), Rgba(0.97f, 0.94f, 0.84f, 0.6f)};
  if (role == fc::Role::Primary) return primary;
  if (role == fc::Role::Danger) return danger;
  if (role == fc::Role::Ghost) return ghost;
  return plain;
}

ImVec4 UiTheme::Present(const Colour& c) {
  static const PresentRow rows[] = {
      {Colour::White(), Cream()},
      {Colour::Red(), Rgba(1.0f, 0.45f, 0.38f)},
      {Colour::Green(), Rgba(0.56f, 0.96f, 0.46f)},
      {Colour::Blue(), Rgba(0.56f, 0.72f, 1.0f)},
      {Colour::Yellow(), Rgba(1.0f, 0.88f, 0.32f)},
  };
  for (const PresentRow& r : rows)
    if (r.model == c) return r.shown;
  return Rgba(c.r, c.g, c.b, c.a);
}

void UiTheme::Cover(const std::string& utf8) {
  const char* p = utf8.c_str();
  const char* end = p + utf8.size();
  while (p < end) {
    // The usual case, plain ASCII, eight bytes at a time: nothing to decode.
    std::uint64_t eight = 0;
    if (end - p >= 8 && (std::memcpy(&eight, p, 8), (eight & 0x8080808080808080ull) == 0)) {
      p += 8;
      continue;
    }
    if (static_cast<unsigned char>(*p) < 0x80) {
      ++p;
      continue;
    }
    unsigned int c = 0;
    const int n = ImTextCharFromUtf8(&c, p, end);
    p += n > 0 ? n : 1;
    // The atlas holds the basic plane (ImWchar is 16 bits in this build).
    if (c == 0 || c > 0xFFFF || InBase(static_cast<ImWchar>(c))) continue;
    if (wanted_.insert(static_cast<ImWchar>(c)).second) coverChanged_ = true;
  }
}

std::string UiTheme::FindFont(const char* file) const {
  std::vector<std::string> folders = fontFolders;
  folders.emplace_back(kSystemFonts);
  folders.emplace_back(kFallbackFonts);
  for (const std::string& folder : folders) {
    const std::string path = folder + "/" + file;
    if (std::ifstream(path).good()) return path;
  }
  return {};
}

UiTheme::~UiTheme() { Settle(); }

void UiTheme::Settle() {
  if (ahead_.valid()) ahead_.get();
}

void UiTheme::PrepareAhead(float uiScale, float pixelRatio) {
  Settle();
  if (!atlas_) atlas_ = std::make_unique<ImFontAtlas>();
  scale_ = std::round(uiScale * 8.0f) / 8.0f;
  pixelRatio_ = pixelRatio;
  coverChanged_ = false;
  unsent_ = true;
  ahead_ = std::async(std::launch::async, [this] { MakeFonts(*atlas_); });
}

ImFontAtlas* UiTheme::atlas() {
  Settle();
  return atlas_.get();
}

void UiTheme::Forget() {
  Settle();
  std::fill(std::begin(fonts_), std::end(fonts_), nullptr);
  scale_ = pixelRatio_ = 0.0f;
  dejaVu_ = unsent_ = coverChanged_ = false;
  wanted_.clear();
  ranges_.clear();
  atlas_.reset();
  fontFolders.clear();
}

void UiTheme::Prepare(float uiScale, float pixelRatio) {
  Settle();
  // Steps of an eighth, so a window dragged wider does not rebuild the
  // fonts on every frame.
  const float scale = std::round(uiScale * 8.0f) / 8.0f;
  if (scale == scale_ && pixelRatio == pixelRatio_ && fonts_[0] && !coverChanged_) {
    if (unsent_) Send();
    return;
  }
  scale_ = scale;
  pixelRatio_ = pixelRatio;
  coverChanged_ = false;
  MakeFonts(*ImGui::GetIO().Fonts);
  Send();
}

void UiTheme::MakeFonts(ImFontAtlas& atlas) {
  const float scale = scale_, pixelRatio = pixelRatio_;
  // The base set and every character the texts asked for, as ranges of one.
  ranges_.assign(std::begin(kGlyphs), std::end(kGlyphs) - 1);
  for (ImWchar c : wanted_) ranges_.insert(ranges_.end(), {c, c});
  ranges_.push_back(0);

  atlas.Clear();
  const std::string regular = FindFont("DejaVuSans.ttf");
  const std::string bold = FindFont("DejaVuSans-Bold.ttf");
  dejaVu_ = !regular.empty();
  // Per character, the first font of the row that has it wins.
  const std::string regularRow[] = {regular, FindFont("FreeSans.ttf"), FindFont("FreeSerif.ttf")};
  const std::string boldRow[] = {bold, regular, FindFont("FreeSansBold.ttf"), FindFont("FreeSans.ttf"),
                                 FindFont("FreeSerif.ttf")};
  // The characters asked for, but the control characters, which no font
  // draws. A font of a row that has none of those the fonts before it lack
  // would add nothing to the atlas, so it is not added (and the fallbacks,
  // megabytes, are read only when asked about a character).
  std::vector<unsigned int> asked;
  for (std::size_t r = 0; r + 1 < ranges_.size(); r += 2)
    for (unsigned int c = ranges_[r]; c <= ranges_[r + 1]; ++c)
      if (c >= 0x20 && (c < 0x7F || c > 0x9F)) asked.push_back(c);
  for (int i = 0; i < 4; ++i) {
    const float pixels = kFontRows[i].size * scale * pixelRatio;
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 1;
    // The font data stays the theme's: read once for the run, not again
    // at each rebuild.
    config.FontDataOwnedByAtlas = false;
    fonts_[i] = nullptr;
    std::vector<unsigned int> missing = asked;
    auto add = [&](const std::string& file) {
      if (file.empty() || missing.empty()) return;
      std::vector<unsigned int> left;
      for (unsigned int c : missing)
        if (!fontFiles_.Has(file, c)) left.push_back(c);
      std::vector<unsigned char>* bytes = fontFiles_.Bytes(file);
      if (!bytes || left.size() == missing.size()) return;
      missing = std::move(left);
      ImFontConfig c = config;
      c.MergeMode = fonts_[i] != nullptr;
      ImFont* f = atlas.AddFontFromMemoryTTF(bytes->data(), static_cast<int>(bytes->size()), pixels, &c,
                                             ranges_.data());
      if (!fonts_[i]) fonts_[i] = f;
    };
    if (kFontRows[i].bold)
      for (const std::string& file : boldRow) add(file);
    else
      for (const std::string& file : regularRow) add(file);
    if (!fonts_[i]) {
      config.SizePixels = pixels;
      fonts_[i] = atlas.AddFontDefault(&config);
    }
  }
  atlas.Build();
  // The texture's pixels as the GL backend takes them, made here too.
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
}

void UiTheme::Send() {
  unsent_ = false;
  ImGuiIO& io = ImGui::GetIO();
  io.FontDefault = fonts_[static_cast<int>(Font::Normal)];
  // Glyphs are drawn at the screen's real pixel size and shown at window size.
  io.FontGlobalScale = 1.0f / pixelRatio_;
  // The GL backend makes the first texture with its first frame; one made
  // before is made again there.
  if (io.BackendRendererUserData && io.Fonts->TexID) {
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
  }
  ApplyStyle();
}

void UiTheme::ApplyStyle() {
  ImGuiStyle style;
  const float s = scale_;
  style.WindowPadding = ImVec2(18 * s, 16 * s);
  style.FramePadding = ImVec2(14 * s, 11 * s);
  style.ItemSpacing = ImVec2(10 * s, 10 * s);
  style.ItemInnerSpacing = ImVec2(8 * s, 6 * s);
  style.CellPadding = ImVec2(5 * s, 4 * s);
  style.ScrollbarSize = 10 * s;
  style.GrabMinSize = 30 * s;
  style.WindowRounding = 18 * s;
  style.ChildRounding = 14 * s;
  style.FrameRounding = 14 * s;
  style.PopupRounding = 12 * s;
  style.ScrollbarRounding = 8 * s;
  style.GrabRounding = 14 * s;
  style.WindowBorderSize = 1.5f;
  style.FrameBorderSize = 0.0f;
  style.PopupBorderSize = 1.5f;
  style.WindowTitleAlign = ImVec2(0.5f, 0.5f);
  style.DisabledAlpha = 0.45f;
  style.TouchExtraPadding = ImVec2(2 * s, 2 * s);

  ImVec4* c = style.Colors;
  c[ImGuiCol_Text] = Cream();
  c[ImGuiCol_TextDisabled] = Rgba(0.62f, 0.66f, 0.56f);
  c[ImGuiCol_WindowBg] = Card();
  c[ImGuiCol_ChildBg] = Rgba(0, 0, 0, 0);
  c[ImGuiCol_PopupBg] = Rgba(0.05f, 0.19f, 0.10f, 0.99f);
  c[ImGuiCol_Border] = Rgba(0.97f, 0.94f, 0.84f, 0.30f);
  c[ImGuiCol_BorderShadow] = Rgba(0, 0, 0, 0);
  c[ImGuiCol_FrameBg] = Rgba(0.01f, 0.10f, 0.05f, 0.92f);
  c[ImGuiCol_FrameBgHovered] = Rgba(0.03f, 0.16f, 0.08f, 0.95f);
  c[ImGuiCol_FrameBgActive] = Rgba(0.05f, 0.20f, 0.10f, 1.0f);
  c[ImGuiCol_Button] = Role(fc::Role::Plain).button;
  c[ImGuiCol_ButtonHovered] = Role(fc::Role::Plain).hovered;
  c[ImGuiCol_ButtonActive] = Role(fc::Role::Plain).active;
  c[ImGuiCol_Header] = Rgba(0.78f, 0.13f, 0.12f, 0.65f);
  c[ImGuiCol_HeaderHovered] = Rgba(0.85f, 0.22f, 0.18f, 0.55f);
  c[ImGuiCol_HeaderActive] = Rgba(0.78f, 0.13f, 0.12f, 0.85f);
  c[ImGuiCol_SliderGrab] = BallRed();
  c[ImGuiCol_SliderGrabActive] = Rgba(0.92f, 0.25f, 0.2f);
  c[ImGuiCol_CheckMark] = Gold();
  c[ImGuiCol_PlotHistogram] = Gold();
  c[ImGuiCol_ScrollbarBg] = Rgba(0, 0, 0, 0);
  c[ImGuiCol_ScrollbarGrab] = Rgba(0.97f, 0.94f, 0.84f, 0.4f);
  c[ImGuiCol_ScrollbarGrabHovered] = Rgba(0.97f, 0.94f, 0.84f, 0.55f);
  c[ImGuiCol_ScrollbarGrabActive] = Rgba(0.97f, 0.94f, 0.84f, 0.7f);
  c[ImGuiCol_Separator] = Rgba(0.97f, 0.94f, 0.84f, 0.2f);
  c[ImGuiCol_TableRowBg] = Rgba(0, 0, 0, 0);
  c[ImGuiCol_TableRowBgAlt] = Rgba(1, 1, 1, 0.04f);
  c[ImGuiCol_TableBorderLight] = Rgba(0.97f, 0.94f, 0.84f, 0.12f);
  c[ImGuiCol_TableBorderStrong] = Rgba(0.97f, 0.94f, 0.84f, 0.2f);
  c[ImGuiCol_TextSelectedBg] = Rgba(0.78f, 0.13f, 0.12f, 0.5f);
  c[ImGuiCol_NavHighlight] = Gold();
  c[ImGuiCol_ModalWindowDimBg] = Rgba(0, 0, 0, 0.55f);
  ImGui::GetStyle() = style;
}

}  // namespace fc
