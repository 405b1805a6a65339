#include "client/ProcessGlobals.h"

cltClient* pclClient = nullptr;
std::uint32_t g_dwQuitRequestTime = 0;
std::int32_t g_bWebLaunch = 0;
const char16_t* g_pwszLaunchParam = nullptr;
