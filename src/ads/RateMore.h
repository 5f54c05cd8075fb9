#pragma once

#include "ads/LinkSettings.h"
#include "engine/Behaviour.h"

namespace fc {

/// The links out of the game, each bound to a button: the game's store
/// page (to rate it), a feedback mail, the maker's other game and the
/// maker's website. A scene without a links service opens nothing.
class RateMore : public Behaviour {
 public:
  LinkSettings links;  ///< set by the scene

  void Rate();
  void Feedback();
  void OpenQuorbit();
  void TandrelWebsite();

 private:
  void Open(const std::string& url);
};

}  // namespace fc
