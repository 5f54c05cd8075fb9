#pragma once

#include <string>

namespace fc {

/// The bracketed tag that begins the log lines of the ad code.
inline constexpr const char* kAdsLogTag = "[HouseAds]";

/// What an ad notification reports. The numbers are the SDK's own codes.
enum class AdEvent : int {
  Error = -1,
  Opened = 1001,
  Closed = 1002,
  Reward = 2001,
};

/// The event's name as the SDK's notifications spell it ("Opened"); a code
/// the SDK does not know reads "Unknown".
inline const char* AdEventName(AdEvent event) {
  struct Row {
    AdEvent event;
    const char* name;
  };
  static constexpr Row kNames[] = {
      {AdEvent::Error, "Error"}, {AdEvent::Opened, "Opened"}, {AdEvent::Closed, "Closed"}, {AdEvent::Reward, "Reward"}};
  for (const Row& r : kNames)
    if (r.event == event) return r.name;
  return "Unknown";
}

/// An error of the SDK; `message` is empty when a notification carries none.
struct AdError {
  int code = 0;
  std::string message;
  const std::string& text() const { return message; }
};

/// Error codes of the house SDK.
namespace aderror {
inline constexpr int NoFill = 1;          ///< nothing to show for this request
inline constexpr int NotLoaded = 2;       ///< shown before an ad was loaded
inline constexpr int NotInitialised = 3;  ///< asked before `Initialize` finished
inline constexpr int AdsOff = 4;          ///< the player turned ads off
}  // namespace aderror

/// Sizes of a banner view.
enum class AdSize {
  Standard,         ///< 320 × 50
  Large,            ///< 320 × 100
  Smart,            ///< the screen's width × 50
  Adaptive,         ///< the screen's width × a height that suits it
  MediumRectangle,  ///< 300 × 250
};

/// The SDK's alignment flags; a banner's alignment is one horizontal flag OR
/// one vertical flag (bottom, centred: 34).
namespace AdAlign {
inline constexpr int Left = 1;
inline constexpr int HorizontalCenter = 2;
inline constexpr int Right = 4;
inline constexpr int Top = 8;
inline constexpr int VerticalCenter = 16;
inline constexpr int Bottom = 32;
}  // namespace AdAlign

}  // namespace fc
