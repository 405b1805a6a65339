#include "app/CrashGuard.h"

#include "app/CrashHandlers.h"

CrashGuard::CrashGuard() { InstallCrashDumpFilter(); }

CrashGuard::~CrashGuard() = default;
