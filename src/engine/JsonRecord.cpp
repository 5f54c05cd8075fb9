#include "engine/JsonRecord.h"

#include <nlohmann/json.hpp>

#include "engine/LogLine.h"

namespace fc {

bool MapJsonText(std::string_view body, const std::vector<JsonTextField>& fields) {
  // The parser reports a bad body as a discarded value instead of throwing.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!doc.is_object()) return false;
  for (const JsonTextField& f : fields) {
    auto it = doc.find(f.member);
    if (it != doc.end() && it->is_string()) {
      *f.field = it->get<std::string>();
    } else {
      f.field->clear();
    }
  }
  return true;
}

std::string WhyNotAJsonObject(std::string_view body) {
  return LogLine::IsUtf8(body) ? "the answer is not a JSON object" : "the answer is not UTF-8 text";
}

}  // namespace fc
