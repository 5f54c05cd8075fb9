#include "platform/window/WindowPlatform.h"

#include <algorithm>
#include <cstdlib>

#include <SDL.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include "platform/window/CapMarks.h"
#include "platform/window/GlApi.h"
#include "platform/window/NoBusLaunch.h"
#include "platform/window/UiLayout.h"
#include "platform/window/WindowPlatformImpl.h"

#if defined(__SANITIZE_ADDRESS__)
#define FC_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FC_ASAN 1
#endif
#endif

#ifdef FC_ASAN
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#endif

namespace fc {

namespace {

/// In sanitizer builds the GL driver stays loaded to the end: SDL unloads it
/// with the window, and the leak checker can then no longer tell what the
/// driver kept from what the game lost.
void KeepGraphicsDriverLoaded() {
#ifdef FC_ASAN
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        const char* name = info->dlpi_name;
        if (name &&
            (std::strstr(name, "_dri.so") || std::strstr(name, "libGLX_mesa") || std::strstr(name, "libgallium")))
          dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

WindowPlatform::WindowPlatform() : impl_(std::make_unique<Impl>()) {}

WindowPlatform::~WindowPlatform() { Close(); }

bool WindowPlatform::isOpen() const { return impl_->window != nullptr; }

bool WindowPlatform::Open(const WindowOptions& options, Log* log, std::string* error) {
  Impl& m = *impl_;
  if (m.window) return true;
  m.log = log;
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + SDL_GetError();
    Close();
    return false;
  };
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Set before the helper below starts: the environment changes only while
  // no other thread reads it.
  NoBusLaunch noBusLaunch;
  // The GL driver loads on a helper thread meanwhile: the video system
  // talks to the display, and loads nothing.
  m.glWarmUp.Start();
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (error) *error = std::string("cannot start the video system: ") + SDL_GetError();
    m.glWarmUp.Finish();
    return false;
  }
  m.sdl = true;

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The table is drawn straight into the window when it is drawn at the
  // window's resolution without multisampling, with the window's depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  // A phone-shaped window that still fits a small desktop screen.
  int w = std::max(options.width, 160), h = std::max(options.height, 160);
  SDL_Rect usable;
  if (!options.fullscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    const float fit = std::min({1.0f, 0.92f * static_cast<float>(usable.w) / static_cast<float>(w),
                                0.92f * static_cast<float>(usable.h) / static_cast<float>(h)});
    w = static_cast<int>(static_cast<float>(w) * fit);
    h = static_cast<int>(static_cast<float>(h) * fit);
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const glm::ivec2 at = OnSomeDisplay(options.position, w, h);
  m.glWarmUp.Finish();
  noBusLaunch.Disarm();
  // The glyphs are rasterised on a worker while the window and the driver
  // start; a window that turns out of another size or pixel density makes
  // its fonts again at the first Prepare.
  if (!options.dataDir.empty()) m.theme.fontFolders = {options.dataDir + "/fonts"};
  m.theme.PrepareAhead(UiLayout::Scale(glm::vec2(static_cast<float>(w), static_cast<float>(h))), 1.0f);
  m.window = SDL_CreateWindow(options.title.c_str(), at.x, at.y, w, h, flags);
  m.fullscreen = options.fullscreen;
  m.windowed = SDL_Rect{at.x, at.y, w, h};
  if (!m.window) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(m.window, 240, 240);
  m.context = SDL_GL_CreateContext(m.window);
  if (!m.context) return fail("cannot get an OpenGL 3.3 context");
  SDL_GL_MakeCurrent(m.window, m.context);
  KeepGraphicsDriverLoaded();
  SDL_DisplayMode mode;
  if (SDL_GetWindowDisplayMode(m.window, &mode) == 0 && mode.refresh_rate >= 24) m.refreshHz = mode.refresh_rate;
  if (options.vsync) {
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);  // adaptive if offered
  } else {
    SDL_GL_SetSwapInterval(0);
  }
  {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (log)
      log->Write(std::string("Window: OpenGL ") + (version ? version : "?") + " on " + (renderer ? renderer : "?"));
    // A processor shading every pixel cannot afford the finer levels.
    m.quality.ChooseFor(renderer ? renderer : "");
    // Mesa's software renderer on X copies its picture out at the swap and
    // keeps it: the next frame starts from the last one.
    const char* driver = SDL_GetCurrentVideoDriver();
    m.keepsPicture = WindowQuality::IsSoftwareRenderer(renderer ? renderer : "") && driver &&
                     std::string(driver) == "x11";
  }

  IMGUI_CHECKVERSION();
  ImGui::CreateContext(m.theme.atlas());
  m.imgui = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the screens are laid out by the game, nothing to remember
  io.LogFilename = nullptr;
  if (!ImGui_ImplSDL2_InitForOpenGL(m.window, m.context)) return fail("cannot start the screens");
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;  // the pointer's shape is set on a change only
  m.cursor.Make();
  if (!ImGui_ImplOpenGL3_Init("#version 330 core")) return fail("cannot start the screens' renderer");

  m.gfx = std::make_unique<window_detail::Graphics>();
  std::string shaderError;
  if (!m.gfx->renderer.Init(&shaderError)) {
    if (error) *error = "cannot build the table's shaders: " + shaderError;
    Close();
    return false;
  }
  m.screen = std::make_unique<WindowScreen>(
      m.gfx->targets,
      // The frame view and the screens' drawing last until the next frame
      // begins to build its own.
      [&m] { m.gfx->renderer.Draw(m.frame, m.table, m.quality.settings()); },
      [] {
        if (ImDrawData* data = ImGui::GetDrawData()) ImGui_ImplOpenGL3_RenderDrawData(data);
      });
  m.painter = std::make_unique<ScreenPainter>(m.theme, m.gfx->images);
  m.input.SetHoldButtons([&m](glm::vec2 p) { return m.painter ? m.painter->HoldButtonAt(p) : std::string(); });
  const glm::vec2 size = windowSize();
  m.theme.Prepare(UiLayout::Scale(size), static_cast<float>(drawableSize().x) / std::max(size.x, 1.0f));
  if (log && !m.theme.usingDejaVu()) log->Write("Window: DejaVu Sans not found; using the built-in font");
  m.audioWanted = options.audio;
  m.devicesWaiting = true;
  if (!options.layoutOut.empty()) m.layout = std::make_unique<LayoutReport>(options.layoutOut);
  m.lastCounter = 0;
  m.closed = false;
  return true;
}

void WindowPlatform::Close() {
  Impl& m = *impl_;
  m.audio.CloseDevice();
  m.input.CloseGamepads();
  if (m.imgui) {
    if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
    if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    m.imgui = false;
  }
  m.cursor.Free();
  m.painter.reset();
  m.screen.reset();
  m.gfx.reset();
  m.theme.Forget();  // its atlas outlived the ImGui context that shared it
  if (m.context) SDL_GL_DeleteContext(m.context);
  m.context = nullptr;
  if (m.window) SDL_DestroyWindow(m.window);
  m.window = nullptr;
  if (m.sdl) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m.sdl = false;
  }
  m.drawn = false;
  m.devicesWaiting = false;
}

bool WindowPlatform::HaveDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
    if (const char* v = std::getenv(name); v && *v) return true;
  return false;
}

glm::vec2 WindowPlatform::windowSize() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

glm::ivec2 WindowPlatform::drawableSize() const {
  int w = 0, h = 0;
  if (impl_->window) SDL_GL_GetDrawableSize(impl_->window, &w, &h);
  return {w, h};
}

void WindowPlatform::BuildDrawLists(Scene& scene) {
  Impl& m = *impl_;
  if (!m.window) return;
  const glm::vec2 size = windowSize();
  const glm::ivec2 pixels = drawableSize();
  // The fonts grow to the characters the screens show (feeds, typed names).
  for (const auto& w : scene.ui().all()) {
    m.theme.Cover(w->text);
    m.theme.Cover(w->caption);
    for (const std::string& option : w->options) m.theme.Cover(option);
  }
  // The table's texts of the last frame: a new one is covered from its second frame.
  for (const Billboard& b : m.frame.texts) m.theme.Cover(b.text);
  m.theme.Prepare(UiLayout::Scale(size), static_cast<float>(pixels.x) / std::max(size.x, 1.0f));
  TableArea area;
  const UiLayout::Rect free = m.painter->tableArea();
  if (free.size.x > 0.0f && free.size.y > 0.0f && size.x > 0.0f && size.y > 0.0f) {
    area.min = free.min / size;
    area.max = (free.min + free.size) / size;
  }
  m.table.Build(scene, pixels.y > 0 ? static_cast<float>(pixels.x) / static_cast<float>(pixels.y) : 1.0f, area,
                m.frame);
  m.input.SetTable((area.min.x + area.max.x) * 0.5f * size.x, !m.frame.camera.steered);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  m.cursor.Show(ImGui::GetMouseCursor(), ImGui::GetIO().MouseDrawCursor);
  NavigationInputs();
  ImGui::NewFrame();
  CapMarks::Draw(*ImGui::GetBackgroundDrawList(), m.theme.font(UiTheme::Font::Huge), m.frame, size, m.theme.scale());
  m.billboards.Draw(*ImGui::GetBackgroundDrawList(), m.theme.font(UiTheme::Font::Huge), m.frame, size,
                    scene.clock().gameSeconds(), m.theme.scale());
  m.painter->Draw(scene.ui(), size, scene.clock().scale > 0.0f);
  DrawOverlay();
  ImGui::Render();
  if (m.layout) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(m.window, &x, &y);
    if (!m.layout->Write({x, y}, size, m.painter->tableArea(), m.painter->focused(), m.painter->placed()) && m.log &&
        !m.layoutFailed) {
      m.log->Write("Window: the layout file is not kept: " + m.layout->error());
      m.layoutFailed = true;
    }
  }
}

void WindowPlatform::Render(Scene& scene) {
  Impl& m = *impl_;
  if (!m.window) return;
  m.audio.Update(scene, scene.clock().realFrameSeconds());
  BuildDrawLists(scene);
  const glm::ivec2 pixels = drawableSize();
  // A frame that looks exactly as the last one (a still screen, a paused
  // match) is not drawn again: the window still shows it, and the software
  // renderer's shading is most of what a frame costs. When only the screens
  // changed, the table's last picture is used again.
  const bool covered = m.painter->coversWindow();
  const RenderSettings settings = m.quality.settings();
  // The screens' lists are gone over once a frame: the layer keeps what it
  // found for its `Prepare` below.
  const std::uint64_t look = m.gfx->layer.Part(*ImGui::GetDrawData(), pixels, m.quality.sceneScale());
  const std::uint64_t table = covered ? 0 : m.gfx->renderer.Look(m.frame, settings, m.quality.samples());
  if (m.drawn && covered == m.lastCovered && look == m.lastLook && table == m.lastTable && !m.mustDraw) {
    m.skipped = true;
    return;
  }
  m.skipped = false;
  const bool redraw = m.mustDraw;  // exposed or changed: the window's picture may be gone
  m.mustDraw = false;
  m.lastCovered = covered;
  m.lastLook = look;
  m.lastTable = table;
  if (m.gfx->targets.Ensure(pixels.x, pixels.y, m.quality.sceneScale(), m.quality.samples())) m.keptTable = 0;
  ImDrawData& screens = *ImGui::GetDrawData();
  const bool direct = m.gfx->targets.direct();
  if (!covered && direct && m.drawn && m.gfx->layer.Ready() && m.gfx->patcher.Ready()) {
    // Straight into the window: only what changed since the last frame.
    m.gfx->targets.BeginWindow(true);
    const bool screensChanged = m.gfx->layer.Prepare(screens, pixels);
    m.gfx->patcher.Draw(m.frame, m.table, m.gfx->renderer, settings, pixels, m.gfx->layer, screensChanged,
                        m.keepsPicture && !redraw);
    m.gfx->layer.Lay(&m.gfx->patcher.painted());
    m.gfx->targets.EndWindow();
    m.drawn = true;
    return;
  }
  m.gfx->patcher.Forget();  // the window's picture is made another way now
  // Behind a full screen (the menu, records, teams...) the table is not
  // seen: drawing it, or copying its picture, would only burn the processor
  // the software renderer shades it on (and its first copy costs a start-up
  // its shader's making).
  // Drawn straight into the window, the table is drawn whole here.
  if (!covered && (direct || table != m.keptTable)) {
    m.gfx->targets.BeginScene();
    m.gfx->renderer.Draw(m.frame, m.table, settings);
    m.keptTable = direct ? 0 : table;
  }
  m.gfx->targets.BeginWindow(!covered);
  // Over the table the screens come from their kept picture; a full screen
  // is drawn as it is (it covers the window, and changes as it is used).
  // So is the first frame after the window opens: making the kept picture
  // and laying it are two more programs the software renderer builds for
  // their first use, a tenth of the time to the first frame; the second
  // frame drawn makes them. (Laid from the picture, a translucent pixel
  // may come out one unit of a byte apart.)
  if (covered || !m.drawn)
    ImGui_ImplOpenGL3_RenderDrawData(&screens);
  else
    m.gfx->layer.Draw(screens, pixels);
  m.gfx->targets.EndWindow();
  m.drawn = true;
}

void WindowPlatform::Present() {
  Impl& m = *impl_;
  if (!m.window || !m.drawn || m.skipped) return;
  SDL_GL_SwapWindow(m.window);
  // The sound device and the gamepads open, and the sounds are made, once
  // the first frame is up, not before it. A pad plugged in before is seen
  // then: the subsystem's start lists it (and queues its arrival).
  if (m.devicesWaiting) {
    m.devicesWaiting = false;
    if (m.audioWanted) m.audio.OpenDevice(m.log);
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);  // no gamepads is fine
    m.input.OpenGamepads();
  }
  m.audio.StartMakingClips();
}

bool WindowPlatform::SaveScreenshot(const std::string& pngPath, std::string* error) {
  if (!impl_->screen) {
    if (error) *error = "the window is not open";
    return false;
  }
  return impl_->screen->SavePng(pngPath, error);
}

bool WindowPlatform::frameDrawn() const { return impl_->drawn && !impl_->skipped; }

void WindowPlatform::SetOverlay(std::vector<std::string> lines) { impl_->overlay = std::move(lines); }

void WindowPlatform::DrawOverlay() {
  Impl& m = *impl_;
  if (m.overlay.empty()) return;
  ImFont* font = m.theme.font(UiTheme::Font::Small);
  const float size = font->FontSize, pad = size * 0.4f;
  float width = 0.0f;
  for (const std::string& l : m.overlay) width = std::max(width, font->CalcTextSizeA(size, 1e9f, 0.0f, l.c_str()).x);
  ImDrawList& draw = *ImGui::GetForegroundDrawList();
  const ImVec2 at(pad, pad);
  draw.AddRectFilled(at, ImVec2(at.x + width + 2 * pad, at.y + size * static_cast<float>(m.overlay.size()) + 2 * pad),
                     IM_COL32(0, 0, 0, 170), pad);
  float y = at.y + pad;
  for (const std::string& l : m.overlay) {
    draw.AddText(font, size, ImVec2(at.x + pad, y), IM_COL32(255, 255, 255, 255), l.c_str());
    y += size;
  }
}

void WindowPlatform::OnBackground(std::function<void()> handler) { impl_->onBackground = std::move(handler); }
void WindowPlatform::OnForeground(std::function<void()> handler) { impl_->onForeground = std::move(handler); }

Screen& WindowPlatform::screen() { return *impl_->screen; }
Quality& WindowPlatform::quality() { return impl_->quality; }
AudioMixer& WindowPlatform::audio() { return impl_->audio; }
TableView& WindowPlatform::table() { return impl_->table; }

}  // namespace fc
