#pragma once
// The client side of the helper service: the player's question and its
// life (sent to helpers, sent again once after 30 s, given up), the
// requests this player may answer and the answers received, the client
// messages and the minimap's helper button.
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/common/MessageNumbers.h"
#include "ui/manager/DialogIds.h"

class IHelperHost;

class cltHelperManager {
 public:
  static constexpr int kNameLength = 24;
  static constexpr int kTextLength = 400;
  static constexpr int kMaxAnswers = 6;
  static constexpr int kMaxRequests = 3;
  static constexpr int kHelperCount = 3;
  static constexpr std::uint32_t kWaitMs = 30000;

  static constexpr int kQuestionDialogId = dialog_id::kHelperQuestion;
  static constexpr int kAnswerDialogId = dialog_id::kHelperAnswer;
  static constexpr int kHelperDialogId = dialog_id::kHelperList;

  static constexpr std::uint16_t kMsgHelpersFound = msg_number::kHelpersFound;
  static constexpr std::uint16_t kMsgRequest = msg_number::kHelperRequest;
  static constexpr std::uint16_t kMsgQuestion = msg_number::kHelperQuestion;
  static constexpr std::uint16_t kMsgGiveUp = msg_number::kHelperGiveUp;
  static constexpr std::uint16_t kMsgAnswerRequest = msg_number::kHelperAnswerRequest;
  static constexpr std::uint16_t kMsgAnswer = msg_number::kHelperAnswer;
  static constexpr std::uint16_t kMsgRateAnswer = msg_number::kHelperRateAnswer;

  static constexpr int kNoticeNoHelpers = 592;
  static constexpr int kNoticeGaveUp = 615;
  static constexpr int kNewEntrySound = 6;

  static constexpr int kButtonNothing = 1;
  static constexpr int kButtonAnswers = 2;
  static constexpr int kButtonRequests = 3;

  struct Answer {
    std::int32_t id = 0;
    char16_t name[kNameLength] = {};
    char16_t question[kTextLength] = {};
    char16_t answer[kTextLength] = {};
  };
  struct Request {
    std::int32_t id = 0;
    char16_t name[kNameLength] = {};
    char16_t question[kTextLength] = {};
  };

  explicit cltHelperManager(IHelperHost* host);

  void Init();
  void ResetQuestion();
  void ResetAnswers();
  void ResetRequests();
  void SetQuestionText(const char16_t* text);
  void StartWaiting(std::int32_t helper1, std::int32_t helper2, std::int32_t helper3);
  void Action();
  void Resend();
  void GiveUp();
  void AnswerRequest(int index, const char16_t* answer);
  void AddRequest(std::int32_t id, const char16_t* name, const char16_t* question);
  void AddAnswer(std::int32_t id, const char16_t* name, const char16_t* question, const char16_t* answer);
  void RateAnswer(int index, std::uint8_t rating);
  void UpdateButtons();

  // Server messages, whole (header bytes 0..4, payload from byte 5); a
  // message too short for its layout is dropped.
  bool OnHelpersFoundMsg(const std::uint8_t* message, std::size_t length);
  bool OnRequestMsg(const std::uint8_t* message, std::size_t length);
  bool OnAnswerMsg(const std::uint8_t* message, std::size_t length);

  std::int32_t m_nWaiting = 0;
  std::array<std::int32_t, kHelperCount> m_HelperIds{};
  std::int32_t m_nAttempts = 0;
  std::uint32_t m_uSentTime = 0;
  char16_t m_SentQuestion[kTextLength] = {};
  char16_t m_PendingQuestion[kTextLength] = {};

  int GetAnswerCount() const { return m_nAnswerCount; }
  int GetRequestCount() const { return m_nRequestCount; }
  const Answer& GetAnswer(int index) const { return m_Answers[static_cast<std::size_t>(index)]; }
  const Request& GetRequest(int index) const { return m_Requests[static_cast<std::size_t>(index)]; }

 private:
  IHelperHost* m_pHost;
  std::array<Answer, kMaxAnswers> m_Answers{};
  std::int32_t m_nAnswerCount = 0;
  std::array<Request, kMaxRequests> m_Requests{};
  std::int32_t m_nRequestCount = 0;
};
