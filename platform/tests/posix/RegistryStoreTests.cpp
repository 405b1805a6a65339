// The file that keeps the registry on POSIX.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Text.h"
#include "platform/tests/TempFolder.h"

namespace platform {
namespace {

std::string ReadText(const std::string& path) {
  std::vector<std::uint8_t> data;
  if (!ReadWholeFile(path, data)) return "<unreadable>";
  return std::string(data.begin(), data.end());
}

class RegistryStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { SetRegistryFile(file_); }
  void TearDown() override { SetRegistryFile(""); }

  TempFolder folder_;
  std::string file_ = folder_ / "registry.txt";
};

TEST_F(RegistryStoreTest, ValuesLiveInTheFile) {
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeENG", true);
  ASSERT_NE(key, nullptr);
  ASSERT_TRUE(key->SetDword(u"VERSION", 812));
  ASSERT_TRUE(key->SetString(u"PATH", u"C:\\Games\\"));
  const std::string text = ReadText(file_);
  EXPECT_NE(text.find("[HKCU \"Software\\\\Sorvik\\\\VerimondeENG\"]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"VERSION\" = dword 812\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\"PATH\" = sz \"C:\\\\Games\\\\\"\n"), std::string::npos) << text;
  EXPECT_FALSE(PathExists(file_ + ".new"));  // the temporary file was renamed

  // Another file is another registry; coming back finds the values again.
  SetRegistryFile(folder_ / "other.txt");
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeENG", false), nullptr);
  SetRegistryFile(file_);
  auto again = RegistryKey::Open(RegistryRoot::CurrentUser, u"software\\sorvik\\verimondeeng", false);
  ASSERT_NE(again, nullptr);
  std::uint32_t version = 0;
  EXPECT_TRUE(again->GetDword(u"VERSION", version));
  EXPECT_EQ(version, 812u);
}

TEST_F(RegistryStoreTest, DamagedLinesCostOnlyThemselves) {
  const std::string text =
      "# comment\n"
      "\"orphan\" = dword 1\n"  // before any key
      "[HKCU \"Good\"]\r\n"     // CRLF line ends are fine
      "\"number\" = dword 42\r\n"
      "\"big\" = dword 4294967296\n"  // too large
      "\"neg\" = dword -1\n"
      "\"text\" = sz \"ok \\u0041\\\\\"\n"
      "\"open\" = sz \"no end\n"
      "\"badescape\" = sz \"\\q\"\n"
      "\"trailing\" = sz \"x\" junk\n"
      "\"other\" = binary \"00\"\n"
      "[HKXX \"Bad\"]\n"
      "\"lost\" = dword 7\n"
      "[HKLM \"Machine\\\\Key\"]\n"
      "  \"spaced\"   =   dword   9  \n";
  ASSERT_TRUE(WriteWholeFile(file_, text.data(), text.size()));

  auto good = RegistryKey::Open(RegistryRoot::CurrentUser, u"Good", false);
  ASSERT_NE(good, nullptr);
  std::uint32_t number = 0;
  std::u16string value;
  EXPECT_TRUE(good->GetDword(u"number", number));
  EXPECT_EQ(number, 42u);
  EXPECT_TRUE(good->GetString(u"text", value));
  EXPECT_EQ(value, u"ok A\\");
  for (const char16_t* name :
       {u"orphan", u"big", u"neg", u"open", u"badescape", u"trailing", u"other", u"lost"}) {
    EXPECT_FALSE(good->GetDword(name, number)) << Utf16ToUtf8(name);
    EXPECT_FALSE(good->GetString(name, value)) << Utf16ToUtf8(name);
  }
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, u"Bad", false), nullptr);
  auto machine = RegistryKey::Open(RegistryRoot::LocalMachine, u"Machine\\Key", false);
  ASSERT_NE(machine, nullptr);
  EXPECT_TRUE(machine->GetDword(u"spaced", number));
  EXPECT_EQ(number, 9u);

  // A change rewrites the file cleanly and keeps what could be read.
  ASSERT_TRUE(good->SetDword(u"added", 1));
  EXPECT_TRUE(good->GetDword(u"number", number));
  EXPECT_TRUE(machine->GetDword(u"spaced", number));
  EXPECT_EQ(ReadText(file_).find("junk"), std::string::npos);
}

TEST_F(RegistryStoreTest, AStoreThatCannotBeReadIsNotReplaced) {
  // A folder where the file should be cannot be read as a store.
  ASSERT_TRUE(MakeDirectory(file_));
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, u"Software\\X", true), nullptr);
  EXPECT_TRUE(DirectoryExists(file_));
}

TEST_F(RegistryStoreTest, TheDefaultFileComesFromTheEnvironment) {
  SetRegistryFile("");
  const char* old = std::getenv("VM_REGISTRY_FILE");
  const std::string saved = old ? old : "";
  const std::string file = folder_ / "from-env/registry.txt";
  setenv("VM_REGISTRY_FILE", file.c_str(), 1);
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, u"Env", true);
  if (old)
    setenv("VM_REGISTRY_FILE", saved.c_str(), 1);
  else
    unsetenv("VM_REGISTRY_FILE");
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(FileExists(file));  // its folder was made as well
  EXPECT_NE(ReadText(file).find("[HKCU \"Env\"]"), std::string::npos);
}

TEST_F(RegistryStoreTest, ProcessesWritingAtOnceLoseNothing) {
  ASSERT_NE(RegistryKey::Open(RegistryRoot::CurrentUser, u"Shared", true), nullptr);
  constexpr int kProcesses = 4;
  constexpr int kValues = 25;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      auto key = RegistryKey::Open(RegistryRoot::CurrentUser, u"Shared", false);
      bool ok = key != nullptr;
      for (int v = 0; ok && v < kValues; ++v) {
        ok = key->SetDword(Utf8ToUtf16("p" + std::to_string(p) + "v" + std::to_string(v)),
                           static_cast<std::uint32_t>(p * 100 + v));
      }
      _exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  auto key = RegistryKey::Open(RegistryRoot::CurrentUser, u"Shared", false);
  ASSERT_NE(key, nullptr);
  for (int p = 0; p < kProcesses; ++p) {
    for (int v = 0; v < kValues; ++v) {
      std::uint32_t number = 0;
      EXPECT_TRUE(key->GetDword(Utf8ToUtf16("p" + std::to_string(p) + "v" + std::to_string(v)), number));
      EXPECT_EQ(number, static_cast<std::uint32_t>(p * 100 + v));
    }
  }
}

}  // namespace
}  // namespace platform
