#pragma once

#include <cctype>
#include <string>

namespace fc {

/// The addresses the game's links lead to. The defaults are neutral
/// placeholders of ours; a release sets the real ones.
struct LinkSettings {
  std::string storeAddress = "https://store.example.org";  ///< the app store's web address
  std::string gamePackage = "org.example.flippercricket";  ///< this game's package identifier
  std::string otherGamePackage = "org.example.quorbit";    ///< the maker's other game
  std::string feedbackAddress = "feedback@example.org";
  std::string mailSubject = "Flipper Cricket";       ///< the game's title
  std::string website = "https://www.example.org/";  ///< the maker's site, root page

  /// The store's details page of a package.
  std::string StorePage(const std::string& package) const { return storeAddress + "/store/apps/details?id=" + package; }
  std::string GamePage() const { return StorePage(gamePackage); }
  std::string OtherGamePage() const { return StorePage(otherGamePackage); }
  /// The feedback mail: the subject and the space after it, and the body
  /// (a line break, "Nice Game", two line breaks, "My Feedback:"), each
  /// percent-encoded, so a mail program reads the whole subject (a raw
  /// space ends the address for some of them).
  std::string FeedbackLink() const {
    return "mailto:" + feedbackAddress + "?subject=" + PercentEncode(mailSubject + " ") +
           "&body=" + PercentEncode("\rNice Game\r\rMy Feedback:");
  }

  /// Every byte but the unreserved ones (letters, digits, - . _ ~) as %XX.
  static std::string PercentEncode(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
      if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
        out += static_cast<char>(c);
      } else {
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 15];
      }
    }
    return out;
  }
};

}  // namespace fc
