// Installs the client's crash handlers, then fails as its argument says:
// "access" writes through a null pointer, "pure" calls a pure virtual
// function, anything else ends normally.
#include <windows.h>

#include <cwchar>

#include "app/CrashGuard.h"
#include "app/CrashHandlers.h"

// Not in an unnamed namespace: the compiler must not assume that it knows
// every class derived from Task (it would skip the call).
struct Task;
// Read back through a volatile pointer, so the compiler cannot tell which
// class the object has when its function is called.
Task* volatile g_current = nullptr;
__attribute__((noinline)) void RunCurrent();

struct Task {
  // While only the base part exists, the object's function table is the
  // base's: calling Run calls the pure function.
  Task() {
    g_current = this;
    RunCurrent();
  }
  virtual ~Task() = default;
  virtual void Run() = 0;
};

void RunCurrent() { g_current->Run(); }

struct ConcreteTask : Task {
  void Run() override {}
};

int wmain(int argc, wchar_t** argv) {
  // No crash dialog of the system: the process just ends after the filter.
  SetErrorMode(SEM_NOGPFAULTERRORBOX | SEM_FAILCRITICALERRORS);
  InstallPureCallHandler();
  CrashGuard guard;
  const wchar_t* how = argc > 1 ? argv[1] : L"";
  if (std::wcscmp(how, L"access") == 0) {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
  } else if (std::wcscmp(how, L"pure") == 0) {
    ConcreteTask task;
  }
  return 0;
}
