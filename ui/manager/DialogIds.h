#pragma once
// The ids of the game's dialog windows that code names, in one place. The
// dialog manager, the dialog services, the client and the hotkeys all use
// these; ids only the data files name stay in the data.
namespace dialog_id {

// The login road's windows.
constexpr int kMessageBox = 1;
constexpr int kNotice = 6;
constexpr int kWorldList = 31;
constexpr int kLogin = 33;
constexpr int kCharacterSelect = 34;
constexpr int kSecondPassInit = 50;
constexpr int kSecondPassConfirm = 142;
constexpr int kSecondPassRegist = 143;
constexpr int kCredits = 167;
constexpr int kSecurityCard = 481;
constexpr int kWaitPerson = 484;
constexpr int kBackToLogin = 489;
constexpr int kSoftKeyboard = 595;

constexpr int kChat = 4;
constexpr int kExitMenu = 9;
constexpr int kDialog17 = 17;
constexpr int kDeath = 30;
constexpr int kPersonalShop = 43;
constexpr int kHelp = 49;
constexpr int kFirstPanel = 103;  // the nine hero and mercenary panels, 103..111
constexpr int kLastPanel = 111;
constexpr int kPanelFrame = 121;  // the HUD frame holding the panels and quick slots
constexpr int kBookmarks = 134;
constexpr int kSkillInfo = 137;
constexpr int kDialog141 = 141;
constexpr int kWorldMap = 157;
constexpr int kDialog161 = 161;
constexpr int kPostOffice = 162;
constexpr int kBulletin = 163;
constexpr int kDialog169 = 169;
constexpr int kDialog254 = 254;
constexpr int kDialog269 = 269;
constexpr int kQuestCondition = 281;
constexpr int kHelperQuestion = 380;
constexpr int kHelperAnswer = 381;
constexpr int kHelperList = 382;
constexpr int kGameInfo = 392;
constexpr int kEmotes = 417;
constexpr int kPageMirror = 469;
constexpr int kDialog514 = 514;
constexpr int kDialog517 = 517;
constexpr int kBattleField538 = 538;
constexpr int kRaid = 588;
constexpr int kDiary = 596;

}  // namespace dialog_id
