#include "net/cltMsg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

// A refused message is reported the way the client reports internal faults:
// a top-most box without owner, the text bounded to 256 characters.
void ReportRefused(std::uint16_t number, std::int32_t payloadSize) {
  char text[256];
  std::snprintf(text, sizeof text, "type:%d datasize:%d", static_cast<int>(number),
                static_cast<int>(payloadSize));
  platform::ShowMessageBox(nullptr, platform::Utf8ToUtf16(text), u"cltMsg",
                           platform::mb::Ok | platform::mb::TopMost);
}

}  // namespace

cltMsg::cltMsg() { std::memset(bytes_, 0, kHeaderSize); }

cltMsg::cltMsg(std::uint16_t number, std::int32_t payloadSize, const void* payload) {
  WriteNumber(number);
  if (payloadSize < 0 || payloadSize >= kPayloadCapacity) {
    // Nothing is copied; the zero length and the invalid mark make every
    // send operation drop the message.
    WriteLength(0);
    ReportRefused(number, payloadSize);
    return;
  }
  WriteLength(static_cast<std::uint16_t>(payloadSize + kHeaderSize));
  if (payload != nullptr && payloadSize != 0) {
    std::memcpy(bytes_ + kHeaderSize, payload, static_cast<std::size_t>(payloadSize));
  }
  valid_ = true;
}

void cltMsg::InitWithInt(std::uint16_t number, std::int32_t value) {
  WriteLength(kHeaderSize + 4);
  WriteNumber(number);
  const auto v = static_cast<std::uint32_t>(value);
  bytes_[5] = static_cast<std::uint8_t>(v);
  bytes_[6] = static_cast<std::uint8_t>(v >> 8);
  bytes_[7] = static_cast<std::uint8_t>(v >> 16);
  bytes_[8] = static_cast<std::uint8_t>(v >> 24);
  valid_ = true;
}

void cltMsg::WriteNumber(std::uint16_t number) {
  bytes_[3] = static_cast<std::uint8_t>(number);
  bytes_[4] = static_cast<std::uint8_t>(number >> 8);
}

void cltMsg::WriteLength(std::uint16_t length) {
  bytes_[0] = static_cast<std::uint8_t>(length);
  bytes_[1] = static_cast<std::uint8_t>(length >> 8);
}
