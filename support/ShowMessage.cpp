#include "support/ShowMessage.h"

#include <cstdarg>

#include "platform/MessageBox.h"
#include "support/WideFormat.h"

void ShowMessage(const char16_t* title, const char16_t* format, ...) {
  char16_t text[256];
  va_list args;
  va_start(args, format);
  WFormatV(text, 256, format, args);
  va_end(args);
  platform::ShowMessageBox(nullptr, text, title != nullptr ? title : u"",
                           platform::mb::Ok | platform::mb::TopMost);
}
