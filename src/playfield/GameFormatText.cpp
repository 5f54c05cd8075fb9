/*
 * Sets the label's text, or does nothing without a label.
 */
#include "playfield/GameFormatText.h"

#include "engine/Text3D.h"

namespace fc {

void GameFormatText::SetText(const std::string& text) {
  if (ODItextformat) ODItextformat->text = text;
}

}  // namespace fc
