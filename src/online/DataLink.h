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

  /// `instance`: the scene's list, registered when it is created (nothing
  /// reads it; null in a scene without one).
  static DataLink* instance(Scene& scene);
  /// Part of the feed's published contract; no operation uses it.
  std::string editTeam;

  /// The feed's address, a setting.
  std::string jsonURL;
  /// The list widget on this object.
  Widget* list = nullptr;

  void OnCreated() override;
  void OnRemoved() override;
  void OnFirstFrame() override;

  /// Downloads the feed at `address` and applies it (one download; several
  /// may be in flight at once).
  Routine GetData(std::string address);
  /// The list's change handler: 0 shows the caption and the load-team and
  /// reset-team buttons; 1..8 fetch the feed and apply the choice then.
  void DropdownItemSelected(Widget& dropdown);
  /// True once the feed has filled the list: its choices reach DropdownItemSelected.
  bool listening() const { return entries_.filled(); }

 private:
  void ApplyChoice(const Data& data);
  FeedList entries_;
};

}  // namespace fc
