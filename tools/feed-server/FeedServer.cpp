/*
 * Serves two JSON documents and a folder of PNG pictures from memory over loopback HTTP. Start
 * binds the port, loads the files, registers a route for each and then runs the listen loop on its
 * own thread; Stop ends that loop and joins the thread. The order in Start is fixed by the
 * documents, whose placeholder is replaced by an address that includes the bound port.
 */
#include "FeedServer.h"

#include <httplib.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fc {

namespace {

bool ReadFile(const std::filesystem::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// The search resumes behind the inserted text, so a `to` that contains `from` cannot loop. `from`
// must not be empty, as it would match for ever.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// httplib reads a route as a regular expression, so "/teams.json" becomes "/teams\.json"; a bare
// dot would also match "/teamsXjson". Letters and digits stay bare because a backslash can give
// them a special meaning.
std::string EscapeForPattern(const std::string& path) {
  std::string out;
  for (char c : path) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '/' && c != '_' && c != '-') out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

FeedServer::FeedServer(std::string documentsDir, std::string picturesDir)
    : documentsDir_(std::move(documentsDir)),
      picturesDir_(std::move(picturesDir)),
      server_(std::make_unique<httplib::Server>()) {}

// Destroying a thread that is still joinable would terminate the program, so the loop is stopped
// and joined first.
FeedServer::~FeedServer() { Stop(); }

// Needs port_ set, since base() goes into the bodies. A missing document fails the load, while a
// picture that cannot be opened is just left out.
bool FeedServer::Load(std::map<std::string, File>& files, std::string* error) const {
  namespace fs = std::filesystem;
  for (const char* name : {"teams.json", "index.json"}) {
    File f{"", "application/json"};
    if (!ReadFile(fs::path(documentsDir_) / name, f.body)) {
      *error = "cannot read " + (fs::path(documentsDir_) / name).string();
      return false;
    }
    ReplaceAll(f.body, kBasePlaceholder, base());
    files["/" + std::string(name)] = std::move(f);
  }
  std::error_code ec;
  // With `ec` a missing folder does not throw here: the loop runs zero times and the check below
  // reports it. The extension test is case-sensitive, so "A.PNG" is passed over.
  for (const auto& entry : fs::directory_iterator(picturesDir_, ec)) {
    if (entry.path().extension() != ".png") continue;
    File f{"", "image/png"};
    if (ReadFile(entry.path(), f.body)) files["/pictures/" + entry.path().filename().string()] = std::move(f);
  }
  if (ec) {
    *error = "cannot read the pictures in " + picturesDir_ + " (" + ec.message() + ")";
    return false;
  }
  return true;
}

bool FeedServer::Start(int port, std::string* error) {
  if (port == 0) {
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ <= 0) {
      *error = "cannot listen on 127.0.0.1";
      return false;
    }
  } else {
    if (!server_->bind_to_port("127.0.0.1", port)) {
      *error = "cannot listen on 127.0.0.1:" + std::to_string(port) + " (is it taken?)";
      return false;
    }
    port_ = port;
  }
  std::map<std::string, File> files;
  if (!Load(files, error)) return false;
  // Each handler keeps its own copy of body and type, because the map ends with Start. Later edits
  // on disk therefore do not show until a new server loads them.
  for (auto& [path, file] : files) {
    server_->Get(EscapeForPattern(path),
                 [body = file.body, type = file.type](const httplib::Request&, httplib::Response& res) {
                   res.set_content(body, type.c_str());
                 });
  }
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // A stop that came before the loop started would be missed and leave the
  // thread serving for ever: return only once it serves.
  for (int i = 0; i < 5000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// The flag goes up before the join, which waits for running handlers: one that polls stopping()
// can then return. A second call finds no joinable thread and does nothing more.
void FeedServer::Stop() {
  stopping_ = true;
  if (thread_.joinable()) {
    server_->stop();
    thread_.join();
  }
}

}  // namespace fc
