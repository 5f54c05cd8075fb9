/*
 * Fills the team record from a JSON body through a list pairing member names with pointers into
 * the record, then trims the names in place.
 */
#include "online/Data.h"

#include "engine/NameCap.h"

namespace fc {

std::vector<JsonTextField> Data::Fields() {
  std::vector<JsonTextField> fields;
  // Room for 8 * (11 + 1) = 96 entries: each team's name and its eleven batsmen.
  fields.reserve(kTeams * (kBats + 1));
  for (int k = 1; k <= kTeams; ++k)
    fields.push_back({"Team" + std::to_string(k), &Team[static_cast<std::size_t>(k - 1)]});
  for (int k = 1; k <= kTeams; ++k)
    for (int n = 1; n <= kBats; ++n)
      fields.push_back({"Bat" + std::to_string(n) + "T" + std::to_string(k),
                        &Bat[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(n - 1)]});
  return fields;
}

bool Data::Map(std::string_view body) {
  const std::vector<JsonTextField> fields = Fields();
  if (!MapJsonText(body, fields)) return false;
  for (const JsonTextField& f : fields) f.field->resize(NameCutAt(*f.field));
  return true;
}

}  // namespace fc
