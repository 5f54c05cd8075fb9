/*
 * Gives each wait the condition that lets its routine go on: a deadline fixed when it suspends, or
 * the request's done flag.
 */
#include "engine/Routine.h"

#include "engine/Scene.h"
#include "engine/Services.h"

namespace fc {

void RealSeconds::await_suspend(Routine::Handle h) const {
  Scene* s = h.promise().scene;
  double until = s->clock().realSeconds() + seconds;
  h.promise().ready = [s, until] { return s->clock().realSeconds() >= until; };
}

void GameSeconds::await_suspend(Routine::Handle h) const {
  Scene* s = h.promise().scene;
  double until = s->clock().gameSeconds() + seconds;
  h.promise().ready = [s, until] { return s->clock().gameSeconds() >= until; };
}

// A null request counts as finished, so await_suspend is reached only with a pointer to read.
bool Response::await_ready() const noexcept { return !request || request->done; }

void Response::await_suspend(Routine::Handle h) const {
  const HttpRequest* req = request;
  h.promise().ready = [req] { return req->done; };
}

}  // namespace fc
