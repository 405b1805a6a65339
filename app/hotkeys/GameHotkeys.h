#pragma once
// The client's keyboard hotkeys and accelerator commands: they open and
// close game windows, select mercenary slots, give battle commands, insert
// chat macros and switch developer and game-master tools. The main
// window's procedure hands every key message and command here; all of it
// runs on the main thread and acts through HotkeyLinks.
#include <cstdint>

#include "app/hotkeys/HotkeyLinks.h"

// The interface-hidden switch (Alt+4) and the statistics-graphs switch (F11).
extern std::uint8_t g_bHideInterface;
extern std::uint8_t g_bShowStats;

class GameHotkeys {
 public:
  static constexpr std::int32_t kInWorld = 10;
  static constexpr std::int32_t kGameMaster = 100;
  static constexpr int kOpenSound = 35;

  explicit GameHotkeys(HotkeyLinks& links) : links_(&links) {}
  void SetLinks(HotkeyLinks& links) { links_ = &links; }
  HotkeyLinks& Links() { return *links_; }

  void HandleGameKeyDown(std::uint32_t key);
  void HandleBattleKey(std::uint32_t key);
  void HandleGameKeyUp(std::uint32_t key);
  void HandleAltKeyUp(std::uint32_t key);
  void HandleQuickSlotKey(std::uint32_t keyOrCommand);
  void InsertChatMacro(std::uint32_t key);
  void HandleFormationKey(std::uint32_t key);
  void HandleSlotCommand(std::uint32_t command);
  void HandleGMCommand(std::uint32_t command);
  void HandleMenuCommand(std::uint32_t command);
  void SelectSlotByKey(std::int8_t slot);

  bool NumLockMove() const { return numLockMove_; }
  bool BattleOverlay() const { return battleOverlay_; }

 private:
  bool Client() { return links_->HasClient(); }
  bool InWorld() { return links_->GameState() == kInWorld; }
  bool IsGM() { return links_->HeroGMLevel() >= kGameMaster; }
  void ToggleDialog(int id);
  void OpenDialog(int id);
  void OpenWithSound(int id);
  void ToggleEmoteWindow();

  HotkeyLinks* links_;
  bool statsSetUp_ = false;
  bool numLockMove_ = false;
  bool battleOverlay_ = true;
};
