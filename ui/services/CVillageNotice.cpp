#include "ui/services/CVillageNotice.h"

#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/services/IScreenOverlayHost.h"

namespace {
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kShadow = 0xFF808080u;
constexpr std::uint32_t kCentredWrapped = 0x15;
}  // namespace

void CVillageNotice::Hide() { m_Host.HideScreenTexture(kScreenSlot); }

bool CVillageNotice::SetState(std::int32_t active, int x, int y) {
  m_nX = x;
  m_nY = y;
  if (active == m_nActive) return false;
  m_nActive = active;
  if (active == 0) {
    m_bHasText = 0;
    m_Text[0] = 0;
    Hide();
  }
  return true;
}

void CVillageNotice::SetText(const char16_t* text, bool hasText) {
  if (m_nActive == 0) return;
  m_bHasText = hasText ? 1 : 0;
  if (hasText && text != nullptr) {
    int i = 0;
    for (; i < kTextCapacity - 1 && text[i] != 0; ++i) m_Text[i] = text[i];
    m_Text[i] = 0;
  } else {
    m_bHasText = 0;
    m_Text[0] = 0;
    Hide();
  }
}

void CVillageNotice::Draw() {
  VM_PROFILE_SCOPE("CVillageNotice::Draw");
  if (m_nActive == 0 || m_bHasText == 0) return;
  int battle = -1;
  if (!m_Host.GetHeroBattleIndex(&battle) || battle >= 0) {
    m_nActive = 0;
    m_bHasText = 0;
    Hide();
    return;
  }
  const DUIPoint mouse = m_Host.GetCursor();
  m_Host.ShowScreenTexture(kScreenSlot, mouse.x + 30, mouse.y, 1.0f, 332, 134);
  m_Host.DrawText(0, m_Text, -1, {mouse.x + 40, mouse.y + 10, mouse.x + 362, mouse.y + 134}, kCentredWrapped,
                  kWhite, kShadow);
}
