#include <gtest/gtest.h>

#include <string>

#include "launcher/config/ServiceTable.h"
#include "platform/Registry.h"

namespace {

using platform::RegistryRoot;

TEST(ServiceTableTest, FindsTheEditionByUpperCasedCode) {
  struct Case {
    const char16_t* langcode;
    const char16_t* code;  // null: no edition
  };
  const Case cases[] = {
      {u"kor", u"KOR"},    {u"KOR", u"KOR"}, {u"Test", u"TEST"}, {u"vie", u"VIE"},
      {u"KOREA", nullptr}, {u"KO", nullptr}, {u"", nullptr},     {u"ENG ", nullptr},
  };
  for (const Case& c : cases) {
    const ServiceTable::Row* row = ServiceTable::FindService(c.langcode);
    if (c.code == nullptr) {
      EXPECT_EQ(row, nullptr) << static_cast<int>(c.langcode[0]);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(std::u16string(row->code), c.code);
    }
  }
}

TEST(ServiceTableTest, TableRowsInSearchOrder) {
  const struct {
    const char16_t* code;
    RegistryRoot root;
    const char16_t* subkey;
  } expected[] = {
      {u"TEST", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeTest"},
      {u"KOR", RegistryRoot::CurrentUser, u"Software\\Sorvik\\Verimonde"},
      {u"ENG", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeENG"},
      {u"GER", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeGer"},
      {u"CHN", RegistryRoot::CurrentUser, u"Software\\Zell\\Verimonde"},
      {u"TWN", RegistryRoot::CurrentUser, u"Software\\Tiberly\\Verimonde"},
      {u"JPN", RegistryRoot::LocalMachine, u"Software\\Dalux\\Verimonde"},
      {u"VIE", RegistryRoot::LocalMachine, u"Software\\Quorven\\Verimonde"},
  };
  for (int i = 0; i < ServiceTable::kRows; ++i) {
    const ServiceTable::Row& row = ServiceTable::RowAt(i);
    EXPECT_EQ(std::u16string(row.code), expected[i].code) << i;
    EXPECT_EQ(row.root, expected[i].root) << i;
    EXPECT_EQ(std::u16string(row.subkey), expected[i].subkey) << i;
  }
}

}  // namespace
