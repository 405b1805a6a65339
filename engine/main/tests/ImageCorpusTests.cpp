// Every seed of the image fuzz targets (written by ImageSampleWriter) is a
// file its reader accepts, so the seeds reach past the header checks.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/main/texture/BmpImageFileReader.h"
#include "engine/main/texture/DdsImageFileReader.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/SgiImageFileReader.h"
#include "engine/main/texture/TgaImageFileReader.h"
#include "engine/system/NiMemoryStream.h"
#include "platform/FileSystem.h"

namespace enginetest {
namespace {

TEST(ImageCorpusTest, EverySeedDecodes) {
  const std::filesystem::path root =
      (std::filesystem::path(VM_TEST_DATA_DIR) / ".." / ".." / "fuzz" / "image-corpus").lexically_normal();
  struct Family {
    const char* folder;
    std::unique_ptr<ImageFileReader> reader;
  };
  Family families[] = {{"tga", std::unique_ptr<ImageFileReader>(new TgaImageFileReader)},
                       {"bmp", std::unique_ptr<ImageFileReader>(new BmpImageFileReader)},
                       {"sgi", std::unique_ptr<ImageFileReader>(new SgiImageFileReader)},
                       {"dds", std::unique_ptr<ImageFileReader>(new DdsImageFileReader)}};
  for (Family& family : families) {
    std::vector<platform::DirectoryEntry> entries;
    ASSERT_TRUE(platform::ListDirectory((root / family.folder).string(), entries)) << family.folder;
    EXPECT_FALSE(entries.empty());
    for (const platform::DirectoryEntry& entry : entries) {
      std::vector<std::uint8_t> bytes;
      const std::string path = (root / family.folder / entry.name).string();
      ASSERT_TRUE(platform::ReadWholeFile(path, bytes)) << path;
      NiMemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
      NiPixelDataPtr data = family.reader->ReadImagePixels(stream, nullptr);
      EXPECT_NE(data, nullptr) << path;
    }
  }
}

}  // namespace
}  // namespace enginetest
