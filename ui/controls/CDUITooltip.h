#pragma once
// The one hover box of the toolkit. Controls ask the shared renderer to
// show a text for themselves while the mouse is over them; the box follows
// the mouse at the moment it is shown and is drawn only while the mouse
// stays over that control. Simple mode (colour kind 0): one text of up to
// 767 characters with emoticon tags, drawn line by line with a one-pixel
// shadow in a nine-part frame. Rich mode (kinds 1 to 3): a title and three
// sections, each a colour static in a private dialog, with grey separators,
// in a box 274 pixels wide.
#include <cstdint>
#include <vector>

#include "ui/controls/DUITextSegment.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUIFramePart.h"
#include "ui/toolkit/IDUITooltip.h"
#include "ui/toolkit/PointerArray.h"

class CDUIColorStatic;
class CDUIControl;
class IDUIResourceManager;

class CDUITooltip : public IDUITooltip {
 public:
  static constexpr int kTextCapacity = 768;
  static constexpr int kTitleCapacity = 64;
  static constexpr int kSections = 6;
  static constexpr int kDialogId = 1624;
  static constexpr int kRichWidth = 274;
  static constexpr int kWrapWidth = 268;

  // A run of the simple text and the line it is drawn on.
  struct Run : TextSegment {
    std::int32_t m_nLine = 0;
  };

  CDUITooltip();
  ~CDUITooltip() override;
  CDUITooltip(const CDUITooltip&) = delete;
  CDUITooltip& operator=(const CDUITooltip&) = delete;

  // Both private dialogs on the renderer, the four elements and the four
  // colour statics; false when a colour static cannot be added.
  bool Init(IDUIResourceManager* manager);

  void Render(float elapsedSeconds) override;
  void SetKindColors(int colorKind, std::uint32_t color, int textSelector) override;
  bool SetText(const char16_t* text, CDUIControl* owner, int colorKind) override;
  bool SetRichText(const char16_t* title, const char16_t* const texts[6]) override;
  void Reset(int how) override;
  void ForgetDialog(CDUIDialog* dialog) override;

  // Inserts line feeds so that no line of 13 or more characters reaches
  // `width` pixels in the element's font (the buffer keeps its size: the
  // last character drops out); the number of lines, 0 for no text.
  int WrapText(int width, CDUIElement* element, char16_t* text, int bufferSize);

  CDUIControl* GetOwner() const { return m_pOwner; }
  int GetColorKind() const { return m_nColorKind; }
  DUIRect GetBox() const { return {m_x, m_y, m_x + m_width, m_y + m_height}; }
  int GetLineCount() const { return m_nLineCount; }
  const char16_t* GetText() const { return m_strText; }
  const std::vector<Run>& GetRuns() const { return m_Runs; }
  int GetTitleLines() const { return m_nTitleLines; }
  int GetSectionLines(int section) const {
    return section >= 0 && section < 3 ? m_nSectionLines[section] : 0;
  }
  int GetRichLayouts() const { return m_nRichLayouts; }
  CDUIColorStatic* GetRichStatic(int index) const {
    return index >= 0 && index < 4 ? m_pStatics[index] : nullptr;
  }
  CDUIElement& GetSimpleElement() { return m_ElementA; }

 private:
  void LayoutSimple(const char16_t* text);
  void BuildRuns();
  void LayoutRich();
  void DrawSimple(float elapsedSeconds);
  void DrawRich(float elapsedSeconds);

  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  std::int32_t m_nColorKind = 0;
  CDUIControl* m_pOwner = nullptr;
  CDUIElement m_ElementA;  // simple box, font and text colour
  CDUIElement m_ElementB;  // rich title
  CDUIElement m_ElementC;  // rich sections
  CDUIElement m_ElementD;  // separators
  std::int32_t m_nTextSelector = 0;
  IDUIResourceManager* m_pManager = nullptr;
  char16_t m_strText[kTextCapacity];
  std::int32_t m_nLineCount = 0;
  char16_t m_strTitle[kTitleCapacity];
  char16_t m_strTexts[kSections][kTextCapacity];
  std::int32_t m_nTitleLines = 0;
  std::int32_t m_nSectionLines[3] = {};
  bool m_bRichPending = true;
  PointerArray<CDUIFramePart*> m_FrameParts;
  CDUIDialog m_DrawDialog;
  CDUIDialog m_RichDialog;
  CDUIColorStatic* m_pStatics[4] = {};
  std::vector<Run> m_Runs;
  std::int32_t m_nRichLayouts = 0;
};
