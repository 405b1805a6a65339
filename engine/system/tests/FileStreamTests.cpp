#include "engine/system/NiFileStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/system/NiFileSystem.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace enginetest {
namespace {

class FileStreamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = platform::TempDirectory() + "/engine_files_" + std::to_string(platform::CurrentProcessId()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    ASSERT_TRUE(platform::MakeDirectories(folder_));
  }
  void TearDown() override {
    std::vector<platform::DirectoryEntry> entries;
    platform::ListDirectory(folder_, entries);
    for (const auto& entry : entries) platform::RemoveFile(folder_ + "/" + entry.name);
    platform::RemoveEmptyDirectory(folder_);
  }
  std::string Path(const char* name) const { return folder_ + "/" + name; }

  std::string folder_;
};

std::vector<unsigned char> Pattern(std::size_t size) {
  std::vector<unsigned char> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + 3);
  return bytes;
}

TEST_F(FileStreamTest, WritesAndReadsThroughTheBufferAndAroundIt) {
  const auto data = Pattern(100000);
  for (std::uint32_t bufferSize : {0u, 16u, 32768u}) {
    SCOPED_TRACE(bufferSize);
    {
      NiFileStream out(Path("data.bin").c_str(), NiFileStream::WRITE_ONLY, bufferSize);
      ASSERT_TRUE(out.IsGood());
      EXPECT_EQ(out.Write(data.data(), 10), 10u);
      EXPECT_EQ(out.Write(data.data() + 10, 40000), 40000u);
      EXPECT_EQ(out.Write(data.data() + 40010, 59990), 59990u);
      EXPECT_EQ(out.GetPosition(), 100000u);
    }
    NiFileStream in(Path("data.bin").c_str(), NiFileStream::READ_ONLY, bufferSize);
    ASSERT_TRUE(in.IsGood());
    EXPECT_EQ(in.GetFileSize(), 100000u);
    std::vector<unsigned char> read(100000);
    EXPECT_EQ(in.Read(read.data(), 7), 7u);
    // More than the buffer holds after a partly used buffer.
    EXPECT_EQ(in.Read(read.data() + 7, 50000), 50000u);
    EXPECT_EQ(in.Read(read.data() + 50007, 60000), 49993u);
    EXPECT_EQ(read, data);
    EXPECT_EQ(in.GetPosition(), 100000u);
  }
}

TEST_F(FileStreamTest, SeeksInsideAndOutsideTheBuffer) {
  const auto data = Pattern(5000);
  {
    NiFileStream out(Path("seek.bin").c_str(), NiFileStream::WRITE_ONLY);
    out.Write(data.data(), 5000);
  }
  NiFileStream in(Path("seek.bin").c_str(), NiFileStream::READ_ONLY, 1024);
  unsigned char byte = 0;
  in.Read(&byte, 1);
  in.Seek(99);  // inside the buffered part
  in.Read(&byte, 1);
  EXPECT_EQ(byte, data[100]);
  EXPECT_EQ(in.GetPosition(), 101u);
  in.Seek(2000);  // beyond it
  in.Read(&byte, 1);
  EXPECT_EQ(byte, data[2101]);
  EXPECT_EQ(in.GetPosition(), 2102u);
  in.Seek(-2000);  // back before the buffer
  in.Read(&byte, 1);
  EXPECT_EQ(byte, data[102]);
  in.Seek(-1, 2);
  in.Read(&byte, 1);
  EXPECT_EQ(byte, data[4999]);
  in.Seek(10, 0);
  in.Read(&byte, 1);
  EXPECT_EQ(byte, data[10]);
}

TEST_F(FileStreamTest, AppendAddsToTheEnd) {
  {
    NiFileStream out(Path("log.txt").c_str(), NiFileStream::WRITE_ONLY);
    out.PutString("first\n");
  }
  {
    NiFileStream more(Path("log.txt").c_str(), 2);
    EXPECT_EQ(more.GetMode(), NiFileStream::APPEND_ONLY);
    more.PutString("second\n");
  }
  NiFileStream in(Path("log.txt").c_str(), NiFileStream::READ_ONLY);
  char line[32];
  in.ReadLine(line, sizeof(line));
  EXPECT_STREQ(line, "first");
  in.ReadLine(line, sizeof(line));
  EXPECT_STREQ(line, "second");
}

TEST_F(FileStreamTest, AFileThatCannotBeOpenedIsNotGood) {
  NiFileStream in(Path("missing.bin").c_str(), NiFileStream::READ_ONLY);
  EXPECT_FALSE(in.IsGood());
  unsigned char byte;
  EXPECT_EQ(in.Read(&byte, 1), 0u);
  in.Seek(5);
  EXPECT_EQ(in.GetPosition(), 0u);
  NiFileStream none(nullptr, NiFileStream::READ_ONLY);
  EXPECT_FALSE(none.IsGood());
}

TEST_F(FileStreamTest, OpeningGoesThroughTheReplaceableFactory) {
  static int calls;
  calls = 0;
  NiSetOpenFileFunction([](const char* path, std::uint32_t mode, std::uint32_t size) {
    ++calls;
    return NiDefaultOpenFile(path, mode, size);
  });
  std::unique_ptr<NiFileStream> file(NiOpenFile(Path("made.bin").c_str(), 1));
  NiSetOpenFileFunction(nullptr);
  ASSERT_NE(file, nullptr);
  EXPECT_TRUE(file->IsGood());
  EXPECT_EQ(calls, 1);
}

TEST_F(FileStreamTest, AccessTestsChangeNothingOnDisk) {
  {
    NiFileStream out(Path("keep.txt").c_str(), NiFileStream::WRITE_ONLY);
    out.PutString("content");
  }
  EXPECT_TRUE(NiFileAccessible(Path("keep.txt").c_str(), 0));
  EXPECT_TRUE(NiFileAccessible(Path("keep.txt").c_str(), 1));
  EXPECT_EQ(platform::FileSize(Path("keep.txt")), 7);  // not truncated
  EXPECT_FALSE(NiFileAccessible(Path("absent.txt").c_str(), 0));
  EXPECT_TRUE(NiFileAccessible(Path("absent.txt").c_str(), 1));
  EXPECT_FALSE(platform::FileExists(Path("absent.txt")));
  EXPECT_FALSE(NiFileAccessible(Path("no/such/folder/x.txt").c_str(), 1));
}

TEST_F(FileStreamTest, FoldersAreTestedAndCreatedLevelByLevel) {
  const std::string deep = folder_ + "\\one\\two\\three";
  EXPECT_FALSE(NiDirectoryExists(deep.c_str()));
  EXPECT_TRUE(NiCreateDirectoryRecursive(deep.c_str()));
  EXPECT_TRUE(NiDirectoryExists(deep.c_str()));
  EXPECT_TRUE(NiCreateDirectoryRecursive((deep + "\\").c_str()));
  EXPECT_FALSE(NiCreateDirectoryRecursive(std::string(300, 'a').c_str()));
  EXPECT_FALSE(NiCreateDirectory(deep.c_str()));  // exists already
  platform::RemoveEmptyDirectory(folder_ + "/one/two/three");
  platform::RemoveEmptyDirectory(folder_ + "/one/two");
  platform::RemoveEmptyDirectory(folder_ + "/one");
}

}  // namespace
}  // namespace enginetest
