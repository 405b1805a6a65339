#pragma once
// The numbers of the messages the client exchanges with the login and game
// servers, in one place. Handlers and senders name them from here.
#include <cstdint>

namespace msg_number {

// Login server.
constexpr std::uint16_t kLoginKeepAliveSecond = 2;
constexpr std::uint16_t kLoginKeepAliveFirst = 3;
constexpr std::uint16_t kLoginQueueWorld = 12;
constexpr std::uint16_t kLoginResult = 1000;
constexpr std::uint16_t kLoginNotice = 1001;
constexpr std::uint16_t kLoginWorldList = 1002;
constexpr std::uint16_t kLoginBusy = 1006;
constexpr std::uint16_t kLoginWorldStatus = 1007;
constexpr std::uint16_t kLoginQueue = 1009;
constexpr std::uint16_t kLoginQueueUpdate = 1010;
constexpr std::uint16_t kLoginQueueEnd = 1011;
constexpr std::uint16_t kLoginWorldStates = 9002;
constexpr std::uint16_t kSecondPassRegist = 20001;
constexpr std::uint16_t kSecondPassConfirm = 20003;
constexpr std::uint16_t kAccountAnswer = 20005;
constexpr std::uint16_t kSecurityCard = 20007;
constexpr std::uint16_t kLoginSeeds = 30000;
// Requests of the login road to the login server. The world-list request
// has the number that also ends the keep-alive pair.
constexpr std::uint16_t kLoginRequest = 1;
constexpr std::uint16_t kLoginWorldListRequest = 2;
constexpr std::uint16_t kLoginFrontEndDone = 8;
constexpr std::uint16_t kLoginQueuePlace = 11;
constexpr std::uint16_t kSecondPassConfirmRequest = 20000;
constexpr std::uint16_t kSecondPassRegistRequest = 20002;
constexpr std::uint16_t kSecondPassResetRequest = 20004;
constexpr std::uint16_t kSecurityCardAnswer = 20006;

// Game server.
constexpr std::uint16_t kGameLeave = 333;
constexpr std::uint16_t kGameHello = 406;
constexpr std::uint16_t kGameLogin = 409;
constexpr std::uint16_t kGameKeepAlive = 338;
constexpr std::uint16_t kSecondPassGameRegist = 397;
constexpr std::uint16_t kWhisper = 285;
constexpr std::uint16_t kTurnNumber = 977;
constexpr std::uint16_t kHelpersFound = 1039;
constexpr std::uint16_t kHelperRequest = 1040;
constexpr std::uint16_t kHelperQuestion = 1041;
constexpr std::uint16_t kHelperGiveUp = 1043;
constexpr std::uint16_t kHelperAnswerRequest = 1044;
constexpr std::uint16_t kHelperAnswer = 1045;
constexpr std::uint16_t kHelperRateAnswer = 1046;

}  // namespace msg_number
