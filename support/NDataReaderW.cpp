#include "support/NDataReaderW.h"

#include "platform/MessageBox.h"
#include "support/WideFormat.h"

bool NDataReaderW::Load(const std::uint8_t* data, std::size_t size, const char16_t* name) {
  if (!NDataReaderBase<char16_t>::Load(data, size, name)) return false;
  if (GetEncoding() == kUtf16LE) return true;
  char16_t text[256];
  WFormat(text, 256,
          u"[NDataReaderW] 는 [UTF-16LE] 을 읽을 수 있습니다.\r\n"
          u"해당 파일을 [UTF-16LE] 로 저장하시거나\r\n"
          u"[NDataReaderA] 를 이용하여 해당 파일을 읽으시기 바랍니다.\r\n\r\n%s\r\n",
          name != nullptr ? name : u"");
  platform::ShowMessageBox(nullptr, text, u"Corvel", platform::mb::Ok);
  FreeBuffer();
  return false;
}
