#pragma once

#include <array>
#include <filesystem>
#include <string>

namespace fc {

/// The texts of the sixteen help pages, one plain-text file a page
/// ("01.txt" … "16.txt", in topic order; the first line is the topic title).
class HelpPages {
 public:
  static constexpr int kCount = 16;

  /// The file name of page n (1-based): "01.txt" for 1.
  static std::string FileName(int page);

  /// Reads every page from `folder`. A page whose file cannot be read gets
  /// a short text saying which file is missing, so the screen still shows
  /// something and the game goes on.
  static std::array<std::string, kCount> Load(const std::filesystem::path& folder);

  /// The page without its title line (and the blank lines after it) when
  /// that line is `title`, for a screen that names the topic already; the
  /// page as it is otherwise (a page that could not be loaded, say).
  static std::string Body(const std::string& page, const std::string& title);
};

}  // namespace fc
