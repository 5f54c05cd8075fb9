#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/LogLine.h"
#include "engine/PrefsStore.h"
#include "engine/Ui.h"

namespace fc {

/// The device log: one line a call. Every line is made safe in one place,
/// here, whatever the back-end (`LogLine::Clean`: control characters
/// escaped, credentials masked), so no text from outside forges a line,
/// drives the terminal or leaves a password behind.
class Log {
 public:
  virtual ~Log() = default;
  void Write(const std::string& line) { Put(LogLine::Clean(line)); }
  /// True the first time `topic` is asked about: a fault met at every frame
  /// or contact is said once a run, not once each time.
  bool FirstTime(const std::string& topic) { return said_.insert(topic).second; }

 protected:
  /// The back-end's writing of one line, already made safe.
  virtual void Put(const std::string& line) = 0;

 private:
  std::set<std::string> said_;
};

/// One HTTP GET in flight. The back-end completes it between frames.
struct HttpRequest {
  std::string url;
  bool wantImage = false;
  bool done = false;
  bool networkError = false;  ///< no connection, refused, broken transfer, bad address
  long status = 0;
  std::string body;
  std::shared_ptr<Image> image;  ///< decoded when `wantImage` and the body is a picture
  std::string error;             ///< what went wrong, for the log
};

/// Non-blocking HTTP: `Get` starts a request; `Poll` (once a frame, by the
/// scene) advances every request in flight. A request never completes
/// inside `Get`, not even one refused at once: its caller always runs on
/// until its first wait before the completion is seen.
class Http {
 public:
  virtual ~Http() = default;
  virtual std::shared_ptr<HttpRequest> Get(const std::string& url, bool wantImage = false) = 0;
  virtual void Poll() = 0;
  /// Requests started and not yet completed.
  virtual std::size_t inFlight() const = 0;
};

/// Opens an outward link (web page, store page, mail link) without a shell.
class Links {
 public:
  virtual ~Links() = default;
  virtual void Open(const std::string& url) = 0;
};

/// The share sheet.
class Share {
 public:
  virtual ~Share() = default;
  virtual void ShareFile(const std::string& path, const std::string& subject, const std::string& text) = 0;
};

/// Captures the drawn screen.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// Copies the screen into `rgb` (width * height * 3 bytes, top row first).
  virtual bool Capture(std::vector<std::uint8_t>& rgb) = 0;
};

/// Writes pictures to files.
class ImageWriter {
 public:
  virtual ~ImageWriter() = default;
  /// Writes `rgb` (width * height * 3 bytes, top row first) as a PNG file,
  /// replacing a file of that name, and makes its folder when missing.
  /// False, with the reason in `error`, when it cannot.
  virtual bool WritePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb,
                        std::string* error) = 0;
};

/// Graphics quality levels.
class Quality {
 public:
  virtual ~Quality() = default;
  virtual std::vector<std::string> names() const = 0;
  virtual int level() const = 0;
  virtual void SetLevel(int index, bool applyExpensiveChanges) = 0;
  /// Why the level in force at start was chosen, when the graphics chose
  /// it (a software renderer); empty otherwise. The settings screen says it.
  virtual std::string startNote() const { return {}; }
};

/// The application itself.
class App {
 public:
  virtual ~App() = default;
  virtual void Quit() = 0;
  virtual std::string cacheFolder() const = 0;
  virtual bool quitRequested() const = 0;

  // Replays in the window. A replay plays in a scene of its own, on a store
  // in memory, so the game behind it and the player's records stay as they
  // were; the program makes the scene after the frame that asked for it.
  /// Plays the innings of `replay` (an InningsReplay's JSON) from the next frame on.
  virtual void PlayReplay(const std::string& replay) { (void)replay; }
  /// Leaves the replay for the game behind it, after this frame.
  virtual void EndReplay() {}
  /// Sets the pace of the replay: 1 (as played) or 4 (four times as fast).
  virtual void SetReplaySpeed(int speed) { (void)speed; }
};

class AdsSdk;       // engine/AdsSdk.h
class CardPainter;  // engine/ShareCard.h

/// The services a scene offers its behaviours. The program (or a test
/// fixture) owns the back-ends; the scene borrows them.
struct Services {
  PrefsStore* prefs = nullptr;
  Log* log = nullptr;
  Http* http = nullptr;
  Links* links = nullptr;
  Share* share = nullptr;
  Screen* screen = nullptr;
  Quality* quality = nullptr;
  App* app = nullptr;
  AdsSdk* ads = nullptr;
  ImageWriter* images = nullptr;
  CardPainter* cards = nullptr;
};

}  // namespace fc
