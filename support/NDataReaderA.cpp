#include "support/NDataReaderA.h"

#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/WideFormat.h"

bool NDataReaderA::Load(const std::uint8_t* data, std::size_t size, const char* name) {
  if (!NDataReaderBase<char>::Load(data, size, name)) return false;
  if (GetEncoding() == kNoMark) return true;
  const std::u16string wideName = platform::Utf8ToUtf16(name != nullptr ? name : "");
  char16_t text[256];
  WFormat(text, 256,
          u"[NDataReaderA] 는 [ASCII] 을 읽을 수 있습니다.\r\n"
          u"해당 파일을 [ASCII] 로 저장하시거나\r\n"
          u"[NDataReaderW] 를 이용하여 해당 파일을 읽으시기 바랍니다.\r\n\r\n%s\r\n",
          wideName.c_str());
  platform::ShowMessageBox(nullptr, text, u"Corvel", platform::mb::Ok);
  FreeBuffer();
  return false;
}
