/*
 * Passes wiring and listing on to each enlisted member in declaration order, and checks that a
 * looked-up widget has the declared kind.
 */
#include "engine/ScreenDecl.h"

#include <cstdio>
#include <cstdlib>

namespace fc {

void ScreenDecl::Wire(UiModel& ui) {
  for (WidgetMember* m : members_) m->Wire(ui);
}

void ScreenDecl::Enumerate(std::vector<WidgetEntry>& out) const {
  for (const WidgetMember* m : members_) m->Enumerate(out);
}

Widget& WidgetMember::Resolve(UiModel& ui, const std::string& id, WidgetKind kind) {
  Widget& w = ui.Get(id);
  // A mismatch aborts before the caller gets the reference.
  if (w.kind() != kind) {
    std::fprintf(stderr, "UiModel: widget '%s' is a %s, declared a %s\n", id.c_str(), WidgetKindName(w.kind()),
                 WidgetKindName(kind));
    std::abort();
  }
  return w;
}

}  // namespace fc
