#pragma once
// What a message box's answer needs of its surroundings: dialogs by id, the
// manager's remembered answers, the built-in actions of system requests and
// closing the box. The message-box window implements it.
#include <cstdint>

class CDUIDialog;

class IMsgBoxHost {
 public:
  virtual ~IMsgBoxHost() = default;
  virtual CDUIDialog* FindDialog(int dialogId) = 0;
  virtual bool GetRememberedAnswer(int index) = 0;
  // Writes the remembered answer of one index (0..2).
  virtual void SetRememberedAnswer(int index, bool value) = 0;
  // The first button of a system request, and its second button.
  virtual void RunSystemAction(std::int32_t systemCode, const std::uint8_t* data, std::int16_t length) = 0;
  virtual void RunSystemCancel(std::int32_t systemCode, const std::uint8_t* data, std::int16_t length) = 0;
  virtual void CloseMsgBox() = 0;
};
