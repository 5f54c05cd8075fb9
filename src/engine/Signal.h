#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fc {

/// A list of handlers raised together: the notifications of the ad SDK and
/// the events a scene connects to game operations.
///
///   Signal<const AdError&> failed;
///   auto token = failed.Subscribe([](const AdError& e) { ... });
///   failed.Raise(error);
///   failed.Unsubscribe(token);
///
/// A handler may subscribe or unsubscribe handlers (itself too) while the
/// signal is being raised: a raise calls the handlers that were subscribed
/// when it began and are still subscribed when their turn comes.
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Handler handler) {
    const Token t = ++lastToken_;
    entries_.push_back({t, std::move(handler)});
    return t;
  }
  /// Removes one handler; an unknown or spent token does nothing.
  void Unsubscribe(Token token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->token == token) {
        entries_.erase(it);
        return;
      }
  }
  void Clear() { entries_.clear(); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Raise(Args... args) const {
    std::vector<Token> order;
    order.reserve(entries_.size());
    for (const Entry& e : entries_) order.push_back(e.token);
    for (Token t : order)
      for (const Entry& e : entries_)
        if (e.token == t) {
          Handler h = e.handler;  // the handler may unsubscribe itself
          h(args...);
          break;
        }
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
  };
  std::vector<Entry> entries_;
  Token lastToken_ = 0;
};

}  // namespace fc
