#pragma once
// The registry of engine libraries. Each library registers itself while the
// program's static objects are built, with a name, an initialisation and a
// shutdown function and the names of the libraries it depends on; NiInit
// initialises them in dependency order and NiShutdown shuts them down in the
// reverse order.
#include <cstdint>

class NiInitOptions;

class NiStaticDataManager {
 public:
  using InitFunction = void (*)();
  using ShutdownFunction = void (*)();

  static constexpr std::uint32_t kMaxLibraries = 32;

  // Appends a library; `name` and `dependencies` are kept, not copied.
  // `dependencies` names other libraries separated by blanks (null, empty
  // or only blanks: none). Registration allocates nothing. A library beyond
  // the 32 the registry holds is refused (false) and reported on the
  // debugger output.
  static bool RegisterLibrary(const char* name, InitFunction init, ShutdownFunction shutdown,
                              const char* dependencies);

  // Initialises what is not initialised yet (nothing before NiInit). The
  // first time in dependency order; libraries registered after that in
  // registration order.
  static void InitLibraries();
  // Shuts down every initialised library in the reverse order.
  static void ShutdownLibraries();

  // The dependency order of `count` libraries (names and dependency texts
  // by registration index) into `order`. False, with `order` untouched, when
  // a dependency names no library; both texts of the failure go to the
  // debugger output. Libraries that never become ready (a dependency cycle,
  // a library depending on itself or naming a dependency twice) are
  // reported and placed after all others in registration order; the result
  // is then false too, with `order` complete.
  static bool ComputeDependencyOrder(const char* const* names, const char* const* dependencies,
                                     std::uint32_t count, std::uint8_t* order);

  // The state NiInit and NiShutdown keep here.
  static void SetStarted(bool started) { ms_bStarted = started; }
  static bool IsStarted() { return ms_bStarted; }
  static void SetInitOptions(const NiInitOptions* options, bool owned);
  static const NiInitOptions* GetInitOptions() { return ms_pkInitOptions; }
  // Destroys the options when NiInit created them; forgets them either way.
  static void ReleaseInitOptions();

  static std::uint32_t GetLibraryCount() { return ms_ucLibraryCount; }
  static std::uint32_t GetInitializedCount() { return ms_ucInitializedCount; }
  static const char* GetLibraryName(std::uint32_t index);
  // Table index of the library initialised at position `position`.
  static std::uint32_t GetOrder(std::uint32_t position) { return ms_aucOrder[position]; }

 private:
  struct Library {
    const char* m_pcName;
    const char* m_pcDependencies;
    InitFunction m_pfnInit;
    ShutdownFunction m_pfnShutdown;
    std::uint8_t m_ucIndex;
  };

  // All zero until the first registration: the table is filled while static
  // objects are built, so it must need no construction itself.
  static constinit Library ms_akLibraries[kMaxLibraries];
  static constinit std::uint8_t ms_aucOrder[kMaxLibraries];
  static constinit std::uint8_t ms_ucLibraryCount;
  static constinit std::uint8_t ms_ucInitializedCount;
  static constinit bool ms_bStarted;
  static constinit const NiInitOptions* ms_pkInitOptions;
  static constinit bool ms_bOwnsInitOptions;
};
