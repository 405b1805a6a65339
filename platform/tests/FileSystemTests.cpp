#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/FileSystem.h"
#include "platform/tests/TempFolder.h"

namespace platform {
namespace {

std::string ReadText(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data)) return "<unreadable>";
  return std::string(data.begin(), data.end());
}

bool WriteText(const std::string& path, std::string_view text) {
  return WriteWholeFile(path, text.data(), text.size());
}

TEST(FileSystem, FileReadsWritesAndSeeks) {
  TempFolder folder;
  const std::string path = folder / "data.bin";
  File file;
  ASSERT_TRUE(file.Open(path, OpenMode::Create));
  EXPECT_EQ(file.Write("hello world", 11), 11);
  EXPECT_EQ(file.Tell(), 11);
  EXPECT_EQ(file.Size(), 11);

  char buffer[16] = {};
  ASSERT_TRUE(file.Seek(6, SeekOrigin::Begin));
  EXPECT_EQ(file.Read(buffer, 5), 5);
  EXPECT_EQ(std::string(buffer, 5), "world");
  ASSERT_TRUE(file.Seek(-11, SeekOrigin::End));
  ASSERT_TRUE(file.Seek(2, SeekOrigin::Current));
  EXPECT_EQ(file.Read(buffer, 3), 3);
  EXPECT_EQ(std::string(buffer, 3), "llo");
  EXPECT_FALSE(file.Seek(-1, SeekOrigin::Begin));

  // A short read means the end; reading at the end gives nothing.
  ASSERT_TRUE(file.Seek(8, SeekOrigin::Begin));
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 3);
  EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0);

  // Writing past the end grows the file.
  ASSERT_TRUE(file.Seek(20, SeekOrigin::Begin));
  EXPECT_EQ(file.Write("!", 1), 1);
  EXPECT_EQ(file.Size(), 21);
  EXPECT_TRUE(file.Flush());

  File moved(std::move(file));
  EXPECT_FALSE(file.IsOpen());
  EXPECT_TRUE(moved.IsOpen());
  moved.Close();
  EXPECT_FALSE(moved.IsOpen());
  EXPECT_EQ(moved.Read(buffer, 1), -1);
  EXPECT_EQ(moved.Write("x", 1), -1);
  EXPECT_EQ(FileSize(path), 21);
}

TEST(FileSystem, OpenModes) {
  TempFolder folder;
  const std::string path = folder / "modes.txt";
  File file;
  EXPECT_FALSE(file.Open(path, OpenMode::Read));       // must exist
  EXPECT_FALSE(file.Open(path, OpenMode::ReadWrite));  // must exist
  EXPECT_FALSE(FileExists(path));

  ASSERT_TRUE(WriteText(path, "0123456789"));
  ASSERT_TRUE(file.Open(path, OpenMode::ReadWrite));  // keeps the content
  EXPECT_EQ(file.Size(), 10);
  ASSERT_TRUE(file.Seek(2, SeekOrigin::Begin));
  EXPECT_EQ(file.Write("ab", 2), 2);
  file.Close();
  EXPECT_EQ(ReadText(path), "01ab456789");

  ASSERT_TRUE(file.Open(path, OpenMode::Append));
  ASSERT_TRUE(file.Seek(0, SeekOrigin::Begin));
  EXPECT_EQ(file.Write("XY", 2), 2);  // still goes to the end
  EXPECT_EQ(file.Size(), 12);
  file.Close();
  EXPECT_EQ(ReadText(path), "01ab456789XY");

  ASSERT_TRUE(file.Open(path, OpenMode::Read));
  EXPECT_EQ(file.Write("z", 1), -1);  // read only
  file.Close();

  ASSERT_TRUE(file.Open(path, OpenMode::Write));  // truncates
  EXPECT_EQ(file.Size(), 0);
  EXPECT_EQ(file.Write("w", 1), 1);
  file.Close();
  EXPECT_EQ(ReadText(path), "w");

  ASSERT_TRUE(file.Open(path, OpenMode::Create));  // truncates, reads and writes
  EXPECT_EQ(file.Size(), 0);
  EXPECT_EQ(file.Write("cr", 2), 2);
  ASSERT_TRUE(file.Seek(0, SeekOrigin::Begin));
  char buffer[2];
  EXPECT_EQ(file.Read(buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "cr");
  file.Close();

  const std::string appended = folder / "new-log.txt";
  ASSERT_TRUE(file.Open(appended, OpenMode::Append));  // creates a missing file
  EXPECT_EQ(file.Write("line\n", 5), 5);
  file.Close();
  EXPECT_EQ(ReadText(appended), "line\n");
}

TEST(FileSystem, WholeFileHelpers) {
  TempFolder folder;
  // Larger than one read chunk, with bytes of every value.
  std::vector<std::uint8_t> data(200 * 1024 + 17);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 7 + i / 256);
  const std::string path = folder / "whole.bin";
  ASSERT_TRUE(WriteWholeFile(path, data.data(), data.size()));
  EXPECT_EQ(FileSize(path), static_cast<std::int64_t>(data.size()));
  std::vector<std::uint8_t> back;
  ASSERT_TRUE(ReadWholeFile(path, back));
  EXPECT_EQ(back, data);

  ASSERT_TRUE(WriteWholeFile(path, nullptr, 0));
  ASSERT_TRUE(ReadWholeFile(path, back));
  EXPECT_TRUE(back.empty());
  EXPECT_EQ(FileSize(path), 0);

  back = {1, 2, 3};
  EXPECT_FALSE(ReadWholeFile(folder / "missing.bin", back));
  EXPECT_EQ(back, (std::vector<std::uint8_t>{1, 2, 3}));  // untouched on failure
  EXPECT_EQ(FileSize(folder / "missing.bin"), -1);
  EXPECT_FALSE(WriteWholeFile(folder / "no-folder/x.bin", "x", 1));
}

TEST(FileSystem, Folders) {
  TempFolder folder;
  const std::string deep = folder / "a/b/c";
  EXPECT_FALSE(MakeDirectory(deep));  // one level only
  ASSERT_TRUE(MakeDirectories(deep));
  EXPECT_TRUE(MakeDirectories(deep));  // already there
  EXPECT_TRUE(MakeDirectory(deep));
  EXPECT_TRUE(DirectoryExists(deep));
  EXPECT_TRUE(PathExists(deep));
  EXPECT_FALSE(FileExists(deep));
  EXPECT_EQ(FileSize(deep), -1);

  const std::string file = folder / "a/file.txt";
  ASSERT_TRUE(WriteText(file, "x"));
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_FALSE(MakeDirectory(file));  // a file is in the way
  EXPECT_FALSE(MakeDirectories(file + "/below"));

  File handle;
  EXPECT_FALSE(handle.Open(deep, OpenMode::Read));  // a folder is not a file
  EXPECT_FALSE(RemoveFile(deep));
  EXPECT_FALSE(RemoveEmptyDirectory(folder / "a/b"));  // not empty
  EXPECT_TRUE(RemoveEmptyDirectory(deep));
  EXPECT_FALSE(PathExists(deep));
  EXPECT_TRUE(RemoveFile(file));
  EXPECT_FALSE(PathExists(file));
  EXPECT_FALSE(RemoveFile(file));
}

TEST(FileSystem, ListsAFolder) {
  TempFolder folder;
  ASSERT_TRUE(WriteText(folder / "b.txt", "12345"));
  ASSERT_TRUE(WriteText(folder / "a.dat", ""));
  ASSERT_TRUE(MakeDirectory(folder / "sub"));
  ASSERT_TRUE(WriteText(folder / "sub/inner.txt", "inner"));

  std::vector<DirectoryEntry> entries;
  ASSERT_TRUE(ListDirectory(folder.Path(), entries));
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "a.dat");
  EXPECT_FALSE(entries[0].isDirectory);
  EXPECT_EQ(entries[0].size, 0u);
  EXPECT_EQ(entries[1].name, "b.txt");
  EXPECT_EQ(entries[1].size, 5u);
  EXPECT_EQ(entries[2].name, "sub");
  EXPECT_TRUE(entries[2].isDirectory);

  ASSERT_TRUE(ListDirectory(folder / "sub/", entries));  // replaces the list
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "inner.txt");

  ASSERT_TRUE(MakeDirectory(folder / "empty"));
  ASSERT_TRUE(ListDirectory(folder / "empty", entries));
  EXPECT_TRUE(entries.empty());
  EXPECT_FALSE(ListDirectory(folder / "missing", entries));
}

TEST(FileSystem, ReadOnlyFilesCannotBeChanged) {
  TempFolder folder;
  const std::string path = folder / "locked.txt";
  const std::string other = folder / "other.txt";
  ASSERT_TRUE(WriteText(path, "keep"));
  ASSERT_TRUE(WriteText(other, "other"));
  EXPECT_FALSE(IsReadOnly(path));
  ASSERT_TRUE(SetReadOnly(path, true));
  EXPECT_TRUE(IsReadOnly(path));

  File file;
  EXPECT_FALSE(file.Open(path, OpenMode::Write));
  EXPECT_FALSE(file.Open(path, OpenMode::Append));
  EXPECT_FALSE(file.Open(path, OpenMode::ReadWrite));
  EXPECT_FALSE(file.Open(path, OpenMode::Create));
  EXPECT_FALSE(RemoveFile(path));
  EXPECT_FALSE(CopyFileTo(other, path, true));
  EXPECT_FALSE(RenameFile(other, path));
  EXPECT_TRUE(file.Open(path, OpenMode::Read));
  file.Close();
  EXPECT_EQ(ReadText(path), "keep");
  EXPECT_EQ(ReadText(other), "other");

  ASSERT_TRUE(SetReadOnly(path, false));
  EXPECT_FALSE(IsReadOnly(path));
  EXPECT_TRUE(WriteText(path, "changed"));
  EXPECT_EQ(ReadText(path), "changed");
  EXPECT_TRUE(RemoveFile(path));
  EXPECT_FALSE(IsReadOnly(path));
  EXPECT_FALSE(SetReadOnly(path, true));  // missing
}

TEST(FileSystem, CopiesAndRenames) {
  TempFolder folder;
  const std::string source = folder / "source.txt";
  const std::string target = folder / "target.txt";
  ASSERT_TRUE(WriteText(source, "source"));
  ASSERT_TRUE(WriteText(target, "target"));

  EXPECT_FALSE(CopyFileTo(source, target, false));
  EXPECT_EQ(ReadText(target), "target");
  EXPECT_TRUE(CopyFileTo(source, target, true));
  EXPECT_EQ(ReadText(target), "source");
  EXPECT_TRUE(CopyFileTo(source, folder / "fresh.txt", false));
  EXPECT_EQ(ReadText(folder / "fresh.txt"), "source");
  EXPECT_FALSE(CopyFileTo(folder / "missing.txt", folder / "x.txt", true));
  EXPECT_FALSE(PathExists(folder / "x.txt"));

  // The copy takes the read-only attribute along, like CopyFile.
  ASSERT_TRUE(SetReadOnly(source, true));
  EXPECT_TRUE(CopyFileTo(source, folder / "copy.txt", false));
  EXPECT_TRUE(IsReadOnly(folder / "copy.txt"));
  ASSERT_TRUE(SetReadOnly(source, false));

  ASSERT_TRUE(WriteText(source, "renamed"));
  EXPECT_TRUE(RenameFile(source, target));  // replaces the target
  EXPECT_FALSE(PathExists(source));
  EXPECT_EQ(ReadText(target), "renamed");
  EXPECT_FALSE(RenameFile(source, target));
  EXPECT_EQ(ReadText(target), "renamed");

  ASSERT_TRUE(MakeDirectory(folder / "dir"));
  EXPECT_TRUE(RenameFile(folder / "dir", folder / "moved"));
  EXPECT_TRUE(DirectoryExists(folder / "moved"));
}

TEST(FileSystem, CurrentDirectoryAndProgramPaths) {
  TempFolder folder;
  ASSERT_TRUE(WriteText(folder / "marker.txt", "m"));
  const std::string before = CurrentDirectory();
  ASSERT_FALSE(before.empty());
  ASSERT_TRUE(ChangeDirectory(folder.Path()));
  EXPECT_TRUE(FileExists("marker.txt"));
  EXPECT_NE(CurrentDirectory(), before);
  EXPECT_FALSE(ChangeDirectory("no-such-folder"));
  ASSERT_TRUE(ChangeDirectory(before));
  EXPECT_EQ(CurrentDirectory(), before);

  const std::string program = ExecutablePath();
  EXPECT_TRUE(FileExists(program)) << program;
  EXPECT_NE(program.find("platform_tests"), std::string::npos) << program;

  const std::string temp = TempDirectory();
  EXPECT_TRUE(DirectoryExists(temp)) << temp;
  ASSERT_FALSE(temp.empty());
  EXPECT_NE(temp.back(), '/');
  EXPECT_NE(temp.back(), '\\');
}

}  // namespace
}  // namespace platform
