#pragma once
// The notice text of a village, shown in a panel that follows the pointer
// while it rests on that village and the hero is not in a battle.
#include <cstdint>

class IScreenOverlayHost;

class CVillageNotice {
 public:
  static constexpr int kTextCapacity = 256;
  static constexpr int kScreenSlot = 21;

  explicit CVillageNotice(IScreenOverlayHost& host) : m_Host(host) {}

  // Stores x, y; false when `active` is unchanged. Deactivating forgets the
  // text and hides the panel.
  bool SetState(std::int32_t active, int x, int y);
  // Ignored while inactive; with false the text is cleared and the panel hidden.
  void SetText(const char16_t* text, bool hasText);
  void Draw();

  bool IsActive() const { return m_nActive != 0; }
  bool HasText() const { return m_bHasText != 0; }
  const char16_t* GetText() const { return m_Text; }

 private:
  void Hide();

  IScreenOverlayHost& m_Host;
  std::int32_t m_nActive = 0;
  std::uint8_t m_bHasText = 0;
  char16_t m_Text[kTextCapacity] = {};
  std::int32_t m_nX = 0;
  std::int32_t m_nY = 0;
};
