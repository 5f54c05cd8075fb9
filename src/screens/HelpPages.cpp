/*
 * Reads the numbered page files into an array where page n sits at index n - 1, and strips a
 * page's title line on request.
 */
#include "screens/HelpPages.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fc {

std::string HelpPages::FileName(int page) {
  // Sixteen bytes fit any int: up to 11 characters, ".txt" and the terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d.txt", page);
  return buf;
}

std::array<std::string, HelpPages::kCount> HelpPages::Load(const std::filesystem::path& folder) {
  std::array<std::string, kCount> pages;
  for (int n = 1; n <= kCount; ++n) {
    const std::filesystem::path file = folder / FileName(n);
    std::error_code ec;
    std::ifstream in;
    // The error_code overload reports a failed lookup as false instead of throwing, and a
    // directory of that name is never opened.
    if (std::filesystem::is_regular_file(file, ec)) in.open(file, std::ios::binary);
    std::ostringstream text;
    if (in) text << in.rdbuf();
    if (!in.is_open() || in.bad()) {
      pages[static_cast<std::size_t>(n - 1)] = "This help page could not be loaded: " + file.string() +
                                               " is missing or unreadable.";
      continue;
    }
    pages[static_cast<std::size_t>(n - 1)] = text.str();
  }
  return pages;
}

std::string HelpPages::Body(const std::string& page, const std::string& title) {
  const std::size_t lineEnd = page.find('\n');
  if (title.empty() || lineEnd == std::string::npos) return page;
  std::string first = page.substr(0, lineEnd);
  if (!first.empty() && first.back() == '\r') first.pop_back();
  if (first != title) return page;
  // With title "Scoring", "Scoring\r\n\r\nRuns" becomes "Runs"; a page with nothing after its
  // title gives an empty string.
  const std::size_t body = page.find_first_not_of("\r\n", lineEnd);
  return body == std::string::npos ? std::string() : page.substr(body);
}

}  // namespace fc
