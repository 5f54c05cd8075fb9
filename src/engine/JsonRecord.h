#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fc {

/// One text field of a record and the name of the JSON member it is read from.
struct JsonTextField {
  std::string member;
  std::string* field;
};

/// The JSON-to-record mapper of the feeds. The body must be one JSON
/// object; then every field takes the member of its exact name (case
/// counts) when that member is a JSON string, and is emptied when the member
/// is missing or holds anything else (a number, null, an array); members
/// with other names are ignored. A body that is not a JSON object (an error
/// page, a truncated document, an array) returns false and leaves every
/// field as it was. Never throws.
bool MapJsonText(std::string_view body, const std::vector<JsonTextField>& fields);

/// Why a body `MapJsonText` refused is not a JSON object, for the log: "the
/// answer is not UTF-8 text", or "the answer is not a JSON object".
std::string WhyNotAJsonObject(std::string_view body);

}  // namespace fc
