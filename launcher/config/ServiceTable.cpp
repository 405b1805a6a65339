#include "launcher/config/ServiceTable.h"

#include <memory>

#include "launcher/config/FixedText.h"
#include "launcher/config/PatchState.h"

using platform::RegistryRoot;

const ServiceTable::Row ServiceTable::kTable[kRows] = {
    {u"TEST", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeTest"},
    {u"KOR", RegistryRoot::CurrentUser, u"Software\\Sorvik\\Verimonde"},
    {u"ENG", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeENG"},
    {u"GER", RegistryRoot::CurrentUser, u"Software\\Sorvik\\VerimondeGer"},
    {u"CHN", RegistryRoot::CurrentUser, u"Software\\Zell\\Verimonde"},
    {u"TWN", RegistryRoot::CurrentUser, u"Software\\Tiberly\\Verimonde"},
    {u"JPN", RegistryRoot::LocalMachine, u"Software\\Dalux\\Verimonde"},
    {u"VIE", RegistryRoot::LocalMachine, u"Software\\Quorven\\Verimonde"},
};

namespace {

constexpr char16_t kLiteCheck[] = u"LITECHECK";

}  // namespace

const ServiceTable::Row* ServiceTable::FindService(std::u16string_view langcode) {
  char16_t code[kCodeLength];
  FixedText::Copy(code, langcode);
  for (char16_t* p = code; *p; ++p) {
    if (*p >= 'a' && *p <= 'z') *p = static_cast<char16_t>(*p - 32);
  }
  const std::u16string_view wanted = FixedText::View(code);
  for (const Row& row : kTable) {
    if (FixedText::View(row.code) == wanted) return &row;
  }
  return nullptr;
}

const ServiceTable::Row* ServiceTable::FindService(const PatchState& state) {
  return FindService(FixedText::View(state.langcode));
}

void ServiceTable::ReadLiteCheck(const PatchState& state, bool& liteFlag) {
  const Row* row = FindService(state);
  if (row == nullptr) return;
  std::uint32_t value = 0;
  if (auto key = platform::RegistryKey::Open(row->root, row->subkey, false)) {
    if (!key->GetDword(kLiteCheck, value)) value = 0;
  }
  liteFlag = value == 1;
}

void ServiceTable::ClearLiteCheck(const PatchState& state) {
  const Row* row = FindService(state);
  if (row == nullptr) return;
  if (auto key = platform::RegistryKey::Open(row->root, row->subkey, false)) {
    key->SetDword(kLiteCheck, 0);
  }
}
