#include "engine/Routine.h"

#include "engine/Scene.h"
#include "engine/Services.h"

namespace fc {

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  Scene* s = h.promise().scene;
  double until = s->time().realTime() + seconds;
  h.promise().ready = [s, until] { return s->time().realTime() >= until; };
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  Scene* s = h.promise().scene;
  double until = s->time().time() + seconds;
  h.promise().ready = [s, until] { return s->time().time() >= until; };
}

bool WaitForRequest::await_ready() const noexcept { return !request || request->done; }

void WaitForRequest::await_suspend(Routine::Handle h) const {
  auto req = request;
  h.promise().ready = [req] { return req->done; };
}

}  // namespace fc
