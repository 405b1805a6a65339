#pragma once
// Process-wide values of the client, plain globals of the main thread.
#include <cstdint>

class cltClient;

// The one client object; null until it is constructed and after it is
// destroyed at shutdown.
extern cltClient* pclClient;

// The delayed-quit stamp: 0 none; 1 quit at the next pass of the main loop;
// otherwise a frame time of the client (milliseconds), so that the loop
// closes the client about two seconds later. Any component that ends the
// game sets it.
extern std::uint32_t g_dwQuitRequestTime;

// Set when the client was started from the web page with a launch
// parameter ("###" and more on the command line).
extern std::int32_t g_bWebLaunch;
// The process command line after a leading "###"; the login request copies
// it. Null until the start-up checks have run.
extern const char16_t* g_pwszLaunchParam;
