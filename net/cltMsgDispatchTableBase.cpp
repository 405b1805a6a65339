#include "net/cltMsgDispatchTableBase.h"

#include <cstdio>

#include "net/cltMsg.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

std::int32_t cltMsgDispatchTableBase::NumberOf(const std::uint8_t* message) {
  if (message == nullptr || cltMsg::LengthOf(message) < cltMsg::kHeaderSize) return -1;
  return cltMsg::NumberOf(message);
}

void cltMsgDispatchTableBase::ReportDuplicate(std::uint16_t number) {
  char text[256];
  std::snprintf(text, sizeof text, "MsgNum : %d", static_cast<int>(number));
  platform::ShowMessageBox(nullptr, platform::Utf8ToUtf16(text), u"cltClient::RegisterClientMsgMap",
                           platform::mb::Ok);
}
