#include "net/cltMsg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/LittleEndian.h"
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
  platform::le::WriteI32(bytes_ + 5, value);
  valid_ = true;
}

void cltMsg::WriteNumber(std::uint16_t number) { platform::le::WriteU16(bytes_ + 3, number); }

void cltMsg::WriteLength(std::uint16_t length) { platform::le::WriteU16(bytes_, length); }
