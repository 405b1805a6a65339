#include "ui/toolkit/CDUIImeLibraries.h"

#include "ui/toolkit/CDUIImeComposition.h"

namespace {
bool g_bLoaded = false;
}  // namespace

DUIImeFunctions& CDUIImeLibraries::Get() {
  static DUIImeFunctions functions = Fallbacks();
  return functions;
}

DUIImeFunctions CDUIImeLibraries::Fallbacks() { return DUIImePlatformFallbacks(); }

void CDUIImeLibraries::Load() {
  if (g_bLoaded) return;
  if (CDUIImeComposition::Text().GetCapacity() < 512) CDUIImeComposition::Text().Grow(256);
  g_bLoaded = DUIImeLoadPlatformLibraries(Get());
}

void CDUIImeLibraries::Unload() {
  Get() = Fallbacks();
  DUIImeUnloadPlatformLibraries();
  g_bLoaded = false;
}

bool CDUIImeLibraries::IsLoaded() { return g_bLoaded; }

bool CDUIImeLibraries::LoadImeModule(const char* fileName) {
  DUIImeFunctions& functions = Get();
  functions.GetReadingString = nullptr;
  functions.ShowReadingWindow = nullptr;
  return fileName != nullptr && fileName[0] != 0 && DUIImeLoadPlatformImeModule(functions, fileName);
}
