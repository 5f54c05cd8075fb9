#include "online/Data.h"

namespace fc {

std::vector<JsonTextField> Data::Fields() {
  std::vector<JsonTextField> fields;
  fields.reserve(kTeams * (kBats + 1));
  for (int k = 1; k <= kTeams; ++k) fields.push_back({"Team" + std::to_string(k), &Team[static_cast<std::size_t>(k - 1)]});
  for (int k = 1; k <= kTeams; ++k)
    for (int n = 1; n <= kBats; ++n)
      fields.push_back({"Bat" + std::to_string(n) + "T" + std::to_string(k),
                        &Bat[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(n - 1)]});
  return fields;
}

}  // namespace fc
