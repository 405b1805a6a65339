#include "client/startup/PatchVersionFile.h"

#include <gtest/gtest.h>

#include "client/startup/tests/StartupFixture.h"

TEST(PatchVersionFile, ReadsTheThreeKeysSkipsNotesAndTakesTheCurrentFolderAsPath) {
  InstallFolder folder;
  InstallFolder::Write("Patch.dat",
                       "// written by the launcher\r\n"
                       "\r\n"
                       " indented=1\r\n"
                       "FILENAME=Verimonde.exe\r\n"
                       "path=D:\\Old\\Place\\\r\n"
                       "Version=20105\r\n"
                       "langcode=ENG\r\n");
  PatchVersionFile file;
  ASSERT_TRUE(file.Read("Patch.dat", "/games/verimonde"));
  EXPECT_EQ(file.FileName(), "Verimonde.exe");
  EXPECT_EQ(file.Version(), 20105);
  EXPECT_EQ(file.VersionText(), "20105");
  EXPECT_EQ(file.Path(), "/games/verimonde\\");
}

TEST(PatchVersionFile, ABadLineEndsTheReading) {
  const struct {
    const char* text;
    int version;
    const char* fileName;
  } cases[] = {
      {"filename=a.exe\nunknown=1\nversion=7\n", 0, "a.exe"},
      {"version=0\nfilename=a.exe\n", 0, ""},
      {"version=x12\nfilename=a.exe\n", 0, ""},
      {"version=12\nfilename=a.exe\n", 12, "a.exe"},
  };
  for (const auto& c : cases) {
    InstallFolder folder;
    InstallFolder::Write("Patch.dat", c.text);
    PatchVersionFile file;
    ASSERT_TRUE(file.Read("Patch.dat", "/x"));
    EXPECT_EQ(file.Version(), c.version) << c.text;
    EXPECT_EQ(file.FileName(), c.fileName) << c.text;
  }
}

TEST(PatchVersionFile, AMissingFileLeavesEverythingEmpty) {
  InstallFolder folder;
  PatchVersionFile file;
  EXPECT_FALSE(file.Read("Patch.dat", "/x"));
  EXPECT_EQ(file.Version(), 0);
  EXPECT_EQ(file.Path(), "");
  EXPECT_EQ(file.FileName(), "");
}

TEST(PatchVersionFile, WritingKeepsTheLauncherSettings) {
  InstallFolder folder;
  InstallFolder::Write("Patch.dat",
                       "filename=Verimonde.exe\r\npath=.\r\nversion=20105\r\nlangcode=ENG\r\n"
                       "aggrement=1\r\n");
  PatchVersionFile file;
  ASSERT_TRUE(file.Read("Patch.dat", "/games/vm"));
  file.SetVersion(20103);
  ASSERT_TRUE(file.Write("Patch.dat"));
  EXPECT_EQ(InstallFolder::Read("Patch.dat"),
            "filename=Verimonde.exe\r\npath=/games/vm\\\r\nversion=20103\r\nlangcode=ENG\r\n"
            "aggrement=1\r\n");
  PatchVersionFile again;
  ASSERT_TRUE(again.Read("Patch.dat", "/games/vm"));
  EXPECT_EQ(again.Version(), 20103);
}
