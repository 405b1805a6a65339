// The headless build has no minidumps: a crash ends in the system's own
// handling (a core file where the system keeps them).
#include "app/CrashHandlers.h"

void InstallPureCallHandler() {}

void InstallCrashDumpFilter() {}
