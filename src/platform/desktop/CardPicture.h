#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ShareCard.h"

namespace fc {

/// Draws share cards in memory, without a window: the outfield green of
/// the screens, the innings's lines in DejaVu Sans (stb_truetype), and its
/// worm as the score card draws it (the target dashed in gold, a red ball a
/// wicket). Without the font the card has its chart and no text.
class CardPicture : public CardPainter {
 public:
  /// The folders searched for DejaVuSans.ttf and DejaVuSans-Bold.ttf, in order.
  explicit CardPicture(std::vector<std::string> fontFolders = {"/usr/share/fonts/truetype/dejavu"});
  ~CardPicture() override;
  bool Paint(const ShareCard& card, std::vector<std::uint8_t>& rgb, std::string* error) override;

 private:
  struct Fonts;
  std::vector<std::string> folders_;
  std::unique_ptr<Fonts> fonts_;  ///< loaded at the first card
};

}  // namespace fc
