#pragma once

namespace fc {

struct ScreenWidgets;
namespace layout {
class LayoutBuilder;
}

/// Lays out the past innings screen and its button on the records (after
/// the records screen is laid out).
void BuildInningsScreen(layout::LayoutBuilder& l, ScreenWidgets& s);

}  // namespace fc
