#include "ui/services/cltMsgBoxState.h"

#include <cstring>

#include "ui/manager/cltDialogBase.h"
#include "ui/services/IMsgBoxHost.h"

namespace {
constexpr std::int16_t kKindRemembered = 5;
constexpr std::int16_t kKindRememberedSystem = 11;
}  // namespace

bool cltMsgBoxState::SetRequest(const cltMsgBoxRequest& request, const void* data, std::int16_t dataLength,
                                std::int32_t systemCode) {
  m_Request = request;
  m_nSystemCode = systemCode;
  if (data != nullptr && dataLength >= 1 && dataLength <= kMaxDataLength) {
    std::memcpy(m_Data, data, static_cast<std::size_t>(dataLength));
    m_nDataLength = dataLength;
  } else {
    m_nDataLength = 0;
  }
  const std::int16_t kind = m_Request.m_nKind;
  if ((kind == kKindRemembered || kind == kKindRememberedSystem) && HasRememberIndex() &&
      m_pHost != nullptr && m_pHost->GetRememberedAnswer(m_Request.m_nRememberIndex)) {
    Answer(MsgBoxButton::First, true);
    return true;
  }
  return false;
}

bool cltMsgBoxState::HasRememberIndex() const {
  // Only 0, 1 and 2 name a remembered answer; anything else counts as none.
  return m_Request.m_nRememberIndex >= 0 && m_Request.m_nRememberIndex <= 2;
}

bool cltMsgBoxState::ShowsRememberCheck() const {
  return m_Request.m_nKind == kKindRemembered && HasRememberIndex();
}

bool cltMsgBoxState::RememberCheckInitial() const {
  return ShowsRememberCheck() && m_pHost != nullptr &&
         m_pHost->GetRememberedAnswer(m_Request.m_nRememberIndex);
}

void cltMsgBoxState::Answer(MsgBoxButton button, bool checkTicked) {
  if (m_pHost == nullptr) return;
  if (m_nSystemCode == 0)
    AnswerOwner(button, checkTicked);
  else
    AnswerSystem(button, checkTicked);
  m_pHost->CloseMsgBox();
}

void cltMsgBoxState::AnswerOwner(MsgBoxButton button, bool checkTicked) {
  cltDialogBase* owner = m_Request.m_pOwner;
  if (owner == nullptr) return;
  // The owner may have been closed while the question was open: it is only
  // answered while the manager still holds it under its id, or, for a child
  // dialog, while the parent held under the recorded id still lists it.
  // Neither test reads the owner itself.
  CDUIDialog* holder = m_pHost->FindDialog(m_Request.m_nOwnerId);
  if (holder == nullptr) return;
  if (holder != static_cast<CDUIDialog*>(owner) && holder->m_Children.IndexOf(owner) < 0) return;

  // Only the question's own remembered answer is written: a tick here
  // answers no other question unseen.
  if (m_Request.m_nKind == kKindRemembered && HasRememberIndex())
    m_pHost->SetRememberedAnswer(m_Request.m_nRememberIndex, checkTicked);
  owner->OnMsgBoxResult(button == MsgBoxButton::First, m_Request.m_nKind,
                        m_nDataLength > 0 ? m_Data : nullptr, m_nDataLength);
}

void cltMsgBoxState::AnswerSystem(MsgBoxButton button, bool checkTicked) {
  if (m_Request.m_nKind == kKindRememberedSystem && HasRememberIndex())
    m_pHost->SetRememberedAnswer(m_Request.m_nRememberIndex, checkTicked);
  if (button == MsgBoxButton::First)
    m_pHost->RunSystemAction(m_nSystemCode, m_Data, m_nDataLength);
  else if (button == MsgBoxButton::Second)
    m_pHost->RunSystemCancel(m_nSystemCode, m_Data, m_nDataLength);
}
