// Feeds bytes to the inflation of a downloaded file as the file's content.
// Whatever the bytes, the target exists afterwards only when the whole
// stream was inflated intact.
#include <cstddef>
#include <cstdint>
#include <string>

#include "launcher/patch/NUncompress.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string folder =
      platform::TempDirectory() + "/vm_uncompress_fuzz_" + std::to_string(platform::CurrentProcessId());
  static const bool made = platform::MakeDirectories(folder);
  if (!made) return 0;
  const std::string source = folder + "/source.npz";
  const std::string target = folder + "/out/target.bin";
  platform::RemoveFile(target);
  if (!platform::WriteWholeFile(source, data, size)) return 0;
  int code = 0;
  const bool ok = NUncompress(platform::Utf8ToUtf16(source), platform::Utf8ToUtf16(target), nullptr, &code);
  if (ok != (code == NUncompressCode::kOk)) __builtin_trap();
  if (!ok && platform::FileExists(target)) __builtin_trap();
  // Failures are logged in the current folder; the log is not kept.
  platform::RemoveFile("log_NUncompressFile.txt");
  return 0;
}
