#pragma once
// What a village structure manager asks of its structure's dialog: the
// explanation line under the dialog's title.
class cltStructureDialog {
 public:
  virtual ~cltStructureDialog() = default;
  virtual void ShowExplain(const char16_t* text, bool second) = 0;
};
