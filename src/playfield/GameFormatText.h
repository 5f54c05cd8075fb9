#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace fc {

class Text3D;

/// The 3D label of the match format on the table.
class GameFormatText : public Behaviour {
 public:
  Text3D* ODItextformat = nullptr;  ///< set by the scene

  /// Replaces the label's text.
  void SetText(const std::string& text);
};

}  // namespace fc
