#pragma once
// What the helper-question manager uses of the client: sending through the
// hero character, the frame time, notice lines, sound effects, and the
// question, answer, helper and minimap windows.
#include <cstddef>
#include <cstdint>

class IHelperHost {
 public:
  virtual ~IHelperHost() = default;
  // Sends a client message: the number and the payload that follows the header.
  virtual void SendMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) = 0;
  virtual std::uint32_t GetFrameTime() const = 0;
  // A notice line of the Notify texts.
  virtual void ShowNotice(int textKey) = 0;
  virtual void PushEffectSound(int effect) = 0;
  // Whether the window exists and is shown.
  virtual bool IsDialogShown(int dialogId) = 0;
  // Closes the window when it exists.
  virtual void CloseDialog(int dialogId) = 0;
  // Refills the list of the answer or helper window.
  virtual void RefreshDialogList(int dialogId) = 0;
  // The helper button of the minimap window, when that window exists.
  virtual void SetHelperButtonState(int state) = 0;
};
