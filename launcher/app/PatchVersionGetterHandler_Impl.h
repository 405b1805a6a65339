#pragma once
// The launcher's side of the version query: the two requests, the numbers
// of the two answers, the answers read into the patch info record, and the
// query's progress and failure in the main window.
//
// Answers come from the network: every count and field is checked against
// the message's own length and the record's room before it is read.
#include <cstdint>
#include <memory>
#include <string>

#include "launcher/patch/NPatchVersionGetterHandler.h"

class CPatchLauncherApp;

class PatchVersionGetterHandler_Impl : public NPatchVersionGetterHandler {
 public:
  static constexpr std::uint16_t kVersionRequest = 4;
  static constexpr std::uint16_t kReserveRequest = 9;
  static constexpr std::uint16_t kVersionAnswer = 1003;
  static constexpr std::uint16_t kReserveAnswer = 1008;
  static constexpr std::uint16_t kGreeting = 30000;
  static constexpr std::size_t kHostOffset = 409;
  static constexpr std::size_t kPathOffset = 537;
  static constexpr std::size_t kTextBytes = 128;
  static constexpr std::size_t kTestFlagOffset = 731;
  static constexpr std::int32_t kMaxVersions = 100;
  // The least lengths of the two answers (up to their last field).
  static constexpr std::size_t kVersionAnswerSize = 732;
  static constexpr std::size_t kReserveAnswerSize = 665;

  explicit PatchVersionGetterHandler_Impl(CPatchLauncherApp& app);

  std::unique_ptr<cltMsg> MakeVersionRequest(std::int32_t number) override;
  std::unique_ptr<cltMsg> MakeReserveRequest(std::int32_t number) override;
  std::uint16_t GetVersionAnswerNumber() override { return kVersionAnswer; }
  std::uint16_t GetReserveAnswerNumber() override { return kReserveAnswer; }
  std::int32_t OnVersionAnswer(const std::uint8_t* message, NPatchInfo* info) override;
  void OnReserveAnswer(const std::uint8_t* message, NPatchInfo* info) override;
  void OnMessage(const std::uint8_t* message) override;
  void OnNotify(std::int32_t kind, std::int32_t number, std::int32_t reserved) override;

  void OnConnecting(std::int32_t halfSeconds);
  void OnFailed();
  void OnConnected();

  // "http://" host path "NPatch".
  static std::u16string BaseUrl(const std::uint8_t* message);
  // The status text while connecting: text 35 and one dot per half second.
  static std::u16string ConnectingText(const char16_t* text35, std::int32_t halfSeconds);

 private:
  CPatchLauncherApp& app_;
};
