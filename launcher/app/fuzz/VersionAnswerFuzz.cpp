// The front server's answers as the launcher reads them: any bytes, framed
// the way the network layer hands a message on (its length field tells how
// many bytes may be read).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "launcher/app/CPatchLauncherApp.h"
#include "launcher/app/PatchVersionGetterHandler_Impl.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5 || size > 65535) return 0;
  static CPatchLauncherApp* app = new CPatchLauncherApp();
  static PatchVersionGetterHandler_Impl* handler = [] {
    auto* made = new PatchVersionGetterHandler_Impl(*app);
    made->SetGetter(&app->VersionGetter());  // a refused answer is reported to it
    return made;
  }();
  std::vector<std::uint8_t> message(data, data + size);
  message[0] = static_cast<std::uint8_t>(size);
  message[1] = static_cast<std::uint8_t>(size >> 8);
  static NPatchInfo info;
  handler->OnVersionAnswer(message.data(), &info);
  handler->OnReserveAnswer(message.data(), &info);
  if (info.nListCount < 0 || info.nListCount > 100 || info.nReserveListCount < 0 ||
      info.nReserveListCount > NPatchInfo::kMaxReserveVersions) {
    __builtin_trap();
  }
  return 0;
}
