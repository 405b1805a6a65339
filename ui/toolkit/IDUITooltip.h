#pragma once
// The toolkit's one tooltip as the shared renderer shows, hides and draws it.
#include <cstdint>

class CDUIControl;
class CDUIDialog;

class IDUITooltip {
 public:
  virtual ~IDUITooltip() = default;
  virtual void Render(float elapsedSeconds) = 0;

  // The colours of a colour kind: kind 0 takes `color` as the simple text
  // colour; kinds 1 to 3 take their title colour from the text-colour
  // palette and `color` as the section colour. The selector picks which
  // sections of a rich text are shown.
  virtual void SetKindColors(int colorKind, std::uint32_t color, int textSelector) {
    (void)colorKind, (void)color, (void)textSelector;
  }
  virtual bool SetText(const char16_t* text, CDUIControl* owner, int colorKind) {
    (void)text, (void)owner, (void)colorKind;
    return false;
  }
  // A title and six section texts (null texts are refused).
  virtual bool SetRichText(const char16_t* title, const char16_t* const texts[6]) {
    (void)title, (void)texts;
    return false;
  }
  // Negative: forget the owner and everything; 0: the simple text; above 0:
  // the rich texts.
  virtual void Reset(int how) { (void)how; }
  virtual void ForgetDialog(CDUIDialog* dialog) { (void)dialog; }
};
