#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "online/FeedList.h"

namespace fc {

class Widget;
struct DataTeamIndex;

/// The team-index screen: a list of six matches; for the chosen match a
/// picture (its team and player index) and its schedule text. The index
/// document is fetched when the scene starts and again on every choice;
/// the chosen match's picture (the default picture while none is chosen)
/// is fetched when the index has arrived. It stores nothing.
///
/// A network failure of either download puts the failure message into
/// `schedule`; the list and the picture keep what they had. An index body
/// that is not a JSON object changes nothing and writes one log line; a
/// picture that cannot be decoded leaves the shown one (the back-end logs
/// why). The scene sets `list`, `teamIndex`, `schedule` and `jsonURL`.
class DataLinkTeamIndex : public Behaviour {
 public:
  static constexpr const char* kSelectMatch = "Select Match";
  static constexpr const char* kPrompt = "Select Match to see Team and Player Index\n based on latest performances ";
  static constexpr const char* kNetworkFailure = "Wait few seconds to load .. or check network connection";

  /// `instance`: the scene's screen, registered when it is created
  /// (nothing reads it; null in a scene without one).
  static DataLinkTeamIndex* instance(Scene& scene);

  Widget* teamIndex = nullptr;  ///< raw image: the chosen match's picture
  Widget* schedule = nullptr;   ///< rich label: the schedule text and the messages
  std::string jsonURL;          ///< the index document's address, a setting
  Widget* list = nullptr;       ///< the match list on this object

  void OnCreated() override;
  void OnRemoved() override;
  void OnFirstFrame() override;

  /// Downloads the index document and applies the list's choice.
  Routine GetData(std::string address);
  /// Downloads a picture and shows it in `teamIndex`.
  Routine GetImage(std::string address);
  /// The list's change handler: 0 shows the caption and the prompt at once;
  /// 0..6 fetch the index again and apply the choice then.
  void DropdownItemSelected(Widget& dropdown);
  /// True once the feed has filled the list: its choices reach DropdownItemSelected.
  bool listening() const { return entries_.filled(); }

 private:
  void ApplyChoice(const DataTeamIndex& index);
  FeedList entries_;
};

}  // namespace fc
