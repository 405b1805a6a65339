#include "support/cltLogWriter.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/WideFormat.h"

void cltLogWriter::Print(const char* file, const char16_t* format, ...) {
  platform::ScopedLock hold(lock_);
  va_list args;
  va_start(args, format);
  WFormatV(message_, kMessageLength, format, args);
  va_end(args);

  platform::File out;
  if (file == nullptr || !out.Open(file, platform::OpenMode::Append)) {
    std::fputs("File : Log.txt Make Error\n", stdout);
    std::fflush(stdout);
    return;
  }
  const platform::DateTime now = platform::LocalDateTime();
  char stamp[64];
  std::snprintf(stamp, sizeof(stamp), " \t %02d/%02d/%02d \t %02d:%02d:%02d\r\n", now.month, now.day,
                now.year % 100, now.hour, now.minute, now.second);
  std::string line;
  // A new UTF-8 log starts with its byte-order mark, as a text file opened
  // for UTF-8 output does.
  if (out.Size() == 0) line = "\xEF\xBB\xBF";
  std::u16string message(message_);
  // Text mode: a line end inside the message is written as CR LF too.
  std::u16string expanded;
  expanded.reserve(message.size());
  for (char16_t c : message) {
    if (c == u'\n') expanded.push_back(u'\r');
    expanded.push_back(c);
  }
  line += platform::Utf16ToUtf8(expanded);
  line += stamp;
  out.Write(line.data(), line.size());
  out.Close();
}

cltLogWriter& ProgramLogWriter() {
  static cltLogWriter writer;
  return writer;
}
