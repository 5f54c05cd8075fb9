#pragma once

struct ImDrawList;
struct ImVec2;

namespace fc {

/// The small "loading" mark on a widget whose download is in flight: a
/// turning arc and the word "loading" on a dark pill, `height` tall, its
/// right edge at `right.x` and centred on `right.y`. Needs an ImGui frame.
void DrawLoadingMark(ImDrawList& dl, const ImVec2& right, float height);

}  // namespace fc
