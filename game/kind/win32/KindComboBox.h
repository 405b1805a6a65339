#pragma once
// Fills a Win32 combo box of the developer tool windows with the kinds of
// the registry: the box is emptied, then every kind's display name is added
// with its kind number as the item's data.
#include <windows.h>

#include "game/kind/KindComboTarget.h"

class cltKindInfoSet;

class KindComboBox : public KindComboTarget {
 public:
  // The combo box is the control `controlId` of `dialog`.
  KindComboBox(HWND dialog, int controlId) : dialog_(dialog), controlId_(controlId) {}

  // CB_RESETCONTENT, then CB_ADDSTRING and CB_SETITEMDATA for every filled
  // kind slot in slot order.
  static void Fill(const cltKindInfoSet& kinds, HWND dialog, int controlId);

  void Reset() override;
  void Add(const char16_t* name, int kind) override;

 private:
  HWND dialog_;
  int controlId_;
};
