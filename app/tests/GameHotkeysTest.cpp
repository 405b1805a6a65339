#include "app/hotkeys/GameHotkeys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/MainWndProc.h"
#include "app/hotkeys/HotkeyCommands.h"
#include "app/hotkeys/KeyboardSystem.h"
#include "platform/Window.h"

namespace {

// The game as the hotkeys see it: dialogs by id, the hero and the battle,
// with everything the hotkeys did written down.
class FakeGame : public HotkeyLinks {
 public:
  bool client = true;
  std::int32_t state = 10;
  bool inGame = true;
  bool hero = true;
  bool inBattle = false;
  bool inField = false;
  bool inHouse = false;
  std::int32_t gm = 0;
  std::int32_t order = 1;
  std::int32_t map = 1;
  bool fullScreen = false;
  bool latch = false;
  bool modal = false;
  std::set<int> exists;
  std::set<int> visible;
  std::vector<std::string> log;
  std::map<int, std::int32_t> numberKeys;
  std::int32_t selected = 0;
  std::set<int> mercenaries;
  bool battleManager = false;
  std::int32_t battleState = 0;
  int skills = 0;
  std::int32_t position = 0;
  std::uint8_t selectable = 1;
  bool editFocused = true;
  std::set<std::pair<int, int>> usableEmotes;

  void Log(const std::string& s) { log.push_back(s); }
  bool Did(const std::string& s) const {
    for (const auto& e : log)
      if (e == s) return true;
    return false;
  }

  bool HasClient() override { return client; }
  std::int32_t GameState() override { return state; }
  bool InGame() override { return inGame; }
  void Screenshot() override { Log("screenshot"); }
  void PlaySound(int s) override { Log("sound " + std::to_string(s)); }
  std::int32_t NumberKeySlot(int key) override {
    auto it = numberKeys.find(key);
    return it == numberKeys.end() ? -1 : it->second;
  }
  void AssignNumberKey(int key, std::int32_t slot) override {
    for (auto& [k, v] : numberKeys)
      if (v == slot) v = -1;
    numberKeys[key] = slot;
  }
  void SetControlFlags(std::uint32_t f, bool on) override {
    Log("flags " + std::to_string(f) + (on ? " on" : " off"));
  }
  bool IsFullScreen() override { return fullScreen; }
  void SendValueMsg(std::uint16_t m, std::uint16_t) override { Log("msg " + std::to_string(m)); }
  bool HasCharManager() override { return true; }
  bool HasHero() override { return hero; }
  bool IsHeroValid() override { return hero; }
  std::int32_t HeroKind() override { return hero ? 1 : 0; }
  bool HeroInBattle() override { return inBattle; }
  bool HeroInBattleField() override { return inField; }
  bool HeroInHouse() override { return inHouse; }
  std::int32_t HeroGMLevel() override { return gm; }
  std::int32_t HeroOrderKind() override { return order; }
  std::int32_t HeroMapIndex() override { return map; }
  void SendQuestProgress(int c) override { Log("quest " + std::to_string(c)); }
  void PushIndiEvent(int k, int s, int n) override {
    Log("event " + std::to_string(k) + " " + std::to_string(s) + " " + std::to_string(n));
  }
  void PushSelectInBattle() override { Log("select in battle"); }
  void FormationExchange(int p) override { Log("formation " + std::to_string(p)); }
  bool HasDialogManager() override { return true; }
  bool DialogExists(int id) override { return exists.count(id) != 0; }
  bool DialogCreated(int id) override { return exists.count(id) != 0; }
  bool DialogVisible(int id) override { return visible.count(id) != 0; }
  void CreateDialog(int id) override {
    exists.insert(id);
    Log("create " + std::to_string(id));
  }
  void OpenDialog(int id) override {
    visible.insert(id);
    Log("open " + std::to_string(id));
  }
  void HideDialog(int id) override {
    visible.erase(id);
    Log("hide " + std::to_string(id));
  }
  void CloseDialog(int id) override {
    visible.erase(id);
    Log("close " + std::to_string(id));
  }
  bool ChatLatch() override { return latch; }
  void SetChatLatch(bool on) override { latch = on; }
  bool IsModal() override { return modal; }
  void ShowAllWindows(int mode) override { Log("all windows " + std::to_string(mode)); }
  void UseQuickSlot(int s) override { Log("quick slot " + std::to_string(s)); }
  bool FocusedEditTakesText() override { return editFocused; }
  void InsertAtCaret(const char16_t*) override { Log("insert macro"); }
  const char16_t* ChatMacro(int index) override { return index == 0 ? u"hello" : u""; }
  bool HasTextDisplay() override { return true; }
  void ShowNotice(int id, int, int) override { Log("notice " + std::to_string(id)); }
  bool HasPanel() override { return true; }
  std::int32_t SelectedSlot() override { return selected; }
  void SelectSlot(std::int32_t s) override {
    selected = s;
    Log("select " + std::to_string(s));
  }
  bool SlotHasMercenary(int s) override { return mercenaries.count(s) != 0; }
  bool HasBattleManager() override { return battleManager; }
  std::int32_t BattleState() override { return battleState; }
  int BattleSkillCount() override { return skills; }
  std::int32_t BattleSkill(int entry) override { return 100 + entry; }
  std::int32_t SelectedPosition() override { return position; }
  std::uint8_t PositionSelectable(std::int32_t) override { return selectable; }
  void GiveBattleOrder(std::int32_t kind) override { Log("order " + std::to_string(kind)); }
  void BattleViewStep() override { Log("view step"); }
  bool BattleFieldBlocksMenu() override { return inField; }
  bool IsSystemLimited(int) override { return false; }
  bool EmoteUsable(int t, int e) override { return usableEmotes.count({t, e}) != 0; }
  void UseEmote(int t, int e) override { Log("emote " + std::to_string(t) + " " + std::to_string(e)); }
  void SetUpStats() override { Log("stats set up"); }
  void ShowStats(bool on) override { Log(on ? "stats on" : "stats off"); }
  void ToggleToolWindow(int w) override { Log("tool " + std::to_string(w)); }
  void ToggleGMHelp() override { Log("gm help"); }
  void ToggleDoodads() override { Log("doodads"); }
  void BattleFieldKey(std::uint32_t k) override { Log("field key " + std::to_string(k)); }
  void HousingKey(std::uint32_t k) override { Log("house key " + std::to_string(k)); }
};

TEST(AcceleratorTable, ResourceScriptListsEveryCommandOfTheTable) {
  std::ifstream rc(VM_APP_RC_FILE);
  ASSERT_TRUE(rc.good());
  std::stringstream text;
  text << rc.rdbuf();
  const std::string script = text.str();
  const auto begin = script.find("415 ACCELERATORS");
  ASSERT_NE(begin, std::string::npos);
  std::istringstream lines(script.substr(script.find("BEGIN", begin) + 5));
  std::set<std::tuple<int, bool, bool, int>> listed;
  std::string line;
  while (std::getline(lines, line) && line.find("END") == std::string::npos) {
    if (line.find_first_not_of(' ') == std::string::npos) continue;
    listed.insert({std::stoi(line, nullptr, 16), line.find("CONTROL") != std::string::npos,
                   line.find("ALT") != std::string::npos, std::stoi(line.substr(line.find(',') + 1))});
  }
  int count = 0;
  const AcceleratorEntry* table = ClientAccelerators(count);
  std::set<std::tuple<int, bool, bool, int>> expected;
  for (int i = 0; i < count; ++i)
    expected.insert({table[i].key, table[i].control, table[i].alt, table[i].command});
  EXPECT_EQ(listed, expected);
}

TEST(AcceleratorTable, KeysGiveTheirCommands) {
  struct Case {
    std::uint16_t key;
    bool control, alt;
    std::uint16_t command;
  } cases[] = {{'1', true, false, 40011},   {'2', true, false, 40012},   {'3', true, false, 40014},
               {'9', true, false, 40020},   {'0', true, false, 40021},   {0x70, false, false, 40004},
               {0x75, false, false, 40047}, {0x77, false, false, 40030}, {0x79, false, false, 40049},
               {0x7A, false, false, 40022}, {'M', false, true, 40035},   {'O', false, true, 40103},
               {'4', false, true, 40055},   {'0', false, true, 40061},   {0x25, true, false, 40075}};
  int count = 0;
  const AcceleratorEntry* table = ClientAccelerators(count);
  for (const Case& c : cases) {
    int found = 0;
    for (int i = 0; i < count; ++i) {
      if (table[i].key == c.key && table[i].control == c.control && table[i].alt == c.alt) {
        EXPECT_EQ(table[i].command, c.command) << c.key;
        ++found;
      }
    }
    EXPECT_EQ(found, 1) << c.key;
  }
  for (int i = 0; i < count; ++i) EXPECT_NE(table[i].command, 40013);
}

TEST(GameHotkeys, SlotCommandsAssignNumberKeys) {
  struct Case {
    std::uint32_t command;
    int key;
  } cases[] = {{40011, 1}, {40012, 2}, {40014, 3}, {40020, 9}, {40013, 0}, {40021, 0}};
  for (const Case& c : cases) {
    FakeGame game;
    game.selected = 4;
    GameHotkeys keys(game);
    keys.HandleSlotCommand(c.command);
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(game.NumberKeySlot(k), k == c.key ? 4 : -1) << c.command;
    EXPECT_EQ(game.Did("quest 5"), c.key != 0);
  }
}

TEST(GameHotkeys, GameMasterCommandsNeedTheGradeAndWindowedMode) {
  struct Case {
    std::int32_t gm;
    bool fullScreen;
    std::uint32_t command;
    const char* effect;
  } cases[] = {{100, false, 40030, "tool 0"},     {100, false, 40046, "tool 1"},
               {100, false, 40047, "create 161"}, {100, true, 40030, "notice 235"},
               {0, false, 40030, "notice 235"},   {100, false, 40049, "gm help"},
               {100, true, 40049, "notice 235"}};
  for (const Case& c : cases) {
    FakeGame game;
    game.gm = c.gm;
    game.fullScreen = c.fullScreen;
    GameHotkeys keys(game);
    keys.HandleGMCommand(c.command);
    EXPECT_TRUE(game.Did(c.effect)) << c.command;
    EXPECT_EQ(game.log.size(), 1u) << c.command;
  }
  FakeGame plain;
  GameHotkeys keys(plain);
  keys.HandleGMCommand(40049);  // without the grade, windowed: nothing
  EXPECT_TRUE(plain.log.empty());
}

TEST(GameHotkeys, StatisticsAreSetUpOnceAndToggled) {
  FakeGame game;
  game.gm = 100;
  GameHotkeys keys(game);
  const std::uint8_t before = g_bShowStats;
  keys.HandleGMCommand(40022);
  keys.HandleGMCommand(40022);
  EXPECT_EQ(g_bShowStats, before);
  int setUps = 0;
  for (const auto& e : game.log) setUps += e == "stats set up";
  EXPECT_EQ(setUps, 1);
}

TEST(GameHotkeys, MenuCommandsActOnTheirWindows) {
  struct Case {
    std::uint32_t command;
    std::set<int> shown;
    const char* effect;
  } cases[] = {{40062, {}, "open 596"},  {40062, {596}, "hide 596"}, {40103, {}, "open 17"},
               {40099, {}, "open 169"},  {40037, {162}, "hide 162"}, {40037, {}, "open 162"},
               {40039, {}, "msg 768"},   {40044, {}, "open 269"},    {40045, {}, "notice 592"},
               {40040, {}, "create 141"}};
  for (const Case& c : cases) {
    FakeGame game;
    game.visible = c.shown;
    game.exists = c.shown;
    GameHotkeys keys(game);
    keys.HandleMenuCommand(c.command);
    EXPECT_TRUE(game.Did(c.effect)) << c.command;
    // Out of the world the same commands do nothing.
    FakeGame away;
    away.state = 8;
    GameHotkeys awayKeys(away);
    awayKeys.HandleMenuCommand(c.command);
    EXPECT_TRUE(away.log.empty()) << c.command;
  }
}

TEST(GameHotkeys, AltFourHidesAndShowsTheInterface) {
  FakeGame game;
  GameHotkeys keys(game);
  const std::uint8_t before = g_bHideInterface;
  keys.HandleMenuCommand(40055);
  EXPECT_NE(g_bHideInterface, before);
  EXPECT_TRUE(game.Did(g_bHideInterface ? "all windows 3" : "all windows 4"));
  keys.HandleMenuCommand(40055);
  EXPECT_EQ(g_bHideInterface, before);
  // Chat mode and doodads are for game masters only.
  keys.HandleMenuCommand(40056);
  keys.HandleMenuCommand(40057);
  EXPECT_FALSE(game.Did("doodads"));
  game.gm = 100;
  keys.HandleMenuCommand(40057);
  EXPECT_TRUE(game.Did("doodads"));
}

TEST(GameHotkeys, EscapeAfterEnterOnlyClearsTheChatLatch) {
  FakeGame game;
  game.exists.insert(4);
  GameHotkeys keys(game);
  keys.HandleGameKeyDown(0x0D);
  EXPECT_TRUE(game.latch);
  keys.HandleGameKeyDown(0x1B);
  EXPECT_FALSE(game.latch);
  EXPECT_FALSE(game.Did("create 9"));
  keys.HandleGameKeyDown(0x1B);
  EXPECT_TRUE(game.Did("create 9"));
}

TEST(GameHotkeys, EscapeInABattleFieldThatBlocksOpensNoMenu) {
  FakeGame game;
  game.inField = true;
  GameHotkeys keys(game);
  keys.HandleGameKeyDown(0x1B);
  EXPECT_FALSE(game.Did("create 9"));
}

TEST(GameHotkeys, TabSelectsTheNextMercenaryOrTheHero) {
  struct Case {
    std::int32_t selected;
    std::set<int> mercenaries;
    std::int32_t expected;
  } cases[] = {{0, {}, 0}, {0, {3, 5}, 3}, {3, {3, 5}, 5}, {5, {3, 5}, 0}, {8, {1}, 0}};
  for (const Case& c : cases) {
    FakeGame game;
    game.selected = c.selected;
    game.mercenaries = c.mercenaries;
    GameHotkeys keys(game);
    keys.HandleGameKeyDown(0x09);
    EXPECT_TRUE(game.Did("select " + std::to_string(c.expected))) << c.selected;
    EXPECT_EQ(game.selected, c.expected);
  }
}

TEST(GameHotkeys, NumLockSwitchesMovingUnlessBlocked) {
  FakeGame game;
  GameHotkeys keys(game);
  keys.HandleGameKeyDown(0x90);
  EXPECT_TRUE(keys.NumLockMove());
  keys.HandleGameKeyDown(0x90);
  EXPECT_FALSE(keys.NumLockMove());
  EXPECT_TRUE(game.Did("flags 1048576 on"));
  EXPECT_TRUE(game.Did("flags 1048576 off"));
  game.inBattle = true;
  keys.HandleGameKeyDown(0x90);
  EXPECT_FALSE(keys.NumLockMove());
}

TEST(GameHotkeys, BattleKeysGiveOrdersForSelectableUnits) {
  struct Case {
    std::uint32_t key;
    int skills;
    std::uint8_t selectable;
    const char* order;  // null: no order
  } cases[] = {{'A', 0, 1, "order 29"},  {'D', 0, 1, "order 27"}, {'F', 0, 1, "order 31"},
               {'G', 0, 1, "order 40"},  {'S', 0, 1, "order 41"}, {'Q', 1, 1, "order 100"},
               {'T', 5, 1, "order 104"}, {'T', 4, 1, nullptr},    {'A', 0, 0, nullptr},
               {'Z', 0, 1, nullptr}};
  for (const Case& c : cases) {
    FakeGame game;
    game.battleManager = true;
    game.battleState = 3;
    game.skills = c.skills;
    game.selectable = c.selectable;
    GameHotkeys keys(game);
    keys.HandleBattleKey(c.key);
    bool ordered = false;
    for (const auto& e : game.log) ordered = ordered || e.rfind("order", 0) == 0;
    if (c.order != nullptr)
      EXPECT_TRUE(game.Did(c.order)) << c.key;
    else
      EXPECT_FALSE(ordered) << c.key;
  }
}

TEST(GameHotkeys, KeyUpNumbersSelectTheirSlotsAndModalWindowsBlock) {
  FakeGame game;
  game.numberKeys[3] = 6;
  GameHotkeys keys(game);
  keys.HandleGameKeyUp('3');
  EXPECT_EQ(game.selected, 6);
  keys.HandleGameKeyUp('0');
  EXPECT_EQ(game.selected, 6);  // slot 9 is above 8 outside a battle field
  keys.HandleGameKeyUp('1');    // no slot stored: -1 has bit 0x80
  EXPECT_EQ(game.selected, 6);
  game.numberKeys[3] = 2;
  game.modal = true;
  keys.HandleGameKeyUp('3');
  EXPECT_EQ(game.selected, 6);
  game.modal = false;
  keys.HandleGameKeyUp('3');
  EXPECT_EQ(game.selected, 2);
}

TEST(GameHotkeys, EmoteKeysUseTheirEntriesOrTellWhy) {
  struct Case {
    std::uint32_t key;
    std::set<std::pair<int, int>> usable;
    std::int32_t map;
    const char* effect;
  } cases[] = {{'X', {{1, 0}}, 1, "emote 1 0"}, {'X', {}, 1, "notice 410"}, {'Z', {{1, 2}}, 1, "emote 1 2"},
               {'Z', {}, 1, "notice 769"},      {'V', {}, 1, "notice 842"}, {'V', {{1, 3}}, 1, "notice 1594"},
               {'V', {{1, 3}}, 169, "open 417"}};
  for (const Case& c : cases) {
    FakeGame game;
    game.usableEmotes = c.usable;
    game.map = c.map;
    GameHotkeys keys(game);
    keys.HandleGameKeyUp(c.key);
    EXPECT_TRUE(game.Did(c.effect)) << c.key;
  }
}

TEST(GameHotkeys, AltKeysOpenTheirWindows) {
  struct Case {
    std::uint32_t key;
    std::int32_t gm;
    const char* effect;
  } cases[] = {{'A', 100, "open 514"}, {'A', 0, nullptr},       {'S', 100, "open 517"}, {'U', 100, "open 30"},
               {'N', 0, "open 134"},   {'K', 0, "event 1 2 4"}, {'P', 0, "open 43"},    {'Z', 0, "open 254"}};
  for (const Case& c : cases) {
    FakeGame game;
    game.gm = c.gm;
    GameHotkeys keys(game);
    keys.HandleAltKeyUp(c.key);
    if (c.effect != nullptr)
      EXPECT_TRUE(game.Did(c.effect)) << c.key;
    else
      EXPECT_TRUE(game.log.empty()) << c.key;
  }
}

// Key messages through the main window's procedure.
class HotkeyRoutingTest : public ::testing::Test {
 protected:
  class Window : public MainWindowLinks {
   public:
    bool HasClient() override { return true; }
    std::uint32_t FrameCounter() override { return 100; }
    ClientMouseEvents* MouseEvents() override { return &mouse; }
    void SendMouseInput(const MouseInputRecord& r) override { records.push_back(r); }
    ClientMouseEvents mouse;
    std::vector<MouseInputRecord> records;
  };

  static std::intptr_t Scan(std::uint32_t scanCode) {
    return static_cast<std::intptr_t>((scanCode & 0xFF) << 16);
  }

  void TearDown() override { keyboard_system::SetHeadlessShift(false); }

  Window window;
  FakeGame game;
  GameHotkeys keys{game};
  MainWndProc proc{window, keys};
};

TEST_F(HotkeyRoutingTest, ShiftF1InsertsTheMacroAndPlainF1UsesTheQuickSlot) {
  game.exists.insert(121);
  keyboard_system::SetHeadlessShift(true);
  proc.Handle(nullptr, platform::wm::KeyUp, 0x70, Scan(0x3B));
  EXPECT_TRUE(game.Did("insert macro"));
  EXPECT_FALSE(game.Did("quick slot 0"));
  keyboard_system::SetHeadlessShift(false);
  proc.Handle(nullptr, platform::wm::KeyUp, 0x70, Scan(0x3B));
  EXPECT_TRUE(game.Did("quick slot 0"));
}

TEST_F(HotkeyRoutingTest, LettersComeFromTheScanCodeAlone) {
  // wParam says F1 but the scan code is H's: the help window answers.
  proc.Handle(nullptr, platform::wm::KeyDown, 0x70, Scan(0x23));
  EXPECT_TRUE(game.Did("open 49"));
  // Keypad 8 is a navigation key, never the letter or digit.
  game.log.clear();
  proc.Handle(nullptr, platform::wm::KeyDown, 'H', Scan(0x48));
  EXPECT_TRUE(game.log.empty());
}

TEST_F(HotkeyRoutingTest, SystemKeysBecomeMouseRecordsAndNeverCloseTheWindow) {
  window.mouse.x = 12;
  window.mouse.y = 34;
  EXPECT_EQ(proc.Handle(nullptr, platform::wm::SysKeyDown, 0x73, Scan(0x3E)), 0);  // Alt+F4
  ASSERT_EQ(window.records.size(), 1u);
  EXPECT_EQ(window.records[0].left, -1);
  EXPECT_EQ(window.records[0].move, 0);
  EXPECT_EQ(window.records[0].x, 12);
  EXPECT_EQ(window.records[0].key, 0x73);
}

TEST_F(HotkeyRoutingTest, CommandsGoToTheBattleFieldOrTheMenu) {
  EXPECT_EQ(proc.Handle(nullptr, platform::wm::Command, 40062, 0), 0);
  EXPECT_TRUE(game.Did("open 596"));
  game.log.clear();
  game.inField = true;
  proc.Handle(nullptr, platform::wm::Command, 40062, 0);
  EXPECT_TRUE(game.Did("field key 40062"));
  EXPECT_FALSE(game.Did("open 596"));
}

TEST_F(HotkeyRoutingTest, SnapshotTakesAScreenshotOnly) {
  proc.Handle(nullptr, platform::wm::KeyUp, 0x2C, Scan(0x37));
  EXPECT_EQ(game.log, std::vector<std::string>{"screenshot"});
}

}  // namespace
