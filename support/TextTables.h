#pragma once
// The client's 30 localised text tables: a fixed registry of tables in the
// shared text store, the rule by which each table's file is found for a
// language (with a fallback language), and the lookups by number or text
// key. A text that is missing, or a table that is unknown or not loaded,
// reads as the constant text "NULL".
#include <cstdint>
#include <string>
#include <string_view>

class NTextManagerA;

struct TextTableEntry {
  NTextManagerA* table;
  int id;
  char16_t name[256];
};

inline constexpr int kTextTableCount = 30;

// Table ids in the order of the registry.
enum TextTableId : int {
  kTextGlobal = 0,
  kTextNPC = 1,
  kTextQuestCondition = 2,
  kTextMgr = 3,
  kTextMagic = 4,
  kTextLetter = 5,
  kTextItem = 6,
  kTextNotify = 7,
  kTextInterface = 8,
  kTextAttackType = 9,
  kTextGameTip = 10,
  kTextStructure = 11,
  kTextTooltip = 12,
  kTextCharDialog = 13,
  kTextCharHelper = 14,
  kTextGameMaster = 15,
  kTextCharInfo = 16,
  kTextItemHelper = 17,
  kTextMap = 18,
  kTextGate = 19,
  kTextEventScn = 20,
  kTextMessageBox = 21,
  kTextIndSol = 22,
  kTextStoryBook = 23,
  kTextHelp = 24,
  kTextDrellic = 25,
  kTextTBSObject = 26,
  kTextVMDay = 27,
  kTextHousingTalk = 28,
  kTextTBSMission = 29,
};

// The order in which the start-up loads the tables (and so the order of
// their tags in the shared store).
extern const int kTextTableLoadOrder[kTextTableCount];

// The file name of a table below "LANG/%s/TextMgr/", with "%s" for the
// language code; null for an unknown id.
const char16_t* TextTableFileName(int id);

// "LANG/<language>/TextMgr/" and the table's file name for the language
// (cut to 259 characters); empty for an unknown id.
std::u16string TextTablePath(int id, const char16_t* language);

const TextTableEntry* FindTextTable(int id);
// Attaches the table to the shared store and loads the file at `path`; true
// only when the file was loaded. False for an id outside 0..29.
bool LoadTextTable(int id, std::u16string_view path);
// Loads one table for the language, and when that fails once more for the
// fallback language. True when either attempt loaded the table.
bool LoadTextTableWithFallback(int id, const char16_t* language, const char16_t* fallback);
// All 30 tables in the start-up's order.
void LoadTextTables(const char16_t* language, const char16_t* fallback);

const char16_t* GetTextByName(const char16_t* key, int id);
const char16_t* GetText(int number, int id);

const char16_t* GetGlobalText(int number);
const char16_t* GetNPCText(int number);
const char16_t* GetQuestConditionText(int number);
const char16_t* GetTextMgrText(int number);
const char16_t* GetMagicText(int number);
const char16_t* GetLetterText(int number);
const char16_t* GetItemText(int number);
const char16_t* GetNotifyText(int number);
const char16_t* GetInterfaceText(int number);
const char16_t* GetAttackTypeText(int number);
const char16_t* GetGameTipText(int number);
const char16_t* GetStructureText(int number);
const char16_t* GetTooltipText(int number);
const char16_t* GetCharDialogText(int number);
const char16_t* GetGameMasterText(int number);
const char16_t* GetCharInfoText(int number);
const char16_t* GetItemHelperText(int number);
const char16_t* GetMapText(int number);
const char16_t* GetGateText(int number);
const char16_t* GetEventScnText(int number);
const char16_t* GetMessageBoxText(int number);
const char16_t* GetIndSolText(int number);
const char16_t* GetStoryBookText(const char16_t* key);
const char16_t* GetHelpText(const char16_t* key);
const char16_t* GetTBSObjectText(int number);
const char16_t* GetTodayText(const char16_t* key);
const char16_t* GetHousingTalkText(int number);
const char16_t* GetTBSMissionText(int number);
const char16_t* GetTBSMissionTextByName(const char16_t* key);

// The bucket count of the store that table 29 uses; 0 before it is attached.
int GetTBSMissionKeyCount();
// A random line of the character dialog table (keys 2 to 11).
const char16_t* GetRandomCharDialogText();
