#include "ui/services/cltHelperManager.h"

#include <vector>

#include "platform/LittleEndian.h"
#include "support/profiler/ProfileLabel.h"
#include "support/profiler/ProfileScope.h"
#include "ui/services/IHelperHost.h"

namespace {

constexpr std::size_t kHeaderSize = 5;

// Copies at most capacity - 1 characters and zero-fills the rest.
template <std::size_t N>
void CopyText(char16_t (&target)[N], const char16_t* source) {
  std::size_t i = 0;
  if (source != nullptr) {
    for (; i + 1 < N && source[i] != 0; ++i) target[i] = source[i];
  }
  for (; i < N; ++i) target[i] = 0;
}

// Message payloads are built from the first byte after the header; the
// offsets given are those of the whole message.
class PayloadWriter {
 public:
  explicit PayloadWriter(std::size_t size) : m_Bytes(size, 0) {}
  void PutI32(std::size_t messageOffset, std::int32_t value) {
    platform::le::WriteI32(m_Bytes.data() + messageOffset - kHeaderSize, value);
  }
  void PutU8(std::size_t messageOffset, std::uint8_t value) { m_Bytes[messageOffset - kHeaderSize] = value; }
  // The text, its terminator and zeros up to the field's characters.
  void PutText(std::size_t messageOffset, const char16_t* text, std::size_t chars) {
    std::size_t i = 0;
    for (; text != nullptr && i + 1 < chars && text[i] != 0; ++i) {
      platform::le::WriteU16(m_Bytes.data() + messageOffset - kHeaderSize + 2 * i,
                             static_cast<std::uint16_t>(text[i]));
    }
  }
  void Send(IHelperHost* host, std::uint16_t number) const {
    if (host != nullptr) host->SendMsg(number, m_Bytes.data(), m_Bytes.size());
  }

 private:
  std::vector<std::uint8_t> m_Bytes;
};

std::int32_t ReadI32(const std::uint8_t* message, std::size_t offset) {
  return platform::le::ReadI32(message + offset);
}

// A text field of the message, cut at its terminator or at the field's end.
template <std::size_t N>
void ReadText(char16_t (&target)[N], const std::uint8_t* message, std::size_t offset) {
  std::size_t i = 0;
  for (; i + 1 < N; ++i) {
    const auto c = static_cast<char16_t>(platform::le::ReadU16(message + offset + 2 * i));
    if (c == 0) break;
    target[i] = c;
  }
  for (; i < N; ++i) target[i] = 0;
}

template <typename T, std::size_t N>
void RemoveAt(std::array<T, N>& entries, std::int32_t& count, int index) {
  for (int i = index; i + 1 < count; ++i)
    entries[static_cast<std::size_t>(i)] = entries[static_cast<std::size_t>(i + 1)];
  entries[static_cast<std::size_t>(count - 1)] = T{};
  --count;
}

constexpr std::size_t kTextBytes = 2 * cltHelperManager::kTextLength;

}  // namespace

cltHelperManager::cltHelperManager(IHelperHost* host) : m_pHost(host) { Init(); }

void cltHelperManager::Init() {
  ResetQuestion();
  ResetAnswers();
  ResetRequests();
  if (m_pHost != nullptr) {
    m_pHost->CloseDialog(kQuestionDialogId);
    m_pHost->CloseDialog(kAnswerDialogId);
    m_pHost->CloseDialog(kHelperDialogId);
  }
}

void cltHelperManager::ResetQuestion() {
  m_nWaiting = 0;
  m_HelperIds.fill(0);
  m_nAttempts = 0;
  m_uSentTime = 0;
  CopyText(m_SentQuestion, nullptr);
  CopyText(m_PendingQuestion, nullptr);
}

void cltHelperManager::ResetAnswers() {
  m_Answers.fill(Answer{});
  m_nAnswerCount = 0;
  UpdateButtons();
}

void cltHelperManager::ResetRequests() {
  m_Requests.fill(Request{});
  m_nRequestCount = 0;
  UpdateButtons();
}

void cltHelperManager::SetQuestionText(const char16_t* text) { CopyText(m_PendingQuestion, text); }

void cltHelperManager::StartWaiting(std::int32_t helper1, std::int32_t helper2, std::int32_t helper3) {
  m_HelperIds = {helper1, helper2, helper3};
  CopyText(m_SentQuestion, m_PendingQuestion);
  m_uSentTime = m_pHost != nullptr ? m_pHost->GetFrameTime() : 0;
  ++m_nAttempts;
  m_nWaiting = 1;
}

void cltHelperManager::Action() {
  VM_PROFILE_SCOPE("cltHelperManager::Action");
  if (m_nAttempts <= 0 || m_nWaiting != 1 || m_pHost == nullptr) return;
  if (m_pHost->GetFrameTime() - m_uSentTime <= kWaitMs) return;
  if (m_nAttempts < 2)
    Resend();
  else
    GiveUp();
  m_uSentTime = 0;
  m_nWaiting = 0;
}

void cltHelperManager::Resend() {
  PayloadWriter payload(816);
  std::int32_t helpers = 0;
  for (std::size_t i = 0; i < m_HelperIds.size(); ++i) {
    payload.PutI32(5 + 4 * i, m_HelperIds[i]);
    if (m_HelperIds[i] != 0) ++helpers;
  }
  payload.PutI32(17, helpers);
  payload.PutText(21, m_SentQuestion, kTextLength);
  payload.Send(m_pHost, kMsgQuestion);
}

void cltHelperManager::GiveUp() {
  if (m_SentQuestion[0] == 0) CopyText(m_SentQuestion, m_PendingQuestion);
  PayloadWriter payload(800);
  payload.PutText(5, m_SentQuestion, kTextLength);
  payload.Send(m_pHost, kMsgGiveUp);
  if (m_pHost != nullptr) m_pHost->ShowNotice(kNoticeGaveUp);
  ResetQuestion();
}

void cltHelperManager::AnswerRequest(int index, const char16_t* answer) {
  // Only held requests can be answered: an empty slot has nothing to send.
  if (index < 0 || index >= m_nRequestCount) return;
  const Request& request = m_Requests[static_cast<std::size_t>(index)];
  PayloadWriter payload(1652);
  payload.PutI32(5, request.id);
  payload.PutText(9, request.name, kNameLength);
  payload.PutText(57, request.question, kTextLength);
  payload.PutText(857, answer, kTextLength);
  payload.Send(m_pHost, kMsgAnswerRequest);
  RemoveAt(m_Requests, m_nRequestCount, index);
}

void cltHelperManager::AddRequest(std::int32_t id, const char16_t* name, const char16_t* question) {
  if (m_nRequestCount >= kMaxRequests || name == nullptr || question == nullptr) return;
  Request& request = m_Requests[static_cast<std::size_t>(m_nRequestCount)];
  request.id = id;
  CopyText(request.name, name);
  CopyText(request.question, question);
  ++m_nRequestCount;
  if (m_pHost != nullptr) {
    if (m_pHost->IsDialogShown(kAnswerDialogId)) m_pHost->RefreshDialogList(kAnswerDialogId);
    m_pHost->PushEffectSound(kNewEntrySound);
  }
  UpdateButtons();
}

void cltHelperManager::AddAnswer(std::int32_t id, const char16_t* name, const char16_t* question,
                                 const char16_t* answer) {
  if (m_nAnswerCount >= kMaxAnswers || name == nullptr || question == nullptr || answer == nullptr) return;
  Answer& entry = m_Answers[static_cast<std::size_t>(m_nAnswerCount)];
  entry.id = id;
  CopyText(entry.name, name);
  CopyText(entry.question, question);
  CopyText(entry.answer, answer);
  ++m_nAnswerCount;
  if (m_pHost != nullptr) {
    if (m_pHost->IsDialogShown(kHelperDialogId)) m_pHost->RefreshDialogList(kHelperDialogId);
    m_pHost->PushEffectSound(kNewEntrySound);
  }
  UpdateButtons();
}

void cltHelperManager::RateAnswer(int index, std::uint8_t rating) {
  if (index < 0 || index >= m_nAnswerCount) return;
  const Answer& answer = m_Answers[static_cast<std::size_t>(index)];
  PayloadWriter payload(56);
  payload.PutI32(5, answer.id);
  payload.PutText(9, answer.name, kNameLength);
  payload.PutU8(57, rating);
  payload.Send(m_pHost, kMsgRateAnswer);
  RemoveAt(m_Answers, m_nAnswerCount, index);
}

void cltHelperManager::UpdateButtons() {
  if (m_pHost == nullptr) return;
  const bool answersWait = m_nAnswerCount > 0 && !m_pHost->IsDialogShown(kHelperDialogId);
  int state = kButtonNothing;
  if (m_nRequestCount > 0 && !m_pHost->IsDialogShown(kAnswerDialogId))
    state = kButtonRequests;
  else if (answersWait)
    state = kButtonAnswers;
  m_pHost->SetHelperButtonState(state);
}

bool cltHelperManager::OnHelpersFoundMsg(const std::uint8_t* message, std::size_t length) {
  if (message == nullptr || length < 21) return false;
  const std::int32_t count = ReadI32(message, 17);
  if (count == -1) {
    if (m_pHost != nullptr) m_pHost->ShowNotice(kNoticeNoHelpers);
  } else if (count == 0) {
    GiveUp();
  } else {
    StartWaiting(ReadI32(message, 5), ReadI32(message, 9), ReadI32(message, 13));
  }
  return true;
}

bool cltHelperManager::OnRequestMsg(const std::uint8_t* message, std::size_t length) {
  if (message == nullptr || length < 57 + kTextBytes) return false;
  Request request;
  ReadText(request.name, message, 9);
  ReadText(request.question, message, 57);
  AddRequest(ReadI32(message, 5), request.name, request.question);
  return true;
}

bool cltHelperManager::OnAnswerMsg(const std::uint8_t* message, std::size_t length) {
  if (message == nullptr || length < 857 + kTextBytes) return false;
  Answer answer;
  ReadText(answer.name, message, 9);
  ReadText(answer.question, message, 57);
  ReadText(answer.answer, message, 857);
  AddAnswer(ReadI32(message, 5), answer.name, answer.question, answer.answer);
  return true;
}
