#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/system/NiFileStream.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace enginetest {
namespace {

TEST(FileStreamEnvironment, ReferencesAreExpanded) {
  const std::string folder = platform::TempDirectory();
  const std::string name = "engine_env_test_" + std::to_string(platform::CurrentProcessId()) + ".txt";
  ::setenv("VM_ENGINE_TEST_FOLDER", folder.c_str(), 1);
  {
    NiFileStream out(("%VM_ENGINE_TEST_FOLDER%/" + name).c_str(), NiFileStream::WRITE_ONLY);
    ASSERT_TRUE(out.IsGood());
    out.PutString("found");
  }
  EXPECT_TRUE(platform::FileExists(folder + "/" + name));
  platform::RemoveFile(folder + "/" + name);
  ::unsetenv("VM_ENGINE_TEST_FOLDER");

  char expanded[NiFileStream::kMaxPath];
  NiFileStream::ExpandEnvironment("%VM_ENGINE_TEST_FOLDER%/env.txt", expanded);
  EXPECT_STREQ(expanded, "%VM_ENGINE_TEST_FOLDER%/env.txt");  // unset: kept as written
  NiFileStream::ExpandEnvironment("100%", expanded);
  EXPECT_STREQ(expanded, "100%");
  std::string longPath(400, 'p');
  NiFileStream::ExpandEnvironment(longPath.c_str(), expanded);
  EXPECT_EQ(std::string(expanded), std::string(259, 'p'));
}

}  // namespace
}  // namespace enginetest
