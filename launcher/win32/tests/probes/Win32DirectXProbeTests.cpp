// The real detection on this system (under Wine: Wine's DirectX).
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "launcher/app/DirectXVersion.h"
#include "launcher/win32/Win32DirectXProbe.h"

TEST(Win32DirectXProbe, ReadsTheVersionResourceOfD3d9) {
  Win32DirectXProbe probe;
  std::u16string folder;
  ASSERT_TRUE(probe.SystemDirectory(folder));
  std::uint32_t low = 0, high = 0;
  ASSERT_TRUE(probe.FileFixedVersion(folder + u"\\d3d9.dll", low, high));
  EXPECT_NE(high, 0u);
  EXPECT_FALSE(probe.FileFixedVersion(folder + u"\\no-such-file-here.dll", low, high));
  EXPECT_EQ(GetFileFixedVersion(nullptr, &high, L"x"), FileVersionResult::kInvalidArgument);
}

TEST(Win32DirectXProbe, FilesAndProviderReportNineOrLater) {
  Win32DirectXProbe probe;
  std::uint32_t major = 0, minor = 99;
  char16_t letter = u'?';
  ASSERT_TRUE(GetDirectXVersionFromFiles(probe, &letter, &major, &minor));
  EXPECT_EQ(major, 9u);
  EXPECT_EQ(minor, 0u);
  EXPECT_EQ(letter, u' ');

  char16_t text[kDirectXTextCapacity] = {};
  std::uint32_t packed = 0;
  ASSERT_TRUE(GetDirectXVersion(probe, text, &packed));
  EXPECT_GE(packed, kLowestDirectXVersion);
  EXPECT_EQ(std::u16string(text).substr(0, 2), u"9.");

  std::uint32_t dxMajor = 0, dxMinor = 0;
  char16_t dxLetter = 0;
  if (probe.QueryDxDiagVersion(dxMajor, dxMinor, dxLetter)) {
    EXPECT_GE(dxMajor, 9u);
  }
}
