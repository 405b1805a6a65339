#include "ui/services/cltHelpBox.h"

#include "ui/services/IHelpBoxImage.h"
#include "ui/services/IHelpBoxRenderer.h"

cltHelpBox::cltHelpBox() = default;
cltHelpBox::~cltHelpBox() = default;

void cltHelpBox::Open(IHelpBoxRenderer& renderer, const char16_t* text, int x, int y) {
  m_nX = x;
  m_nY = y;
  int length = 0;
  if (text != nullptr) {
    while (length < kTextCapacity - 1 && text[length] != 0) {
      m_Text[length] = text[length];
      ++length;
    }
  }
  m_Text[length] = 0;

  const HelpBoxTextSize measured = renderer.MeasureBoxText(0, m_Text);
  // A text that fits one line of the box keeps its own width; longer texts
  // wrap in a fixed-width box of one line per started 22 characters.
  const int lines = length <= kCharsPerLine ? 1 : length / kCharsPerLine + 1;
  m_nWidth = lines > 1 ? kWideBoxWidth : measured.width + 2 * kPadding;
  m_nHeight = lines * measured.height + 2 * kPadding;

  if (!m_pBackground) m_pBackground = renderer.CreateImage(kBackgroundFile, kBackgroundOpacity);
  if (m_pBackground) m_pBackground->SetSize(m_nWidth, m_nHeight);
  m_bShown = 1;
}

bool cltHelpBox::Draw(IHelpBoxRenderer& renderer) {
  if (m_bShown == 0) return false;
  if (m_nX > renderer.GetScreenWidth() || m_nY > renderer.GetScreenHeight()) return false;
  // Widened so that a box far off the left or top edge cannot overflow the sum.
  if (static_cast<std::int64_t>(m_nX) + m_nWidth < 0 || static_cast<std::int64_t>(m_nY) + m_nHeight < 0)
    return false;
  if (renderer.GetBattleState() == kBattleShownState) {
    Reset();
    return false;
  }
  if (m_pBackground) {
    m_pBackground->SetPosition(m_nX, m_nY);
    m_pBackground->Draw();
  }
  renderer.DrawBoxText(0, m_Text, m_nX + kPadding, m_nY + kPadding, m_nX + m_nWidth - kPadding,
                       m_nY + m_nHeight - kPadding, IHelpBoxRenderer::kFormatWordBreak,
                       IHelpBoxRenderer::kColorWhite, false);
  return true;
}

void cltHelpBox::Reset() {
  m_nWidth = 0;
  m_nHeight = 0;
  m_nX = 0;
  m_nY = 0;
  m_Text[0] = 0;
  m_pBackground.reset();
  m_bShown = 0;
}
