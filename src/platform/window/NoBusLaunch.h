#pragma once

#include <string>

namespace fc {

/// Keeps SDL's video start from launching a session bus. With no session
/// bus named (`DBUS_SESSION_BUS_ADDRESS` not set) and none at
/// `$XDG_RUNTIME_DIR/bus`, the bus library SDL starts with asks the X
/// display to launch one: a fork and exec of `dbus-launch` on every start,
/// tens of milliseconds before the first frame, for a bus that no screen
/// saver or input method of the session listens on. While this object is
/// armed the address names no bus, so the library gives up at once; the
/// environment is put back as it was by `Disarm` (or at the end of scope).
///
/// The environment is shared by every thread: arm and disarm only while no
/// other thread of the process may read it.
class NoBusLaunch {
 public:
  /// `runtimeBus` is the socket a session bus would have without an address
  /// (empty: `$XDG_RUNTIME_DIR/bus`).
  explicit NoBusLaunch(std::string runtimeBus = {});
  ~NoBusLaunch();
  NoBusLaunch(const NoBusLaunch&) = delete;
  NoBusLaunch& operator=(const NoBusLaunch&) = delete;

  /// Whether the address was set by this object (a session bus was named
  /// or found, and nothing was changed, otherwise).
  bool armed() const { return armed_; }
  /// Puts the environment back; once.
  void Disarm();

  /// The address that names no bus.
  static constexpr const char* kNoBus = "disabled:";

 private:
  bool armed_ = false;
};

}  // namespace fc
