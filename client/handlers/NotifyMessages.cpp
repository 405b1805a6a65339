// The game server's general notice (270): a notify kind and up to six
// values, turned into a text by the kind's range. This file holds the
// set-up, the ranges below 31000 and from 50000 on; the kinds 31001 to
// 31045 are in NotifyDetailMessages.cpp.
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/handlers/cltServerRtnVal.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/item/cltItemManager.h"
#include "game/kind/cltKindInfoSet.h"
#include "platform/MessageBox.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {

constexpr int kMentorDialogId = 230;
constexpr int kSolTalkDialogId = 165;
constexpr std::size_t kTextChars = 512;

enum class Table : std::uint8_t { Global, Notify, MessageBox };

const char16_t* TableText(Table table, int key) {
  switch (table) {
    case Table::Global:
      return GetGlobalText(key);
    case Table::Notify:
      return GetNotifyText(key);
    case Table::MessageBox:
      return GetMessageBoxText(key);
  }
  return nullptr;
}

// The kinds of the 1000 range that show one fixed text.
struct FixedRow {
  std::int32_t kind;
  Table table;
  std::int32_t key;
  std::int32_t lineKind;
};
constexpr FixedRow kFixedRows[] = {
    {1009, Table::Global, 15, 1},      {1010, Table::Global, 15, 1},      {1021, Table::Global, 15, 1},
    {1011, Table::Global, 17, 1},      {1020, Table::Notify, 535, 0},     {1022, Table::Notify, 503, 1},
    {1025, Table::MessageBox, 101, 1}, {1026, Table::MessageBox, 102, 1}, {1027, Table::MessageBox, 105, 1},
    {1028, Table::MessageBox, 756, 1}, {1029, Table::MessageBox, 756, 1}, {1030, Table::MessageBox, 756, 1},
    {1031, Table::Notify, 12, 1},      {1032, Table::Global, 29, 1},      {1033, Table::Notify, 1125, 1},
    {1034, Table::Global, 28, 1},      {1035, Table::Global, 30, 1},      {1037, Table::Global, 30, 1},
    {1038, Table::Global, 177, 1},     {1040, Table::Global, 33, 1},      {1041, Table::Global, 34, 1},
    {1042, Table::Global, 35, 1},      {1043, Table::Global, 214, 1},     {1044, Table::Global, 36, 1},
    {1046, Table::Notify, 50, 1},      {1047, Table::Notify, 490, 1},     {1048, Table::Notify, 491, 1},
    {1049, Table::Notify, 489, 1},     {1050, Table::Notify, 492, 1},     {1051, Table::Notify, 493, 1},
    {1052, Table::Notify, 494, 1},     {1053, Table::Notify, 476, 1},     {1055, Table::Notify, 459, 0},
};

}  // namespace

void cltClient::NotifyDiagnosticBox(const char16_t* text) {
  platform::ShowMessageBox(nullptr, text, u"cltClient::DoMsg_GAMEMSG_RESPONSE_NOTIFY", platform::mb::Ok);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_NOTIFY(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t kind = 0;
  std::int32_t v[6] = {};
  if (!reader.ReadI32(0, kind)) return;
  // Values the message does not carry read as 0.
  for (int i = 0; i < 6; ++i) reader.ReadI32(4 + 4 * static_cast<std::size_t>(i), v[i]);
  char16_t buffer[kTextChars] = {};
  WFormat(buffer, kTextChars, u"notify msg : %d", kind);
  if (GetDialog(handlers::kNotifyDialogId) == nullptr) CreateDialog(handlers::kNotifyDialogId, 0);

  if (kind < 1000) {
    NotifyBelow1000(kind, v, buffer);
  } else if (kind <= 30000) {
    if (NotifyRange1000(kind, v, buffer)) PlaySound(3, 0, 0);
  } else if (kind < 31000) {
    if (kind == 30001)
      NotifyMonsterInstruct(v);
    else
      NotifyDiagnosticBox(buffer);
  } else if (kind < 50000) {
    NotifyDetail(reader, kind, v, buffer);
  } else {
    NotifyChat(reader, kind, v, buffer);
  }
}

void cltClient::NotifyBelow1000(std::int32_t kind, const std::int32_t* v, char16_t* buffer) {
  const char16_t* text = nullptr;
  switch (kind) {
    case 101:
      text = GetGlobalText(2);
      break;
    case 102:
      text = GetGlobalText(3);
      break;
    case 103:
      text = v[0] == 1 ? GetGlobalText(4) : GetNotifyText(50);
      break;
    case 104:
      if (v[0] == 1) {
        if (v[1] < 1 || v[1] > 8 || pclPIF == nullptr) return;
        const cltSolInfo* sol = pclPIF->GetSolInfo(1, v[1]);
        if (sol == nullptr || sol->kind <= 0) return;
        FormatParamText(buffer, kTextChars, GetGlobalText(5), u"name", sol->name, u"$level",
                        static_cast<int>(sol->level), u"$money", v[2]);
        text = buffer;
      } else {
        text = v[0] == 2 ? GetStructureText(16) : GetNotifyText(50);
      }
      break;
    case 105:
      if (v[0] == 3) {
        FormatParamText(buffer, kTextChars, GetNotifyText(17), u"$level", 20);
        text = buffer;
      } else {
        text = v[0] == 1   ? GetGlobalText(6)
               : v[0] == 2 ? GetNotifyText(1382)
               : v[0] == 4 ? GetNotifyText(7)
                           : GetNotifyText(50);
      }
      break;
    case 106:
      if (v[0] == 1) {
        if (auto* mentor = handlers::Window(*this, kMentorDialogId)) mentor->SetValue("requestState", 0);
        return;
      }
      text = v[0] == 2 ? GetNotifyText(119) : GetNotifyText(167);
      break;
    case 107:
      return;
    case 108: {
      cltServerRtnVal value;
      value.SetInt4(v[0], 0, 0, 0);
      ServerReturnNotice(&value, 0);
      return;
    }
    case 109: {
      static constexpr int kKeys[] = {53, 22, 437, 977, 56};
      text = GetNotifyText(v[0] >= 1 && v[0] <= 5 ? kKeys[v[0] - 1] : 50);
      break;
    }
    case 110:
      text = GetNotifyText(v[0] == 1 ? 83 : v[0] == 110 ? 408 : 50);
      break;
    case 111:
      text = GetNotifyText(121);
      break;
    case 112:
      text = GetNotifyText(183);
      break;
    case 113:
      text = GetNotifyText(764);
      break;
    case 114:
      text = GetNotifyText(1147);
      break;
    default:
      NotifyDiagnosticBox(buffer);
      return;
  }
  handlers::Line(*this, text, 1);
}

bool cltClient::NotifyRange1000(std::int32_t kind, const std::int32_t* v, char16_t* buffer) {
  for (const FixedRow& row : kFixedRows) {
    if (row.kind != kind) continue;
    handlers::Line(*this, TableText(row.table, row.key), row.lineKind);
    return true;
  }
  if (kind >= 1001 && kind <= 1008) {
    handlers::Line(*this, GetGlobalText(7 + kind - 1001), 1);
    return true;
  }
  if (kind >= 1012 && kind <= 1018) {
    handlers::Line(*this, GetNotifyText(505 + kind - 1012), 0);
    return true;
  }
  switch (kind) {
    case 1023: {
      if (v[0] < 1 || v[0] > cltPersonInfoSet::kMaxKind) return false;
      const char16_t* name = pclKindInfoSet != nullptr ? pclKindInfoSet->GetKindName(v[0]) : nullptr;
      FormatParamText(buffer, kTextChars, GetGlobalText(26), u"solname", name != nullptr ? name : u"",
                      u"$pleasure", v[2], u"$money", v[3]);
      handlers::Line(*this, buffer, 1);
      if (auto* talk = handlers::Window(*this, kSolTalkDialogId);
          talk != nullptr && talk->IsVisible() && talk->GetValue("talk", -1) == v[1]) {
        talk->Show(false);
        CloseDialog(kSolTalkDialogId);
      }
      return true;
    }
    case 1024: {
      if (v[0] < 1 || v[0] > 8 || pclPIF == nullptr) return false;
      const cltSolInfo* sol = pclPIF->GetSolInfo(1, v[0]);
      if (sol == nullptr || sol->kind == 0) return false;
      return true;
    }
    case 1036: {
      const char16_t* name = pclItemManager != nullptr ? pclItemManager->GetItemName(v[0], 0) : nullptr;
      FormatParamText(buffer, kTextChars, GetGlobalText(31), u"itemname", name != nullptr ? name : u"",
                      u"$pcbuyprice", v[1], u"$pcsellprice", v[2]);
      handlers::Line(*this, buffer, 1);
      return true;
    }
    case 1039: {
      const cltCharCommon* hero = pclCM != nullptr ? pclCM->GetChar(cltCharManager::kHeroID) : nullptr;
      if (v[0] == -91 && hero != nullptr && hero->GetKind() > 0) handlers::Line(*this, GetGlobalText(32), 1);
      return true;
    }
    case 1045:
      SafeFormat(buffer, kTextChars, GetNotifyText(428) != nullptr ? GetNotifyText(428) : u"", {v[0]});
      handlers::Line(*this, buffer, 1);
      return true;
    case 1054:
      if (auto* privateChat = handlers::Window(*this, handlers::kChatDialogId)) {
        privateChat->Call("ReceiveNotice", {v[1], v[0]});
        privateChat->CallText("ReceiveNoticeText", handlers::Str(GetMessageBoxText(44)) + u"|" +
                                                       handlers::Str(GetInterfaceText(953)));
      }
      return true;
    default:
      // Kind 1019 and every other kind of the range.
      NotifyDiagnosticBox(buffer);
      return true;
  }
}

void cltClient::NotifyMonsterInstruct(const std::int32_t* v) {
  if (m_Hero.battleIndex >= 0 || pclCM == nullptr) return;
  for (int which = 1; which <= 2; ++which) {
    const int id = pclCM->GetIDByUnique(v[which]);
    if (!pclCM->IsValidID(id) || pclCM->GetChar(id) == nullptr) continue;
    // The character's head overlay shows the monster instruction.
    m_MonsterInstructs.push_back({id, which == 1 ? 1 : 0, v[0]});
    if (m_MonsterInstructs.size() > 32) m_MonsterInstructs.erase(m_MonsterInstructs.begin());
    if (id == cltCharManager::kHeroID) PlaySound(70, 0, 0);
  }
}

void cltClient::NotifyChat(const cltMsgReader& reader, std::int32_t kind, const std::int32_t* v,
                           char16_t* buffer) {
  std::u16string name;
  reader.ReadText(8, 24, name);
  std::int32_t lineKind = -1;
  const char16_t* itemName = nullptr;
  if (kind == 50002 || kind == 50004 || kind == 50005)
    itemName = pclItemManager != nullptr ? pclItemManager->GetItemName(v[0], 0) : nullptr;
  switch (kind) {
    case 50001:
      FormatParamText(buffer, kTextChars, GetNotifyText(368), u"charname", name.c_str());
      lineKind = 2;
      break;
    case 50003:
      FormatParamText(buffer, kTextChars, GetNotifyText(370), u"charname", name.c_str());
      lineKind = 1;
      break;
    case 50002:
    case 50004:
    case 50005:
      if (itemName == nullptr || itemName[0] == 0) break;
      FormatParamText(buffer, kTextChars,
                      GetNotifyText(kind == 50002   ? 369
                                    : kind == 50004 ? 371
                                                    : 372),
                      u"charname", name.c_str(), u"itemname", itemName);
      lineKind = kind == 50002 ? 2 : 1;
      break;
    default:
      break;
  }
  if (buffer[0] != 0) AddChatText(GetNotifyText(326), 0, buffer, 7);
  if (lineKind >= 0) handlers::Line(*this, buffer, lineKind);
}
