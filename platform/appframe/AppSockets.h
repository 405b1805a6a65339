#pragma once
// Socket start-up for application objects: starts the system's socket
// library (Windows Sockets 2.2) once for the process.

namespace platform::appframe {

// True when sockets can be used; false when the socket library did not start.
bool InitAppSockets();

}  // namespace platform::appframe
