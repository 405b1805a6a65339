#include "platform/appframe/AppSockets.h"

#include "platform/Socket.h"

namespace platform::appframe {

bool InitAppSockets() { return platform::SocketStartup() == 0; }

}  // namespace platform::appframe
