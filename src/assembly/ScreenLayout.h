#pragma once

#include <string>
#include <vector>

namespace fc {

class UiModel;

/// Creates every screen, panel and widget the screens declare
/// (screens/ScreenWidgets.h) with its layout hints and static captions.
/// `helpPages` are the sixteen help texts. Controls are created unbound;
/// `ControlBindings` binds them.
void BuildScreens(UiModel& ui, const std::vector<std::string>& helpPages);

}  // namespace fc
