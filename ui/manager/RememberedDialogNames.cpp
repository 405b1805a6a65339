#include "ui/manager/RememberedDialogNames.h"

#include <cstring>

namespace {
constexpr const char* kNames[kRememberedDialogNameCount] = {
    "dialog_setting",        "dialog_NotifyGetItem", "dialog_NotifyMsg",
    "dialog_RareItem",       "dialog_GetPackItem",   "dialog_GetPackSelect",
    "dialog_BattleCharMenu", "dialog_CelebrateMsg",  "dialog_Chat",
};

struct TableInitializer {
  TableInitializer() { InitRememberedDialogNames(g_RememberedDialogNames); }
};
}  // namespace

RememberedDialogName g_RememberedDialogNames[kRememberedDialogNameCount];

void InitRememberedDialogNames(RememberedDialogName (&table)[kRememberedDialogNameCount]) {
  for (std::size_t i = 0; i < kRememberedDialogNameCount; ++i) {
    std::memset(table[i].m_szName, 0, sizeof(table[i].m_szName));
    std::strncpy(table[i].m_szName, kNames[i], sizeof(table[i].m_szName) - 1);
    table[i].m_bMatched = false;
  }
}

namespace {
const TableInitializer g_initializer;
}  // namespace
