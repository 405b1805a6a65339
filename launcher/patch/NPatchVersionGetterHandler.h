#pragma once
// The interface through which the version query builds its requests and
// delivers the front server's answers. Messages are framed: a 16-bit total
// length at offset 0, the check byte at 2, the 16-bit number at 3, the
// payload from 5 (little-endian); a received message is at least 5 bytes
// and its length field tells how many bytes may be read.
#include <cstdint>
#include <memory>

#include "launcher/patch/NPatchInfo.h"

class cltMsg;
class NPatchVersionGetter;

class NPatchVersionGetterHandler {
 public:
  // Notification kinds of OnNotify.
  static constexpr std::int32_t kNotifyConnecting = 0;
  static constexpr std::int32_t kNotifyFailed = 1;
  static constexpr std::int32_t kNotifyConnected = 2;
  static constexpr std::int32_t kNotifyAnswerTimeout = 3;

  virtual ~NPatchVersionGetterHandler() = default;
  virtual std::unique_ptr<cltMsg> MakeVersionRequest(std::int32_t number) = 0;
  virtual std::unique_ptr<cltMsg> MakeReserveRequest(std::int32_t number) = 0;
  virtual std::uint16_t GetVersionAnswerNumber() = 0;
  virtual std::uint16_t GetReserveAnswerNumber() = 0;
  // The number for the reserve request; 0 for the default.
  virtual std::int32_t OnVersionAnswer(const std::uint8_t* message, NPatchInfo* info) = 0;
  virtual void OnReserveAnswer(const std::uint8_t* message, NPatchInfo* info) = 0;
  virtual void OnMessage(const std::uint8_t* message) = 0;
  // Hands the record to the patch core's Start (when the core exists).
  virtual void OnPatchInfo(NPatchInfo* info);
  virtual void OnNotify(std::int32_t kind, std::int32_t number, std::int32_t reserved) = 0;

  void SetGetter(NPatchVersionGetter* getter) { getter_ = getter; }
  NPatchVersionGetter* Getter() const { return getter_; }

 private:
  NPatchVersionGetter* getter_ = nullptr;
};
