#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "platform/net/PictureDecoder.h"

namespace fc {
namespace {

std::string Bytes(const std::string& name) {
  std::ifstream in(std::string(FC_SOURCE_DIR) + "/fuzz/corpus/fuzz_feeds/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// A picture whose parts announce more bytes than the file holds is refused
/// before the decoder makes room for them: an 85-byte file once claimed
/// 2 GiB of memory this way.
TEST(PictureDecoder, APictureWhosePartsRunPastItsEndIsRefusedUnread) {
  const std::string bytes = Bytes("png-chunk-past-its-end.png");
  ASSERT_EQ(bytes.size(), 85u);
  std::string error;
  EXPECT_EQ(PictureDecoder(4096).Decode(bytes, &error), nullptr);
  EXPECT_NE(error.find("runs past its end"), std::string::npos) << error;

  EXPECT_EQ(PictureDecoder(4096).Decode(Bytes("png-empty-image-data.png"), &error), nullptr)
      << "an empty image-data chunk: the decoder would copy from no buffer";

  const std::string good = Bytes("tiny.png");
  ASSERT_FALSE(good.empty());
  EXPECT_NE(PictureDecoder(4096).Decode(good, &error), nullptr) << error;
}

}  // namespace
}  // namespace fc
