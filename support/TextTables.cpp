#include "support/TextTables.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>

#include "support/NTextManagerA.h"
#include "support/WideFormat.h"

namespace {

constexpr char16_t kNullText[] = u"NULL";

// The 30 tables, in static storage, all in shared mode.
NTextManagerA g_tables[kTextTableCount] = {
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
    NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true), NTextManagerA(true),
};

const TextTableEntry kRegistry[kTextTableCount] = {
    {&g_tables[0], 0, u"TextGlobalMgr"},      {&g_tables[1], 1, u"TextNPC"},
    {&g_tables[2], 2, u"TextQuestCondition"}, {&g_tables[3], 3, u"TextMgr"},
    {&g_tables[4], 4, u"TextMagic"},          {&g_tables[5], 5, u"TextLetter"},
    {&g_tables[6], 6, u"TextItem"},           {&g_tables[7], 7, u"TextNotify"},
    {&g_tables[8], 8, u"TextInterface"},      {&g_tables[9], 9, u"TextAttactType"},
    {&g_tables[10], 10, u"TextGameTip"},      {&g_tables[11], 11, u"TextStructure"},
    {&g_tables[12], 12, u"TextToopTip"},      {&g_tables[13], 13, u"TextCharDialog"},
    {&g_tables[14], 14, u"TextCharHelper"},   {&g_tables[15], 15, u"TextGameMaster"},
    {&g_tables[16], 16, u"TextCharInfo"},     {&g_tables[17], 17, u"TextItemHelper"},
    {&g_tables[18], 18, u"TextMap"},          {&g_tables[19], 19, u"TextGate"},
    {&g_tables[20], 20, u"TextEventScn"},     {&g_tables[21], 21, u"TextMsgBox"},
    {&g_tables[22], 22, u"TextIndsol"},       {&g_tables[23], 23, u"TextStoryBook"},
    {&g_tables[24], 24, u"TextHelp"},         {&g_tables[25], 25, u"TextDrellic"},
    {&g_tables[26], 26, u"TextTBSObject"},    {&g_tables[27], 27, u"TextVMDay"},
    {&g_tables[28], 28, u"TextHousingTalk"},  {&g_tables[29], 29, u"TextTBSMission"},
};

constexpr const char16_t* kFileNames[kTextTableCount] = {
    u"TextMgr_TextmgrGlobal_%s.ntx", u"TextMgr_TextmgrNPC_%s.ntx",   u"Textmgr_QuestCondition_%s.ntx",
    u"TextMgr_TextMgr_%s.ntx",       u"Textmgr_Magic_%s.ntx",        u"Textmgr_Letter_%s.ntx",
    u"Textmgr_Item_%s.ntx",          u"Textmgr_Notify_%s.ntx",       u"Textmgr_Interface_%s.ntx",
    u"Textmgr_AttackType_%s.ntx",    u"Textmgr_GameTip_%s.ntx",      u"Textmgr_Structure_%s.ntx",
    u"Textmgr_Tooltip_%s.ntx",       u"Textmgr_Char_Dialog_%s.ntx",  u"Textmgr_Char_Helper_%s.ntx",
    u"Textmgr_GameMaster_%s.ntx",    u"Textmgr_CharInfo_%s.ntx",     u"Textmgr_ItemHelper_%s.ntx",
    u"Textmgr_Map_%s.ntx",           u"Textmgr_Gate_%s.ntx",         u"TextMgr_EventScn_%s.ntx",
    u"Textmgr_MessageBox_%s.ntx",    u"TextMgr_IndSol_%s.ntx",       u"TextMgr_StoryBook_%s.ntx",
    u"TextMgr_Help_%s.ntx",          u"TextMgr_Drellic_%s.ntx",      u"TextMgr_TBSObject_%s.ntx",
    u"TextMgr_Vm_Today_%s.ntx",      u"TextMgr_Housing_Talk_%s.ntx", u"TextMgr_TBSMission_%s.ntx",
};

}  // namespace

const int kTextTableLoadOrder[kTextTableCount] = {3, 1,  0,  11, 8,  9, 4,  5,  10, 7,  12, 13, 14, 15, 21,
                                                  6, 17, 16, 18, 19, 2, 20, 22, 23, 24, 25, 26, 27, 28, 29};

const char16_t* TextTableFileName(int id) {
  return id >= 0 && id < kTextTableCount ? kFileNames[id] : nullptr;
}

const TextTableEntry* FindTextTable(int id) {
  // The registry holds the tables in id order.
  return id >= 0 && id < kTextTableCount ? &kRegistry[id] : nullptr;
}

bool LoadTextTable(int id, std::u16string_view path) {
  if (id < 0 || id >= kTextTableCount) return false;
  const TextTableEntry* entry = FindTextTable(id);
  if (entry == nullptr || !entry->table->Attach()) return false;
  return entry->table->Load(path, 1);
}

std::u16string TextTablePath(int id, const char16_t* language) {
  const char16_t* file = TextTableFileName(id);
  if (file == nullptr) return {};
  if (language == nullptr) language = u"";
  char16_t format[260];
  WFormat(format, 260, u"LANG/%s/TextMgr/%s", u"%s", file);
  char16_t path[260];
  WFormat(path, 260, format, language, language);
  return path;
}

bool LoadTextTableWithFallback(int id, const char16_t* language, const char16_t* fallback) {
  if (TextTableFileName(id) == nullptr) return false;
  if (LoadTextTable(id, TextTablePath(id, language))) return true;
  return LoadTextTable(id, TextTablePath(id, fallback));
}

void LoadTextTables(const char16_t* language, const char16_t* fallback) {
  for (int id : kTextTableLoadOrder) LoadTextTableWithFallback(id, language, fallback);
}

const char16_t* GetTextByName(const char16_t* key, int id) {
  const TextTableEntry* entry = FindTextTable(id);
  if (entry == nullptr || key == nullptr) return kNullText;
  const char16_t* text = entry->table->Find(key);
  return text != nullptr ? text : kNullText;
}

const char16_t* GetText(int number, int id) {
  // The key is the number in decimal, as "%d" writes it.
  char16_t key[16];
  char16_t* p = key + std::size(key);
  *--p = 0;
  std::uint32_t magnitude =
      number < 0 ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
  do {
    *--p = static_cast<char16_t>(u'0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (number < 0) *--p = u'-';
  return GetTextByName(p, id);
}

const char16_t* GetGlobalText(int number) { return GetText(number, kTextGlobal); }
const char16_t* GetNPCText(int number) { return GetText(number, kTextNPC); }
const char16_t* GetQuestConditionText(int number) { return GetText(number, kTextQuestCondition); }
const char16_t* GetTextMgrText(int number) { return GetText(number, kTextMgr); }
const char16_t* GetMagicText(int number) { return GetText(number, kTextMagic); }
const char16_t* GetLetterText(int number) { return GetText(number, kTextLetter); }
const char16_t* GetItemText(int number) { return GetText(number, kTextItem); }
const char16_t* GetNotifyText(int number) { return GetText(number, kTextNotify); }
const char16_t* GetInterfaceText(int number) { return GetText(number, kTextInterface); }
const char16_t* GetAttackTypeText(int number) { return GetText(number, kTextAttackType); }
const char16_t* GetGameTipText(int number) { return GetText(number, kTextGameTip); }
const char16_t* GetStructureText(int number) { return GetText(number, kTextStructure); }
const char16_t* GetTooltipText(int number) { return GetText(number, kTextTooltip); }
const char16_t* GetCharDialogText(int number) { return GetText(number, kTextCharDialog); }
const char16_t* GetGameMasterText(int number) { return GetText(number, kTextGameMaster); }
const char16_t* GetCharInfoText(int number) { return GetText(number, kTextCharInfo); }
const char16_t* GetItemHelperText(int number) { return GetText(number, kTextItemHelper); }
const char16_t* GetMapText(int number) { return GetText(number, kTextMap); }
const char16_t* GetGateText(int number) { return GetText(number, kTextGate); }
const char16_t* GetEventScnText(int number) { return GetText(number, kTextEventScn); }
const char16_t* GetMessageBoxText(int number) { return GetText(number, kTextMessageBox); }
const char16_t* GetIndSolText(int number) { return GetText(number, kTextIndSol); }
const char16_t* GetStoryBookText(const char16_t* key) { return GetTextByName(key, kTextStoryBook); }
const char16_t* GetHelpText(const char16_t* key) { return GetTextByName(key, kTextHelp); }
const char16_t* GetTBSObjectText(int number) { return GetText(number, kTextTBSObject); }
const char16_t* GetTodayText(const char16_t* key) { return GetTextByName(key, kTextVMDay); }
const char16_t* GetHousingTalkText(int number) { return GetText(number, kTextHousingTalk); }
const char16_t* GetTBSMissionText(int number) { return GetText(number, kTextTBSMission); }
const char16_t* GetTBSMissionTextByName(const char16_t* key) { return GetTextByName(key, kTextTBSMission); }

int GetTBSMissionKeyCount() {
  const TextTableEntry* entry = FindTextTable(kTextTBSMission);
  if (entry == nullptr || entry->table->Store() == nullptr) return 0;
  return entry->table->Store()->BucketCount();
}

const char16_t* GetRandomCharDialogText() { return GetCharDialogText(std::rand() % 10 + 2); }
