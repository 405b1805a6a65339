#include "app/hotkeys/GameHotkeys.h"

#include "app/hotkeys/HotkeyCommands.h"
#include "ui/manager/DialogIds.h"

std::uint8_t g_bHideInterface = 0;
std::uint8_t g_bShowStats = 0;

namespace {

namespace vk {
constexpr std::uint32_t Tab = 0x09, Return = 0x0D, Control = 0x11, Escape = 0x1B, Space = 0x20;
constexpr std::uint32_t F1 = 0x70, F5 = 0x74, F8 = 0x77, NumLock = 0x90, Oem3 = 0xC0;
}  // namespace vk

constexpr std::uint32_t kNumLockMoveFlag = 0x100000;
constexpr std::uint32_t kRaidBlockedFlag = 0x8000;

namespace dlg = dialog_id;

constexpr int kFullScreenNotice = 235;

}  // namespace

void GameHotkeys::OpenWithSound(int id) {
  links_->OpenDialog(id);
  links_->PlaySound(kOpenSound);
}

void GameHotkeys::ToggleDialog(int id) {
  if (links_->DialogExists(id)) {
    if (!links_->DialogCreated(id)) return;
    if (links_->DialogVisible(id)) {
      links_->HideDialog(id);
    } else {
      OpenWithSound(id);
    }
    return;
  }
  links_->CreateDialog(id);
  if (links_->DialogExists(id) && links_->DialogCreated(id)) OpenWithSound(id);
}

void GameHotkeys::OpenDialog(int id) {
  if (!links_->DialogExists(id)) links_->CreateDialog(id);
  if (links_->DialogExists(id) && links_->DialogCreated(id)) OpenWithSound(id);
}

void GameHotkeys::HandleSlotCommand(std::uint32_t command) {
  if (!Client()) return;
  int key = 0;
  if (command == hotkey_command::kSlot1)
    key = 1;
  else if (command == hotkey_command::kSlot2)
    key = 2;
  else if (command >= hotkey_command::kSlot3 && command <= hotkey_command::kSlot9)
    key = static_cast<int>(command - hotkey_command::kSlot3) + 3;
  if (key == 0) return;
  if (!links_->HeroInBattleField()) {
    if (!links_->HasPanel()) return;
    links_->SendQuestProgress(5);
    links_->AssignNumberKey(key, links_->SelectedSlot());
  } else {
    const std::int32_t index = links_->BattleFieldIndexOfSelected();
    if (index >= 0) links_->AssignNumberKey(key, index);
  }
}

void GameHotkeys::HandleQuickSlotKey(std::uint32_t keyOrCommand) {
  if (!Client() || keyOrCommand < vk::F1 || keyOrCommand > vk::F5) return;
  if (links_->DialogExists(dlg::kPanelFrame)) {
    links_->UseQuickSlot(static_cast<int>(keyOrCommand - vk::F1));
  }
}

void GameHotkeys::HandleGMCommand(std::uint32_t command) {
  if (!Client()) return;
  const bool gm = IsGM();
  switch (command) {
    case hotkey_command::kStats:
      if (!gm) return;
      if (!statsSetUp_) {
        links_->SetUpStats();
        statsSetUp_ = true;
      }
      g_bShowStats = g_bShowStats ? 0 : 1;
      links_->ShowStats(g_bShowStats != 0);
      return;
    case hotkey_command::kCharInfo:
    case hotkey_command::kBattleRoom:
    case hotkey_command::kDialog161:
      if (!gm || links_->IsFullScreen()) {
        links_->ShowNotice(kFullScreenNotice, 1, 1);
        return;
      }
      if (command == hotkey_command::kCharInfo)
        links_->ToggleToolWindow(0);
      else if (command == hotkey_command::kBattleRoom)
        links_->ToggleToolWindow(1);
      else
        links_->CreateDialog(dlg::kDialog161);
      return;
    case hotkey_command::kGMHelp:
      if (!InWorld()) return;
      if (links_->IsFullScreen()) {
        links_->ShowNotice(kFullScreenNotice, 1, 1);
      } else if (gm) {
        links_->ToggleGMHelp();
      }
      return;
    default:
      return;
  }
}

void GameHotkeys::HandleMenuCommand(std::uint32_t command) {
  if (!Client()) return;
  using namespace hotkey_command;
  if (command == kHideInterface) {
    if (!links_->HasTextDisplay() || !InWorld() || !links_->HasHero()) return;
    g_bHideInterface = g_bHideInterface ? 0 : 1;
    if (links_->HeroFirstSolLevel() < 20) links_->ShowNotice(g_bHideInterface ? 436 : 435, 0, 1);
    links_->ShowAllWindows(g_bHideInterface ? 3 : 4);
    return;
  }
  if (command == kChatMode) {
    if (IsGM()) links_->ToggleChatMode();
    return;
  }
  if (command == kDoodads) {
    if (IsGM()) links_->ToggleDoodads();
    return;
  }
  if (!InWorld()) return;
  switch (command) {
    case kGameInfo:
      if (!links_->DialogExists(dlg::kGameInfo)) links_->CreateDialog(dlg::kGameInfo);
      if (!links_->DialogExists(dlg::kGameInfo)) return;
      if (links_->DialogVisible(dlg::kGameInfo)) {
        links_->HideDialog(dlg::kGameInfo);
      } else {
        links_->SetGameInfoPage(1);
        links_->PlaySound(kOpenSound);
      }
      return;
    case kPostOffice:
    case kBulletin: {
      const int id = command == kPostOffice ? dlg::kPostOffice : dlg::kBulletin;
      if (!links_->DialogExists(id)) links_->CreateDialog(id);
      if (!links_->DialogExists(id)) return;
      if (links_->DialogVisible(id)) {
        links_->HideDialog(id);
        return;
      }
      if (id == dlg::kPostOffice)
        links_->PostOfficeFirstList();
      else
        links_->SendValueMsg(768, links_->BulletinPage());
      OpenWithSound(id);
      return;
    }
    case kAltF: {
      if (links_->HeroInBattle()) return;
      const bool shown = links_->DialogExists(dlg::kDialog141) && links_->DialogVisible(dlg::kDialog141);
      links_->CreateDialog(dlg::kDialog141);
      if (!shown) links_->ShowDialog(dlg::kDialog141);
      links_->PlaySound(kOpenSound);
      return;
    }
    case kAltE:
      if (!links_->DialogExists(dlg::kDialog269)) links_->CreateDialog(dlg::kDialog269);
      if (!links_->DialogExists(dlg::kDialog269)) return;
      if (links_->DialogVisible(dlg::kDialog269)) {
        links_->HideDialog(dlg::kDialog269);
      } else {
        links_->ShowExtraSubWindows();
        OpenWithSound(dlg::kDialog269);
      }
      return;
    case kAltH:
      links_->ShowNotice(592, 0, 1);
      if (links_->HeroHasGauge(100)) ToggleDialog(dlg::kHelperQuestion);
      return;
    case kDiary:
      ToggleDialog(dlg::kDiary);
      return;
    case kAltG:
      if (!links_->HeroInBattle()) ToggleDialog(dlg::kDialog169);
      return;
    case kAltO:
      ToggleDialog(dlg::kDialog17);
      return;
    default:
      return;
  }
}

void GameHotkeys::HandleGameKeyDown(std::uint32_t key) {
  if (!Client() || !links_->HasCharManager()) return;
  switch (key) {
    case 'H':
      if (InWorld()) ToggleDialog(dlg::kHelp);
      return;
    case 'Y':
      if (!InWorld() || !links_->HasHero() || (links_->HeroStateFlags() & kRaidBlockedFlag) != 0) return;
      if (links_->DialogExists(dlg::kRaid) && links_->DialogCreated(dlg::kRaid) &&
          links_->DialogVisible(dlg::kRaid)) {
        links_->CloseDialog(dlg::kRaid);
        return;
      }
      OpenDialog(dlg::kRaid);
      if (links_->DialogExists(dlg::kRaid)) links_->RaidListRefresh();
      return;
    case vk::Space:
    case 'I':
      if (links_->HasPanel()) links_->OpenSlotDialog();
      return;
    case 'L':
      if (links_->HeroInBattleField() && links_->BattleFieldState3()) links_->FlipBattleFieldDisplay();
      return;
    case 'M':
      if (links_->InGame()) links_->SendQuestProgress(78);
      if (links_->HeroInBattleField() && links_->BattleFieldState3()) {
        if (links_->DialogExists(dlg::kBattleField538)) {
          if (links_->DialogVisible(dlg::kBattleField538))
            links_->HideDialog(dlg::kBattleField538);
          else
            OpenWithSound(dlg::kBattleField538);
        }
        return;
      }
      if (!links_->DialogExists(dlg::kWorldMap)) links_->CreateDialog(dlg::kWorldMap);
      if (!links_->DialogExists(dlg::kWorldMap)) return;
      if (links_->DialogVisible(dlg::kWorldMap))
        links_->CloseDialog(dlg::kWorldMap);
      else
        OpenWithSound(dlg::kWorldMap);
      return;
    case vk::Escape:
      if (links_->HasDialogManager() && InWorld() && links_->ChatLatch()) {
        links_->SetChatLatch(false);
        return;
      }
      if (InWorld() && links_->HasHero() && links_->HeroKind() > 0 && links_->HeroInBattle() &&
          links_->HasBattleManager() && !links_->BattleClosing()) {
        links_->ShowNotice(482, 1, 0);
      }
      if (links_->IsHeroValid() && links_->BattleFieldBlocksMenu()) return;
      links_->CreateDialog(dlg::kExitMenu);
      return;
    case vk::NumLock:
      if (!links_->HasHero() || !InWorld() || links_->HeroInBattle() || links_->HeroSpecialState()) return;
      numLockMove_ = !numLockMove_;
      links_->SetControlFlags(kNumLockMoveFlag, numLockMove_);
      return;
    case vk::Tab:
      if (!links_->InGame()) return;
      if (!links_->HeroInBattle() && !links_->HeroInBattleField()) {
        if (!links_->HasPanel()) return;
        const std::int32_t selected = links_->SelectedSlot();
        for (int step = 1; step <= 9; ++step) {
          const int slot = (selected + step) % 9;
          // Slot 0 is the hero's own and always qualifies.
          if (slot == 0 || links_->SlotHasMercenary(slot)) {
            links_->SelectSlot(slot);
            return;
          }
        }
      } else if (links_->HeroInBattle()) {
        const std::int32_t before = links_->SelectedPosition();
        links_->SelectNextUnit();
        links_->SendQuestProgress(2);
        if (links_->SelectedPosition() != before && links_->SelectedUnitValid()) {
          links_->PushSelectInBattle();
        }
      }
      return;
    case vk::Return:
      if (links_->HasDialogManager() && InWorld() && !links_->ChatLatch()) links_->SetChatLatch(true);
      if (links_->DialogExists(dlg::kChat) && !links_->WhisperTakingInput()) links_->StartChatInput();
      return;
    case vk::Control:
      if (!links_->IsHeroValid() || !links_->HeroInBattle() || !links_->InGame()) return;
      battleOverlay_ = !battleOverlay_;
      if (battleOverlay_) links_->PushIndiEvent(9, 0, 4);
      return;
    default:
      return;
  }
}

void GameHotkeys::HandleBattleKey(std::uint32_t key) {
  if (!Client() || !links_->HasBattleManager() || links_->BattleState() != 3) return;
  std::int32_t kind = 0;
  switch (key) {
    case 'A':
      if (links_->HeroInBattle()) links_->SendQuestProgress(6);
      kind = 29;
      break;
    case 'D':
      kind = 27;
      break;
    case 'F':
      kind = 31;
      break;
    case 'G':
      kind = 40;
      break;
    case 'S':
      kind = 41;
      break;
    case 'Q':
    case 'W':
    case 'E':
    case 'R':
    case 'T': {
      const char* order = "QWERT";
      int entry = 0;
      while (order[entry] != static_cast<char>(key)) ++entry;
      if (links_->BattleSkillCount() > entry) {
        kind = links_->CheckBattleCommand(links_->BattleSkill(entry));
      }
      break;
    }
    case 'Z':
      links_->BattleViewStep();
      return;
    case vk::Oem3:
      if (links_->InGame()) links_->SendValueMsg(977, links_->BattleRoomValue());
      return;
    default:
      return;
  }
  if (kind != 0 && links_->PositionSelectable(links_->SelectedPosition()) != 0) {
    links_->GiveBattleOrder(kind);
  }
}

void GameHotkeys::ToggleEmoteWindow() {
  if (links_->DialogExists(dlg::kEmotes) && links_->DialogVisible(dlg::kEmotes)) {
    links_->CloseDialog(dlg::kEmotes);
  } else {
    OpenDialog(dlg::kEmotes);
  }
}

void GameHotkeys::HandleGameKeyUp(std::uint32_t key) {
  if (!Client() || links_->IsModal() || !links_->HasCharManager()) return;
  if (key >= '1' && key <= '9') {
    SelectSlotByKey(static_cast<std::int8_t>(links_->NumberKeySlot(static_cast<int>(key - '0'))));
    return;
  }
  if (key == '0') {
    SelectSlotByKey(9);
    return;
  }
  const bool open = links_->IsHeroValid() && !(links_->HasBattleManager() && links_->BattleClosing());
  const bool standing =
      open && links_->HeroOrderKind() == 1 && !links_->HeroInBattle() && !links_->HeroInHouse();
  switch (key) {
    case 'V':
      if (links_->IsSystemLimited(17) || !standing) return;
      if (!links_->EmoteUsable(1, 3)) {
        links_->ShowNotice(842, 0, 1);
      } else if (links_->HeroMapIndex() == 169) {
        ToggleEmoteWindow();
      } else if (links_->DialogExists(dlg::kEmotes) && links_->DialogVisible(dlg::kEmotes)) {
        links_->CloseDialog(dlg::kEmotes);
      } else {
        links_->ShowNotice(1594, 0, 1);
      }
      return;
    case 'X':
      if (!open) return;
      if (links_->HeroInBattle() && links_->InGame()) {
        if (links_->EmoteUsable(1, 1))
          links_->UseEmote(1, 1);
        else
          links_->ShowNotice(6, 0, 1);
      } else if (standing) {
        if (links_->EmoteUsable(1, 0))
          links_->UseEmote(1, 0);
        else
          links_->ShowNotice(410, 0, 1);
      }
      return;
    case 'Z':
      if (!standing) return;
      if (links_->EmoteUsable(1, 2))
        links_->UseEmote(1, 2);
      else
        links_->ShowNotice(769, 0, 1);
      return;
    default:
      return;
  }
}

void GameHotkeys::HandleAltKeyUp(std::uint32_t key) {
  if (!Client() || !links_->HasCharManager() || links_->IsModal()) return;
  switch (key) {
    case 'A':
      if (IsGM()) OpenDialog(dlg::kDialog514);
      return;
    case 'S':
      if (IsGM()) OpenDialog(dlg::kDialog517);
      return;
    case 'U':
      if (InWorld() && IsGM()) OpenDialog(dlg::kDeath);
      return;
    case 'B':
    case 'N': {
      if (!InWorld()) return;
      if (!links_->DialogExists(dlg::kBookmarks)) links_->CreateDialog(dlg::kBookmarks);
      if (!links_->DialogExists(dlg::kBookmarks)) return;
      const bool shown = links_->DialogVisible(dlg::kBookmarks);
      if (key == 'B' ? shown && links_->BookmarkMode() == 4 : shown) {
        links_->CloseDialog(dlg::kBookmarks);
      } else {
        if (key == 'B')
          links_->OpenBookmarks(4);
        else
          links_->OpenDialog(dlg::kBookmarks);
        links_->PlaySound(kOpenSound);
      }
      return;
    }
    case 'J':
    case 'L': {
      if (!InWorld()) return;
      const int page = key == 'J' ? 0 : 6;
      if (!links_->DialogExists(dlg::kGameInfo)) {
        links_->CreateDialog(dlg::kGameInfo);
        if (!links_->DialogExists(dlg::kGameInfo)) return;
        links_->PlaySound(kOpenSound);
        if (key == 'J') {
          links_->SetGameInfoPage(0);
          links_->PlaySound(kOpenSound);
          return;
        }
      }
      if (links_->GameInfoPage() == page) {
        links_->CloseDialog(dlg::kGameInfo);
        return;
      }
      if (key == 'L' && links_->DialogExists(dlg::kQuestCondition) &&
          links_->QuestConditionShowsInGameInfo()) {
        return;
      }
      links_->SetGameInfoPage(page);
      links_->PlaySound(kOpenSound);
      return;
    }
    case 'R':
      if (!InWorld()) return;
      if (links_->HeroSpecialState())
        links_->AskLeaveSpecialState();
      else if (links_->DialogExists(dlg::kQuestCondition))
        links_->QuestConditionReapply();
      return;
    case 'K':
      if (!InWorld()) return;
      if (!links_->DialogExists(dlg::kSkillInfo)) links_->CreateDialog(dlg::kSkillInfo);
      if (!links_->DialogExists(dlg::kSkillInfo)) return;
      if (links_->DialogVisible(dlg::kSkillInfo)) {
        links_->HideDialog(dlg::kSkillInfo);
      } else {
        links_->OpenDialog(dlg::kSkillInfo);
        links_->PushIndiEvent(1, 2, 4);
        links_->PlaySound(kOpenSound);
      }
      return;
    case 'P':
      if (!InWorld() || !links_->HasHero()) return;
      if (!links_->DialogExists(dlg::kPersonalShop)) links_->CreateDialog(dlg::kPersonalShop);
      if (!links_->DialogExists(dlg::kPersonalShop)) return;
      if (links_->DialogVisible(dlg::kPersonalShop))
        links_->CloseDialog(dlg::kPersonalShop);
      else
        OpenWithSound(dlg::kPersonalShop);
      return;
    case 'Z':
      if (InWorld()) ToggleDialog(dlg::kDialog254);
      return;
    default:
      return;
  }
}

void GameHotkeys::InsertChatMacro(std::uint32_t key) {
  if (!Client() || key < vk::F1 || key > vk::F8) return;
  if (!links_->HasDialogManager() || !links_->FocusedEditTakesText()) return;
  const char16_t* text = links_->ChatMacro(static_cast<int>(key - vk::F1));
  if (text != nullptr && text[0] != 0) links_->InsertAtCaret(text);
}

void GameHotkeys::HandleFormationKey(std::uint32_t key) {
  if (!Client() || !InWorld() || links_->IsModal() || key < '1' || key > '4') return;
  if (!links_->HasHero()) return;
  links_->FormationExchange(static_cast<int>(key - '1'));
}

void GameHotkeys::SelectSlotByKey(std::int8_t slot) {
  if (!Client()) return;
  const auto bits = static_cast<std::uint8_t>(slot);
  const bool field = links_->HeroInBattleField();
  if ((bits & 0x80) != 0 || bits > (field ? 9 : 8)) return;
  if (links_->HeroInBattle()) {
    links_->SendQuestProgress(4);
    links_->SelectSlot(slot);
    links_->SelectUnit(slot);
  } else if (field) {
    if (!links_->BattleFieldMayChoose(slot)) return;
    const std::int32_t panel = links_->BattleFieldChoose(slot);
    if (panel >= 0) links_->SelectSlot(panel);
  } else {
    links_->SelectSlot(slot);
  }
}
