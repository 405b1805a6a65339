#pragma once
// The edit box for Korean, Japanese and Chinese text entry. It keeps the
// input method's own windows hidden and draws the composition at the caret,
// the candidate list or reading window beside it and an optional language
// indicator at its right end, all from the shared input-method records.
// Committed text is typed into the box character by character, so the
// limits and events of the edit box apply to it. Input-method handling is
// off per box until SetImeEnabled.
#include <cstdint>

#include "ui/controls/CDUIEditBox.h"

class CDUIIMEEditBox : public CDUIEditBox {
 public:
  static constexpr int kIndicatorWidth = 19;

  explicit CDUIIMEEditBox(CDUIDialog* dialog);

  void SetImeEnabled(bool enabled) { m_bImeEnabled = enabled; }
  bool IsImeEnabled() const { return m_bImeEnabled; }
  void ShowIndicator(bool show) { m_bIndicatorShown = show; }
  // Types a pending composition into the text.
  void CommitComposition() { Finalise(true); }

  void OnFocusIn() override;
  void OnFocusOut() override;
  bool MsgProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override;
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t wParam, std::intptr_t lParam) override;
  void Render(void* device, float elapsedSeconds, std::int16_t drawIndex) override;
  void UpdateRects() override;

  virtual void DrawCandidateOrReadingWindow(bool reading, std::int16_t drawIndex);
  virtual void DrawComposition(std::int16_t drawIndex);
  virtual void DrawIndicator(float elapsedSeconds, std::int16_t drawIndex);

  const DUIRect& GetIndicatorRect() const { return m_rcIndicator; }

  std::uint32_t m_ReadingTextColor = 0xBCFFFFFFu;
  std::uint32_t m_ReadingWindowColor = 0x80000000u;
  std::uint32_t m_ReadingSelTextColor = 0xFFFF0000u;
  std::uint32_t m_ReadingSelBkColor = 0x80505050u;
  std::uint32_t m_CandidateTextColor = 0xFFC8C8C8u;
  std::uint32_t m_CandidateWindowColor = 0x80000000u;
  std::uint32_t m_CandidateSelTextColor = 0xFFFFFFFFu;
  std::uint32_t m_CandidateSelBkColor = 0x809E9E9Eu;
  std::uint32_t m_CompTextColor = 0xFFC8C8FFu;
  std::uint32_t m_CompWindowColor = 0xC6000000u;
  std::uint32_t m_CompCaretColor = 0xFFFFFFFFu;
  std::uint32_t m_TargetTextColor = 0xFFFFFFFFu;
  std::uint32_t m_TargetBkColor = 0xFF969696u;
  std::uint32_t m_UnconvertedTextColor = 0xFFFFFF00u;
  std::uint32_t m_UnconvertedBkColor = 0xFF969696u;
  std::uint32_t m_IndicatorOnColor = 0xFFE3E3E3u;
  std::uint32_t m_IndicatorOffColor = 0xFFE3E3E3u;
  bool m_bIndicatorShown = false;
  std::int32_t m_nIndicatorWidth = 0;
  std::int32_t m_nIndicatorHeight = 20;
  DUIRect m_rcIndicator;
  bool m_bImeEnabled = false;

 protected:
  void Finalise(bool send);
  void ReadComposition(std::intptr_t flags);
  bool HandleNotify(std::uintptr_t notification, std::intptr_t parameter);
  void ReadCandidateList();
  int FontHeight(int elementIndex) const;
};
