#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "online/FeedList.h"

namespace fc {

class Widget;
struct Data;

/// The downloaded-team list of the team editor: fetches the team data feed
/// when the scene starts, fills the list with "Select Team" and the eight
/// team names, and copies a chosen team's name and eleven batsmen into the
/// editor's fields. It stores nothing: the editor's Save does.
///
/// Every choice of a team fetches the feed again and applies, when that
/// download completes, the list's choice at that moment. A network failure
/// changes nothing on the screen (the HTTP back-end logs it); a body that
/// is not a JSON object changes nothing and writes one log line.
/// The scene sets `list` and `jsonURL`.
class DataLink : public Behaviour {
 public:
  static constexpr const char* kSelectTeam = "Select Team";

  /// The last created list (set in OnCreated; nothing else reads it).
  static inline DataLink* instance = nullptr;
  /// Part of the feed's published contract; no operation uses it.
  static inline std::string editTeam;
  static void ResetClassState() {
    instance = nullptr;
    editTeam.clear();
  }

  /// The feed's address, a setting.
  std::string jsonURL;
  /// The list widget on this object.
  Widget* list = nullptr;

  void OnCreated() override { instance = this; }
  void OnFirstFrame() override;

  /// Downloads the feed at `address` and applies it (one download; several
  /// may be in flight at once).
  Routine GetData(std::string address);
  /// The list's change handler: 0 shows the caption and the load-team and
  /// reset-team buttons; 1..8 fetch the feed and apply the choice then.
  void DropdownItemSelected(Widget& dropdown);

 private:
  void ApplyChoice(const Data& data);
  FeedList entries_;
};

}  // namespace fc
