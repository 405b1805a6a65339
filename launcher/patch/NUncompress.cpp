#include "launcher/patch/NUncompress.h"

#include <zlib.h>

#include <cerrno>
#include <memory>
#include <string>

#include "launcher/patch/FileWriteTime.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"
#include "support/WideFormat.h"

namespace {

constexpr std::size_t kBufferSize = 262144;
constexpr char16_t kLogPath[] = u".\\log_NUncompressFile.txt";
constexpr char16_t kSideSuffix[] = u".patchtmp";

void LogFailure(const char16_t* message) {
  NLogFileW log;
  if (!log.Open(kLogPath, false)) return;
  std::u16string line = NLogFileW::TimeText();
  line += u" - NUncompressError : ";
  line += message;
  line += u"\r\n";
  log.Write(line);
  log.Close();
}

void LogFormA(const std::u16string& source, int code, int apiError, int number) {
  char16_t text[1024];
  WFormat(text, 1024, u"%s (ErrorCode:%d, APIError:%d line:%d)", source.c_str(), code, apiError, number);
  LogFailure(text);
}

void LogFormB(const std::u16string& source, int initResult) {
  char16_t text[1024];
  WFormat(text, 1024, u"%s (ErrorCode:%d, line:%d)", source.c_str(), NUncompressCode::kBadStream, initResult);
  LogFailure(text);
}

void LogFormC(const std::u16string& source, int zlibResult, int number) {
  char16_t text[1024];
  WFormat(text, 1024, u"%s (ErrorCode:%d, z_err:%d line:%d)", source.c_str(), NUncompressCode::kBadStream,
          zlibResult, number);
  LogFailure(text);
}

// Streams the source into the open output; the code.
int Inflate(platform::File& input, platform::File& output, const std::u16string& source) {
  auto in = std::make_unique<std::uint8_t[]>(kBufferSize);
  auto out = std::make_unique<std::uint8_t[]>(kBufferSize);
  z_stream stream{};
  const int init = inflateInit(&stream);
  if (init != Z_OK) {
    LogFormB(source, init);
    return NUncompressCode::kBadStream;
  }
  int code = NUncompressCode::kBadStream;
  int result = Z_OK;
  for (;;) {
    const std::int64_t got = input.Read(in.get(), kBufferSize);
    if (got < 0) {
      LogFormC(source, result, 329);
      break;
    }
    if (got == 0) {
      // The source ended before the end of the stream.
      LogFormC(source, result, 350);
      break;
    }
    stream.next_in = in.get();
    stream.avail_in = static_cast<uInt>(got);
    bool finished = false;
    bool failed = false;
    do {
      stream.next_out = out.get();
      stream.avail_out = static_cast<uInt>(kBufferSize);
      result = inflate(&stream, Z_NO_FLUSH);
      if (result == Z_DATA_ERROR || result == Z_MEM_ERROR || result == Z_NEED_DICT ||
          result == Z_STREAM_ERROR) {
        LogFormC(source, result, 375);
        failed = true;
        break;
      }
      const std::size_t produced = kBufferSize - stream.avail_out;
      if (produced > 0 && output.Write(out.get(), produced) != static_cast<std::int64_t>(produced)) {
        LogFormC(source, result, 387);
        failed = true;
        break;
      }
      if (result == Z_STREAM_END) {
        finished = true;
        break;
      }
      // Z_BUF_ERROR with room left means this block is used up.
    } while (stream.avail_out == 0);
    if (failed) break;
    if (finished) {
      code = NUncompressCode::kOk;
      break;
    }
  }
  inflateEnd(&stream);
  return code;
}

}  // namespace

bool NUncompress(std::u16string_view sourcePath, std::u16string_view targetPath,
                 const std::uint32_t* fileTime, int* resultCode) {
  const std::u16string source(sourcePath);
  const std::u16string target(targetPath);
  int code = NUncompressCode::kOk;
  platform::File input;
  if (!input.Open(NativePathOf(source), platform::OpenMode::Read)) {
    code = NUncompressCode::kNoSource;
  }
  if (code == NUncompressCode::kOk) {
    std::size_t cut = target.find_last_of(u"\\/");
    if (cut != std::u16string::npos && cut > 0) {
      if (!CreateDirectoryTree(target.substr(0, cut))) {
        LogFormA(source, NUncompressCode::kNoFolder, errno, 241);
        code = NUncompressCode::kNoFolder;
      }
    }
  }
  if (code == NUncompressCode::kOk) {
    const std::u16string side = target + kSideSuffix;
    const std::string nativeSide = NativePathOf(side);
    const std::string nativeTarget = NativePathOf(target);
    platform::File output;
    if (platform::FileExists(nativeSide) && platform::IsReadOnly(nativeSide)) {
      platform::SetReadOnly(nativeSide, false);
    }
    if (!output.Open(nativeSide, platform::OpenMode::Write)) {
      LogFormA(source, NUncompressCode::kNoTarget, errno, 283);
      code = NUncompressCode::kNoTarget;
    } else {
      code = Inflate(input, output, source);
      const bool flushed = output.Flush() || code != NUncompressCode::kOk;
      output.Close();
      if (code == NUncompressCode::kOk && !flushed) {
        LogFormC(source, Z_STREAM_END, 387);
        code = NUncompressCode::kBadStream;
      }
      if (code == NUncompressCode::kOk) {
        if (fileTime != nullptr && fileTime[0] != 0 && fileTime[1] != 0) {
          SetFileWriteTime(nativeSide, fileTime[0], fileTime[1]);
        }
        // A read-only target is replaced all the same.
        if (platform::FileExists(nativeTarget) && platform::IsReadOnly(nativeTarget)) {
          platform::SetReadOnly(nativeTarget, false);
        }
        if (!platform::RenameFile(nativeSide, nativeTarget)) {
          LogFormA(source, NUncompressCode::kNoTarget, errno, 283);
          code = NUncompressCode::kNoTarget;
        }
      }
      if (code != NUncompressCode::kOk) platform::RemoveFile(nativeSide);
    }
  }
  input.Close();
  if (resultCode != nullptr) *resultCode = code;
  return code == NUncompressCode::kOk;
}
