#pragma once

#include <string>

namespace fc {

/// The addresses the game's links lead to. The defaults are neutral
/// placeholders of ours; a release sets the real ones.
struct LinkSettings {
  std::string storeAddress = "https://store.example.org";  ///< the app store's web address
  std::string gamePackage = "org.example.flippercricket";  ///< this game's package identifier
  std::string otherGamePackage = "org.example.quorbit";    ///< the maker's other game
  std::string feedbackAddress = "feedback@example.org";
  std::string mailSubject = "Flipper Cricket";              ///< the game's title
  std::string website = "https://www.example.org/";         ///< the maker's site, root page

  /// The store's details page of a package.
  std::string StorePage(const std::string& package) const {
    return storeAddress + "/store/apps/details?id=" + package;
  }
  std::string GamePage() const { return StorePage(gamePackage); }
  std::string OtherGamePage() const { return StorePage(otherGamePackage); }
  /// The feedback mail: the subject and the space after it as they stand,
  /// the body already percent-encoded (a line break, "Nice Game", two line
  /// breaks, "My Feedback:").
  std::string FeedbackLink() const {
    return "mailto:" + feedbackAddress + "?subject=" + mailSubject + " " + "&body=" + "%0DNice Game%0D%0DMy Feedback:";
  }
};

}  // namespace fc
