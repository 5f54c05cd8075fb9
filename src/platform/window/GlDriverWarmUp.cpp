#include "platform/window/GlDriverWarmUp.h"

#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string>

namespace fc {

namespace {

/// The folder of the loaded library `handle`, or empty.
std::string FolderOf(void* handle) {
  link_map* map = nullptr;
  if (!handle || dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name) return {};
  const std::string path = map->l_name;
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

GlDriverWarmUp::~GlDriverWarmUp() {
  Finish();
  for (void* h : handles_) dlclose(h);
}

void GlDriverWarmUp::Start() {
  if (started_) return;
  started_ = true;
  thread_ = std::thread([this] {
    // What SDL opens for a GL window on X11 and Wayland, then what Mesa's
    // GLX opens under it: its DRI driver, from the folder Mesa looks in
    // (every Mesa driver of a distribution is one file under several
    // names, so any of them does; the software one is always there).
    std::vector<void*> loaded;
    auto open = [&loaded](const std::string& file) {
      void* h = dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL);
      if (h) loaded.push_back(h);
      return h;
    };
    open("libGL.so.1");
    void* mesa = open("libGLX_mesa.so.0");
    const char* asked = std::getenv("LIBGL_DRIVERS_PATH");
    std::string folder = asked && *asked ? std::string(asked) : FolderOf(mesa) + "/dri";
    if (const std::size_t colon = folder.find(':'); colon != std::string::npos) folder.resize(colon);
    if (!folder.empty() && folder != "/dri") open(folder + "/swrast_dri.so");
    handles_ = std::move(loaded);
  });
}

void GlDriverWarmUp::Finish() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace fc
