#pragma once
// The crash handlers: when the client fails, a minidump is written next to
// the program for the error-report mailer (see CrashDumpRules.h for the
// files). Both are installed by WinMain before anything else runs and work
// without the engine, the client or any heap state of their own. The
// headless build writes no dumps: there the handlers are not installed.

// A pure virtual call writes "Verimonde_Pure.log"; the program then ends.
void InstallPureCallHandler();
// An unhandled exception writes "Verimonde.log" (and the full dump when
// asked for), then the system's own crash handling goes on and ends the
// process.
void InstallCrashDumpFilter();
