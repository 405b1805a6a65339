#pragma once
// The result codes the login server answers with, by message. The client's
// answer to each is in cltClient's login-message handler; the names say what
// the client does with them.
#include <cstdint>

namespace login_result {

// Message 1000, the answer to a login request.
constexpr std::int32_t kAccepted = 1;               // the login key follows: on to the world list
constexpr std::int32_t kRegisterSecondPass = 2;     // the second-password registration dialog
constexpr std::int32_t kConfirmSecondPass = 3;      // the second-password dialog with its hint
constexpr std::int32_t kNoAnswer = 4;               // nothing is shown
constexpr std::int32_t kNoAnswerRefusal = -16;      // nothing is shown
constexpr std::int32_t kNoAnswerClosed = -30;       // nothing is shown
constexpr std::int32_t kRefused = -1;               // login text 977; web launches close the client
constexpr std::int32_t kRefusedAndClosed = -2;      // login text 977, the login connection closes
constexpr std::int32_t kRefusedNotice = -3;         // login text 206
constexpr std::int32_t kAccountBlocked = -4;        // the sanction notice
constexpr std::int32_t kRefusedWithBox = -5;        // login text 212 and message box 726/727
constexpr std::int32_t kRefusedWithSecondBox = -6;  // login text 1151 and message box 1152/1153
constexpr std::int32_t kWrongVersion = -10;         // the client's game version in notify text 9
constexpr std::int32_t kRefusedNotify = -11;        // notify text 675
constexpr std::int32_t kClosedText706 = -12;        // texts 706, 705, 704; the login connection closes
constexpr std::int32_t kClosedText705 = -13;
constexpr std::int32_t kClosedText704 = -14;
constexpr std::int32_t kAskWithBox = -15;  // message box 728/729

// Message 20001, the answer to a second-password registration.
constexpr std::int32_t kSecondPassRegistered = 1;
constexpr std::int32_t kSecondPassRefused = -1;
constexpr std::int32_t kSecondPassRefusedQuit = -2;  // and the client quits

// Message 20003, the answer to a second password (texts 337, 338, 339).
constexpr std::int32_t kSecondPassConfirmed = 1;
constexpr std::int32_t kSecondPassWrong = -1;
constexpr std::int32_t kSecondPassWrongAgain = -2;
constexpr std::int32_t kSecondPassLocked = -10;

// Message 20005, the account answer (texts 575, 578, 1154, 576; any other 1155).
constexpr std::int32_t kAccountAccepted = 1;
constexpr std::int32_t kAccountRefused = -1;
constexpr std::int32_t kAccountRefusedOther = -3;
constexpr std::int32_t kAccountRefusedSecond = -2;
constexpr std::int32_t kAccountRefusedFourth = -4;
constexpr std::int32_t kAccountServerError = -99;

// Message 20007, the security card.
constexpr std::int32_t kCardAccepted = 1;
constexpr std::int32_t kCardAskCells = -1;  // three cell numbers follow
constexpr std::int32_t kCardBackToLogin = -2;

// Messages 1009 and 1010, the entry queue: any other code is the place.
constexpr std::int32_t kQueueEnterNow = -101;
constexpr std::int32_t kQueueNotice = -102;

}  // namespace login_result
