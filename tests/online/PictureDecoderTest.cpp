#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb_image_write.h>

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

/// A JPEG as a writer makes it decodes; one whose scan uses Huffman tables
/// it never defines is refused (the decoder would read memory it never set).
TEST(PictureDecoder, AJpegDecodesOnlyWithTheTablesItDefines) {
  std::vector<unsigned char> rgb(16 * 12 * 3);
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<unsigned char>(i * 7);
  std::string jpeg;
  auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<char*>(data), size);
  };
  ASSERT_TRUE(stbi_write_jpg_to_func(append, &jpeg, 16, 12, 3, rgb.data(), 90));
  std::string error;
  EXPECT_NE(PictureDecoder(4096).Decode(jpeg, &error), nullptr) << error;

  EXPECT_EQ(PictureDecoder(4096).Decode(Bytes("jpeg-scan-without-its-tables.jpg"), &error), nullptr);
  EXPECT_NE(error.find("uses a Huffman table it never defines"), std::string::npos) << error;
}

/// Pictures that cost far more than their bytes: refused before the
/// decoder spends the memory or the time.
TEST(PictureDecoder, BombsAreRefusedBeforeDecoding) {
  struct Bomb {
    const char* file;
    const char* reason;
  };
  for (const Bomb& b : {Bomb{"png-unpacks-past-its-size.png", "unpacks to more than its 1x1 size needs"},
                        Bomb{"jpeg-many-scans.jpg", "more than 100 scans"}}) {
    SCOPED_TRACE(b.file);
    const std::string bytes = Bytes(b.file);
    ASSERT_FALSE(bytes.empty());
    std::string error;
    EXPECT_EQ(PictureDecoder(4096).Decode(bytes, &error), nullptr);
    EXPECT_NE(error.find(b.reason), std::string::npos) << error;
  }
  std::atomic<bool> abandon{true};
  std::string error;
  EXPECT_EQ(PictureDecoder(4096).Decode(Bytes("tiny.png"), &error, &abandon), nullptr);
  EXPECT_NE(error.find("abandoned"), std::string::npos) << error;
}

}  // namespace
}  // namespace fc
