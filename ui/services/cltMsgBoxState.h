#pragma once
// The message box's copy of the request on display, with its context bytes
// and system code, and how a click on one of its buttons is answered: to the
// owning dialog, or by the built-in action of a system code. A new request
// replaces the one on display, whose answer is then never given.
#include <cstdint>

#include "ui/services/cltMsgBoxRequest.h"

class IMsgBoxHost;

enum class MsgBoxButton { First, Second, Close };

class cltMsgBoxState {
 public:
  static constexpr int kMaxDataLength = 1023;

  explicit cltMsgBoxState(IMsgBoxHost* host) : m_pHost(host) {}

  // Takes a copy of the request; the data is kept when `data` is set and
  // the length is 1..1023, otherwise there is none. When the question's
  // remembered answer is already set it is answered with the first button
  // at once and true is returned (the box is not to be shown).
  bool SetRequest(const cltMsgBoxRequest& request, const void* data, std::int16_t dataLength,
                  std::int32_t systemCode);

  // The do-not-ask-again check box: shown for kind 5 with a remember index,
  // ticked as the remembered answer of that index.
  bool ShowsRememberCheck() const;
  bool RememberCheckInitial() const;

  // A click: gives the answer and closes the box. `checkTicked` is the
  // state of the do-not-ask-again check box.
  void Answer(MsgBoxButton button, bool checkTicked);

  const cltMsgBoxRequest& GetRequest() const { return m_Request; }
  std::int32_t GetSystemCode() const { return m_nSystemCode; }
  const std::uint8_t* GetData() const { return m_Data; }
  std::int16_t GetDataLength() const { return m_nDataLength; }

 private:
  bool HasRememberIndex() const;
  void AnswerOwner(MsgBoxButton button, bool checkTicked);
  void AnswerSystem(MsgBoxButton button, bool checkTicked);

  IMsgBoxHost* m_pHost;
  cltMsgBoxRequest m_Request;
  std::int32_t m_nSystemCode = 0;
  std::uint8_t m_Data[kMaxDataLength] = {};
  std::int16_t m_nDataLength = 0;
};
