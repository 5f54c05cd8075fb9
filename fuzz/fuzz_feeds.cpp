// Feeds arbitrary bytes to what the game does with a downloaded body: both
// JSON mappings (team feed and team index) and the picture decoder with the
// game's limits. Besides not crashing, each must keep its contract: a
// mapping that refuses the body leaves its record as it was; a decoded
// picture is within the size limit and has all its pixels.
//
// Built by the CMake rules of this folder: make fuzz (libFuzzer, clang), or
// the replay program every build runs over corpus/fuzz_feeds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Ui.h"
#include "online/Data.h"
#include "online/DataTeamIndex.h"
#include "platform/net/HttpLimits.h"
#include "platform/net/PictureDecoder.h"

namespace {

constexpr const char* kUntouched = "\x01untouched";

template <class Record>
void CheckMapping(std::string_view body) {
  Record record;
  for (auto& f : record.Fields()) *f.field = kUntouched;
  const bool mapped = record.Map(body);
  for (auto& f : record.Fields()) {
    // A refused body changes nothing; an accepted one sets every field
    // (a member's text or empty), so the marker cannot survive unless the
    // document itself holds it.
    if (!mapped && *f.field != kUntouched) std::abort();
    if (mapped && *f.field == kUntouched && body.find("untouched") == std::string_view::npos) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  CheckMapping<fc::Data>(body);
  CheckMapping<fc::DataTeamIndex>(body);

  const fc::HttpLimits limits;
  if (size <= limits.maxPictureBytes) {
    const fc::PictureDecoder decoder(limits.maxPictureSide);
    std::string error;
    auto image = decoder.Decode(body, &error);
    if (image) {
      if (image->width < 1 || image->height < 1 || image->width > limits.maxPictureSide ||
          image->height > limits.maxPictureSide)
        std::abort();
      if (image->rgba.size() != static_cast<std::size_t>(image->width) * static_cast<std::size_t>(image->height) * 4u)
        std::abort();
    } else if (error.empty()) {
      std::abort();  // a refusal always says why
    }
  }
  return 0;
}
