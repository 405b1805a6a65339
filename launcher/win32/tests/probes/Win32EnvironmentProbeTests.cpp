// The real environment probe on this system (under Wine).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "launcher/win32/Win32EnvironmentProbe.h"

TEST(Win32EnvironmentProbe, ReadsProcessorsAndWindowsVersion) {
  Win32EnvironmentProbe probe;
  const SystemFacts facts = probe.ReadSystemFacts();
  EXPECT_GE(facts.processors, 1u);
  EXPECT_EQ(facts.osPlatform, EnvironmentProbe::kNtPlatform);
  EXPECT_GE(facts.osMajor, 5u);
  EXPECT_LE(facts.servicePack, 9u);
  EXPECT_FALSE(facts.osName.empty());
}

TEST(Win32EnvironmentProbe, RunsWaitsAndDeletes) {
  Win32EnvironmentProbe probe;
  EXPECT_EQ(probe.RunAndWait(u"cmd.exe /c exit 3"), 3);
  EXPECT_EQ(probe.RunAndWait(u"\"C:\\no such folder\\vcredist_x86.exe\" /q"), -1);

  const std::u16string temporary = probe.TemporaryFolder();
  ASSERT_FALSE(temporary.empty());
  const std::u16string folder = temporary + u"lchk_probe_tree";
  ASSERT_TRUE(::CreateDirectoryW(reinterpret_cast<const wchar_t*>(folder.c_str()), nullptr) ||
              ::GetLastError() == ERROR_ALREADY_EXISTS);
  const std::u16string inner = folder + u"\\inner";
  ::CreateDirectoryW(reinterpret_cast<const wchar_t*>(inner.c_str()), nullptr);
  const std::u16string file = inner + u"\\setup.exe";
  const HANDLE h = ::CreateFileW(reinterpret_cast<const wchar_t*>(file.c_str()), GENERIC_WRITE, 0, nullptr,
                                 CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ::CloseHandle(h);
  EXPECT_TRUE(probe.FileExists(file));
  EXPECT_EQ(probe.RemoveFile(file), 0u);
  EXPECT_FALSE(probe.FileExists(file));
  EXPECT_NE(probe.RemoveFile(file), 0u);
  probe.RemoveFolderTree(folder);
  EXPECT_FALSE(probe.FileExists(folder));
}
