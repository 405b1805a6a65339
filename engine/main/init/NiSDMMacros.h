#pragma once
// Start-up registration of engine libraries. Each library has a
// registration class <Library>SDM; its top-level header holds one static
// instance, so every source file that mentions the library carries one and
// the library registers as soon as the first of them is built, whatever
// order the program's files are initialised in. The instances share one
// counter: only the first registers. The library's Init and Shutdown are
// guarded by its initialised flag, so calling either twice changes nothing.
#include <cstdint>

#include "engine/main/init/NiStaticDataManager.h"

#define NiDeclareSDM(library)                                                \
  class library##SDM {                                                       \
   public:                                                                   \
    library##SDM() { Register(); }                                           \
    /* The registration itself; a file may also call it directly. */         \
    static void Register();                                                  \
    static void Init();                                                      \
    static void Shutdown();                                                  \
    static bool IsInitialized() { return ms_bInitialized; }                  \
    static std::int32_t GetRegistrationCount() { return ms_iRegistrations; } \
    static const char* GetDependencies();                                    \
                                                                             \
   private:                                                                  \
    static void SetUp();                                                     \
    static void TearDown();                                                  \
    static constinit std::int32_t ms_iRegistrations;                         \
    static constinit bool ms_bInitialized;                                   \
  }

// The registration, init and shutdown of a library whose set-up is SetUp()
// and whose shutdown is TearDown(), both defined beside this line.
#define NiImplementSDM(library, dependencies)                                                      \
  constinit std::int32_t library##SDM::ms_iRegistrations = 0;                                      \
  constinit bool library##SDM::ms_bInitialized = false;                                            \
  const char* library##SDM::GetDependencies() { return dependencies; }                             \
  void library##SDM::Register() {                                                                  \
    if (ms_iRegistrations++ == 0) {                                                                \
      NiStaticDataManager::RegisterLibrary(#library, &library##SDM::Init, &library##SDM::Shutdown, \
                                           dependencies);                                          \
    }                                                                                              \
  }                                                                                                \
  void library##SDM::Init() {                                                                      \
    if (ms_bInitialized) return;                                                                   \
    ms_bInitialized = true;                                                                        \
    SetUp();                                                                                       \
  }                                                                                                \
  void library##SDM::Shutdown() {                                                                  \
    if (!ms_bInitialized) return;                                                                  \
    ms_bInitialized = false;                                                                       \
    TearDown();                                                                                    \
  }
