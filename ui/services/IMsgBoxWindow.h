#pragma once
// What the dialog manager hands a message-box request to: the message-box
// window (dialog id 1) implements it next to its dialog class.
#include <cstdint>

class cltMsgBoxRequest;

class IMsgBoxWindow {
 public:
  virtual ~IMsgBoxWindow() = default;
  // Copies the request and the context bytes, shows it and keeps the system
  // code (0: the owner gets the answer).
  virtual void SetRequest(const cltMsgBoxRequest& request, const void* data, std::int16_t dataLength,
                          std::int32_t systemCode) = 0;
};
