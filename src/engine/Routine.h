#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace fc {

class Scene;
struct HttpRequest;

/// A suspendable routine (a C++20 coroutine) run by the scene on the game
/// thread. It starts at once when handed to `Behaviour::StartRoutine` and
/// runs until its first wait; the scene resumes it when the wait is over.
///
///   Routine Share() { co_await FrameEnd{}; ... }
class Routine {
 public:
  struct promise_type {
    Scene* scene = nullptr;
    std::function<bool()> ready;  ///< resume once this holds (checked each frame)
    bool waitEndOfFrame = false;  ///< resume after the frame has been drawn

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  promise_type& promise() const { return h_.promise(); }
  void Resume() {
    if (h_ && !h_.done()) h_.resume();
  }

 private:
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Waits until the current frame has been drawn.
struct FrameEnd {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept { h.promise().waitEndOfFrame = true; }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of real time, whatever the time scale.
struct RealSeconds {
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0.0; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits `seconds` of scaled game time (a stopped game waits forever).
struct GameSeconds {
  double seconds;
  bool await_ready() const noexcept { return seconds <= 0.0; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

/// Waits until an HTTP request has completed (successfully or not). The
/// routine keeps the request alive (`auto request = http->Get(...)`); the
/// wait only points at it.
///
/// The wait holds a plain pointer on purpose: GCC 12 destroys a temporary
/// in a `co_await` expression twice, which for a shared_ptr member releases
/// the request early. A wait with nothing to destroy is safe there.
struct Response {
  explicit Response(const std::shared_ptr<HttpRequest>& r) : request(r.get()) {}
  const HttpRequest* request;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace fc
