#pragma once
// The command ids of the client's accelerator table (resource 415) and the
// table itself as the resource script lists it.
#include <cstdint>

namespace hotkey_command {

constexpr std::uint16_t kSlot1 = 40011, kSlot2 = 40012;
constexpr std::uint16_t kSlot3 = 40014, kSlot9 = 40020, kSlot0 = 40021;
constexpr std::uint16_t kF1 = 40004, kF5 = 40008;
constexpr std::uint16_t kStats = 40022;       // F11
constexpr std::uint16_t kCharInfo = 40030;    // F8
constexpr std::uint16_t kBattleRoom = 40046;  // F9
constexpr std::uint16_t kDialog161 = 40047;   // F6
constexpr std::uint16_t kF7 = 40048;
constexpr std::uint16_t kGMHelp = 40049;  // F10
constexpr std::uint16_t kGameInfo = 40035, kPostOffice = 40037, kBulletin = 40039;
constexpr std::uint16_t kAltF = 40040, kAltE = 40044, kAltH = 40045, kDiary = 40062;
constexpr std::uint16_t kAltG = 40099, kAltO = 40103;
constexpr std::uint16_t kAlt1 = 40052, kHideInterface = 40055, kChatMode = 40056;
constexpr std::uint16_t kDoodads = 40057, kAlt0 = 40061;
constexpr std::uint16_t kCtrlLeft = 40075, kCtrlDown = 40078;

}  // namespace hotkey_command

// One accelerator: a virtual key with Ctrl or Alt.
struct AcceleratorEntry {
  std::uint16_t key;
  bool control;
  bool alt;
  std::uint16_t command;
};

// Every entry of resource 415.
const AcceleratorEntry* ClientAccelerators(int& count);
