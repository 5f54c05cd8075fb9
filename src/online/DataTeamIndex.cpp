/*
 * Pairs each wire name with the string it fills; captions and schedules count from 1, pictures
 * from 0.
 */
#include "online/DataTeamIndex.h"

namespace fc {

// The pointers lead into this record, so use the result only while the record stays in place.
std::vector<JsonTextField> DataTeamIndex::Fields() {
  std::vector<JsonTextField> fields;
  fields.reserve(Match.size() + Index.size() + Schedule.size());
  for (std::size_t i = 0; i < Match.size(); ++i) fields.push_back({"Match" + std::to_string(i + 1), &Match[i]});
  for (std::size_t i = 0; i < Index.size(); ++i) fields.push_back({"Index" + std::to_string(i), &Index[i]});
  for (std::size_t i = 0; i < Schedule.size(); ++i)
    fields.push_back({"Schedule" + std::to_string(i + 1), &Schedule[i]});
  return fields;
}

}  // namespace fc
