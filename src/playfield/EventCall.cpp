/*
 * Shows an event's call as a 3D text object that removes itself. The kind selects a row in a fixed
 * table, the row gives the words, and its value mark is looked up in the palette for the colour.
 */
#include "playfield/EventCall.h"

#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Text3D.h"
#include "engine/ValuePalette.h"
#include "playfield/FloatingText.h"

namespace fc {

namespace {

// Dot and Bumper share their words but not their mark: a bumper's colour is looked up under B, a
// dot's under 0.
constexpr EventCall::Row kCalls[] = {
    {EventCall::Kind::One, "1 RUN", "1"},
    {EventCall::Kind::Two, "2 RUNS", "2"},
    {EventCall::Kind::Four, "FOUR!", "4"},
    {EventCall::Kind::Six, "SIX!", "6"},
    {EventCall::Kind::Dot, "Dot ball", "0"},
    {EventCall::Kind::Bumper, "Dot ball", "B"},
    {EventCall::Kind::Wide, "Wide", "Wd"},
    {EventCall::Kind::Bowled, "OUT \xE2\x80\x94 Bowled", "Out"},
    {EventCall::Kind::Caught, "OUT \xE2\x80\x94 Caught", "C"},
    {EventCall::Kind::Dropped, "Dropped", "Drop"},
    {EventCall::Kind::DeadBall, "Dead ball", "0"},
};

}  // namespace

const EventCall::Row* EventCall::Of(Kind kind) {
  for (const Row& row : kCalls)
    if (row.kind == kind) return &row;
  return nullptr;
}

Colour EventCall::ColourOf(Kind kind) {
  const Row* row = Of(kind);
  const ValuePalette::Row* value = row ? ValuePalette::Find(row->value) : nullptr;
  // White covers both a kind without a row and a mark the palette does not hold.
  return value ? value->colour : Colour::White();
}

void EventCall::Show(Scene& scene, Kind kind, glm::vec3 at) {
  const Row* row = Of(kind);
  if (!row) return;
  SceneObject& call = scene.CreateObject("Call", "Call");
  call.position = at;
  auto& text = call.Attach<Text3D>();
  text.text = std::string(row->text);
  text.colour = ColourOf(kind);
  text.call = true;
  // Replaces the 3 second default that FloatingText reads in its OnFirstFrame when it starts the
  // removal timer.
  call.Attach<FloatingText>().DestroyTime = kSeconds;
}

}  // namespace fc
