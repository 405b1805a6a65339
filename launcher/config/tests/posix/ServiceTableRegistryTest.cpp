// POSIX only: the registry is a store file there, one per test; on Windows
// these keys would be the real installation records of the editions.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "launcher/config/FixedText.h"
#include "launcher/config/PatchState.h"
#include "launcher/config/ServiceTable.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"

namespace {

using platform::RegistryKey;
using platform::RegistryRoot;

// Every test works in a registry store file of its own.
class ServiceTableRegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    file_ = platform::TempDirectory() + "/vm-launcher-registry-" + std::to_string(random()) +
            std::to_string(random()) + ".txt";
    platform::SetRegistryFile(file_);
  }
  void TearDown() override {
    platform::RemoveFile(file_);
    platform::RemoveFile(file_ + ".lock");
    platform::SetRegistryFile("");
  }

  static void SetLiteCheck(RegistryRoot root, const char16_t* subkey, std::uint32_t value) {
    auto key = RegistryKey::Open(root, subkey, true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->SetDword(u"LITECHECK", value));
  }
  static std::uint32_t LiteCheck(RegistryRoot root, const char16_t* subkey) {
    auto key = RegistryKey::Open(root, subkey, false);
    std::uint32_t value = 12345;
    if (key) key->GetDword(u"LITECHECK", value);
    return value;
  }
  void UseEdition(const char16_t* code) { FixedText::Copy(state_.langcode, code); }

  std::string file_;
  PatchState state_;
};

TEST_F(ServiceTableRegistryTest, LiteOnlyForTheValueOne) {
  const std::uint32_t values[] = {1, 0, 2, 0xFFFFFFFFu};
  for (std::uint32_t value : values) {
    SetLiteCheck(RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeENG", value);
    UseEdition(u"eng");
    bool lite = !(value == 1);
    ServiceTable::ReadLiteCheck(state_, lite);
    EXPECT_EQ(lite, value == 1) << value;
  }
}

TEST_F(ServiceTableRegistryTest, LocalMachineEditionsReadTheirOwnRoot) {
  // The same subkey under the other root must not count.
  SetLiteCheck(RegistryRoot::CurrentUser, u"Software\\Dalux\\Verimonde", 1);
  UseEdition(u"JPN");
  bool lite = true;
  ServiceTable::ReadLiteCheck(state_, lite);
  EXPECT_FALSE(lite);
  SetLiteCheck(RegistryRoot::LocalMachine, u"Software\\Dalux\\Verimonde", 1);
  ServiceTable::ReadLiteCheck(state_, lite);
  EXPECT_TRUE(lite);
}

TEST_F(ServiceTableRegistryTest, MissingKeyOrValueIsNotLite) {
  UseEdition(u"GER");
  bool lite = true;
  ServiceTable::ReadLiteCheck(state_, lite);  // no key
  EXPECT_FALSE(lite);
  {
    auto key = RegistryKey::Open(RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeGer", true);
    ASSERT_NE(key, nullptr);
    ASSERT_TRUE(key->SetString(u"LITECHECK", u"1"));  // not a DWORD
  }
  lite = true;
  ServiceTable::ReadLiteCheck(state_, lite);
  EXPECT_FALSE(lite);
}

TEST_F(ServiceTableRegistryTest, WithoutAnEditionTheFlagAndRegistryAreLeftAlone) {
  SetLiteCheck(RegistryRoot::CurrentUser, u"Software\\Sorvik\\Verimonde", 1);
  UseEdition(u"KOREA");
  bool lite = true;
  ServiceTable::ReadLiteCheck(state_, lite);
  EXPECT_TRUE(lite);
  ServiceTable::ClearLiteCheck(state_);
  EXPECT_EQ(LiteCheck(RegistryRoot::CurrentUser, u"Software\\Sorvik\\Verimonde"), 1u);
}

TEST_F(ServiceTableRegistryTest, ClearWritesZeroOnlyToAnExistingKey) {
  SetLiteCheck(RegistryRoot::CurrentUser, u"Software\\Tiberly\\Verimonde", 1);
  UseEdition(u"twn");
  ServiceTable::ClearLiteCheck(state_);
  EXPECT_EQ(LiteCheck(RegistryRoot::CurrentUser, u"Software\\Tiberly\\Verimonde"), 0u);
  bool lite = true;
  ServiceTable::ReadLiteCheck(state_, lite);
  EXPECT_FALSE(lite);

  // A missing key is not made.
  UseEdition(u"CHN");
  ServiceTable::ClearLiteCheck(state_);
  EXPECT_EQ(RegistryKey::Open(RegistryRoot::CurrentUser, u"Software\\Zell\\Verimonde", false), nullptr);
}

}  // namespace
