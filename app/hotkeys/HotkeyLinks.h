#pragma once
// What the keyboard hotkeys and menu commands reach of the rest of the
// client: the client object, the hero, the dialog manager and its dialogs
// by id, the panel, the battle manager and scene, the notices and the
// developer tools. Every operation has the behaviour of a missing part
// here (nothing there, nothing done); the program fills in those that exist.
#include <cstdint>

class HotkeyLinks {
 public:
  virtual ~HotkeyLinks() = default;

  // ---- The client object ----
  virtual bool HasClient() { return false; }
  virtual std::int32_t GameState() { return -1; }
  virtual bool InGame() { return false; }  // the in-game flag
  virtual void Screenshot() {}
  virtual void PlaySound(int /*sound*/) {}
  // Number keys 1..9: the slot they select (-1 none).
  virtual std::int32_t NumberKeySlot(int /*key*/) { return -1; }
  virtual void AssignNumberKey(int /*key*/, std::int32_t /*slot*/) {}
  virtual void SetControlFlags(std::uint32_t /*flags*/, bool /*on*/) {}
  virtual bool IsFullScreen() { return true; }
  // Sends a game message with one 16-bit value (the bulletin list, the room).
  virtual void SendValueMsg(std::uint16_t /*message*/, std::uint16_t /*value*/) {}
  virtual std::uint16_t BattleRoomValue() { return 0; }
  virtual void AskLeaveSpecialState() {}

  // ---- The hero (character slot 1) ----
  virtual bool HasCharManager() { return false; }
  virtual bool HasHero() { return false; }
  virtual bool IsHeroValid() { return false; }
  virtual std::int32_t HeroKind() { return 0; }
  virtual bool HeroInBattle() { return false; }
  virtual bool HeroInBattleField() { return false; }
  virtual bool HeroInHouse() { return false; }
  virtual std::int32_t HeroGMLevel() { return 0; }
  virtual std::int32_t HeroOrderKind() { return 0; }
  virtual std::int32_t HeroMapIndex() { return 0; }
  virtual std::uint32_t HeroStateFlags() { return 0; }
  virtual bool HeroSpecialState() { return false; }
  virtual bool HeroHasGauge(int /*percent*/) { return false; }
  virtual std::int32_t HeroFirstSolLevel() { return 0; }
  virtual void SendQuestProgress(int /*condition*/) {}
  virtual void PushIndiEvent(int /*kind*/, int /*subKind*/, int /*size*/) {}
  // cltIndiEventMsg_SelectInBattle with the value 1.
  virtual void PushSelectInBattle() {}
  virtual void FormationExchange(int /*position*/) {}

  // ---- Dialogs by id ----
  virtual bool HasDialogManager() { return false; }
  virtual bool DialogExists(int /*id*/) { return false; }
  virtual bool DialogCreated(int /*id*/) { return false; }
  virtual bool DialogVisible(int /*id*/) { return false; }
  virtual void CreateDialog(int /*id*/) {}
  virtual void OpenDialog(int /*id*/) {}
  virtual void HideDialog(int /*id*/) {}
  virtual void CloseDialog(int /*id*/) {}
  virtual void ShowDialog(int /*id*/) {}
  virtual bool ChatLatch() { return false; }
  virtual void SetChatLatch(bool /*on*/) {}
  virtual bool IsModal() { return false; }
  // Mode 3 hides every window, 4 shows them again.
  virtual void ShowAllWindows(int /*mode*/) {}
  // Pages and lists of single windows.
  virtual std::int32_t GameInfoPage() { return -1; }
  virtual void SetGameInfoPage(int /*page*/) {}
  virtual void PostOfficeFirstList() {}
  virtual std::uint16_t BulletinPage() { return 0; }
  virtual void ShowExtraSubWindows() {}  // dialog 269: the first shown, the others hidden
  virtual std::int32_t BookmarkMode() { return 0; }
  virtual void OpenBookmarks(int /*mode*/) {}
  virtual void RaidListRefresh() {}
  virtual bool QuestConditionShowsInGameInfo() { return false; }
  virtual void QuestConditionReapply() {}
  virtual void ToggleChatMode() {}
  virtual bool WhisperTakingInput() { return false; }
  virtual void StartChatInput() {}
  virtual void FlipBattleFieldDisplay() {}
  virtual void UseQuickSlot(int /*slot*/) {}
  // The focused edit control (kind 10 or 11 without style bit 1) takes text.
  virtual bool FocusedEditTakesText() { return false; }
  virtual void InsertAtCaret(const char16_t* /*text*/) {}
  virtual const char16_t* ChatMacro(int /*index*/) { return nullptr; }

  // ---- Notices ----
  virtual bool HasTextDisplay() { return false; }
  virtual void ShowNotice(int /*notifyId*/, int /*first*/, int /*second*/) {}

  // ---- The panel ----
  virtual bool HasPanel() { return false; }
  virtual std::int32_t SelectedSlot() { return 0; }
  virtual void SelectSlot(std::int32_t /*slot*/) {}
  virtual void OpenSlotDialog() {}
  virtual bool SlotHasMercenary(int /*slot*/) { return false; }

  // ---- The battle manager and scene ----
  virtual bool HasBattleManager() { return false; }
  virtual std::int32_t BattleState() { return 0; }
  virtual bool BattleClosing() { return false; }
  virtual int BattleSkillCount() { return 0; }
  virtual std::int32_t BattleSkill(int /*entry*/) { return 0; }
  virtual std::int32_t CheckBattleCommand(std::int32_t kind) { return kind; }
  virtual void BattleViewStep() {}
  virtual std::int32_t SelectedPosition() { return -1; }
  virtual std::uint8_t PositionSelectable(std::int32_t /*position*/) { return 0; }
  virtual void SelectNextUnit() {}
  virtual bool SelectedUnitValid() { return false; }
  virtual void SelectUnit(std::int32_t /*slot*/) {}
  // Notes the command (with its message cell) and hands the order record
  // (selected unit, command kind) to the battle manager.
  virtual void GiveBattleOrder(std::int32_t /*kind*/) {}

  // ---- The battle field and the house ----
  virtual void BattleFieldKey(std::uint32_t /*keyOrCommand*/) {}
  virtual void HousingKey(std::uint32_t /*key*/) {}
  virtual bool BattleFieldBlocksMenu() { return true; }
  virtual bool BattleFieldState3() { return false; }
  virtual bool BattleFieldMayChoose(std::int32_t /*slot*/) { return false; }
  // Chooses the slot there and gives its panel slot (-1 none).
  virtual std::int32_t BattleFieldChoose(std::int32_t /*slot*/) { return -1; }
  // The battle-field index of the selected slot's character (-1 none).
  virtual std::int32_t BattleFieldIndexOfSelected() { return -1; }

  // ---- Emotes and limits ----
  virtual bool IsSystemLimited(int /*limit*/) { return true; }
  virtual bool EmoteUsable(int /*table*/, int /*entry*/) { return false; }
  virtual void UseEmote(int /*table*/, int /*entry*/) {}

  // ---- Developer and game-master tools ----
  virtual void SetUpStats() {}
  virtual void ShowStats(bool /*on*/) {}
  virtual void ToggleToolWindow(int /*which*/) {}  // 0 character information, 1 battle room
  virtual void ToggleGMHelp() {}
  virtual void ToggleDoodads() {}
};
