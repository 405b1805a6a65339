// POSIX has no system HTTP service: HTTP goes through the launcher's own
// client on platform sockets.
#include "platform/InternetFile.h"

namespace platform {

std::unique_ptr<InternetFile> CreateInternetFile() { return nullptr; }

}  // namespace platform
