#pragma once
// The process-wide shader registry. The engine core does not know the
// shader libraries: the renderer's library creates the concrete registry
// (one per renderer kind), which becomes the current one, and the
// application installs through it the callbacks that load a shader library
// and run a shader-source parser over a folder. Every shader and renderer
// component reports its errors through the registry and shares named
// global shader constants in it.
//
// Every static operation works on the current registry and does nothing
// (false, 0 or null) when there is none. Used on the main thread only.
#include <cstdarg>
#include <cstdint>

#include "engine/main/shader/NiShaderGlobalConstant.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"
#include "engine/system/NiTPointerMap.h"

class NiRenderer;
class NiShader;
class NiShaderLibraryBase;

class NiShaderRegistry : public NiRefObject {
 public:
  // (library name, renderer, folder count, folders, recurse, out library).
  using ClassCreateCallback = bool (*)(const char* libraryName, NiRenderer* renderer,
                                       std::int32_t folderCount, const char* const* folders, bool recurse,
                                       NiShaderLibraryBase** library);
  // (library name, renderer, folder, recurse).
  using RunParserCallback = std::uint32_t (*)(const char* libraryName, NiRenderer* renderer,
                                              const char* folder, bool recurse);
  // (message, error code, flag).
  using ErrorCallback = std::uint32_t (*)(const char* message, std::uint32_t errorCode, bool flag);

  static constexpr std::uint32_t kConstantBuckets = 37;
  static constexpr std::uint32_t kErrorBufferSize = 2048;

  NiShaderRegistry() = default;
  ~NiShaderRegistry() override;
  NiShaderRegistry(const NiShaderRegistry&) = delete;
  NiShaderRegistry& operator=(const NiShaderRegistry&) = delete;

  static NiShaderRegistry* GetInstance() { return ms_pkInstance; }

  // The two release steps of the concrete registry; the renderer's library
  // shutdown calls them around its own clean-up.
  static void ReleaseShaders();
  static void ReleaseLibraries();

  static bool SetClassCreateCallback(ClassCreateCallback callback);
  static bool SetRunParserCallback(RunParserCallback callback);
  static bool SetErrorCallback(ErrorCallback callback);

  static bool AddProgramFolder(const char* path);
  static bool LoadAndRegisterShaderLibrary(const char* libraryName, std::int32_t folderCount,
                                           const char* const* folders, bool recurse);
  static std::uint32_t LoadAndRunParserLibrary(const char* libraryName, const char* folder, bool recurse);

  // Formats the message into a 2048-byte buffer (cut to fit) and returns the
  // error callback's result (0 without one).
  static std::uint32_t ReportError(std::uint32_t errorCode, bool flag, const char* format, ...)
#if defined(__GNUC__)
      __attribute__((format(printf, 3, 4)))
#endif
      ;
  static std::uint32_t ReportErrorV(std::uint32_t errorCode, bool flag, const char* format,
                                    va_list arguments);

  // An existing name gains one use (false when its type differs, nothing
  // changes then); a new name gets an entry with the data.
  static bool AddGlobalConstant(const NiFixedString& name, std::uint32_t attributeType, std::uint32_t size,
                                const void* data);
  // Releases one use; the entry leaves the map with its last use.
  static bool RemoveGlobalConstant(const NiFixedString& name);
  static bool GetGlobalConstant(const NiFixedString& name, std::uint32_t& size, const void*& data);
  static bool SetGlobalConstant(const NiFixedString& name, std::uint32_t size, const void* data);
  static NiShaderGlobalConstant* FindGlobalConstant(const NiFixedString& name);

  std::uint32_t GetGlobalConstantCount() const { return m_kConstants.GetCount(); }

  // --- What the concrete registry provides --------------------------------
  // The shader of the name and implementation (-1: any), loading it from
  // the registered libraries when allowed; the registry keeps the use.
  virtual NiShader* RetrieveShader(const char* name, std::uint32_t implementation, bool load) = 0;
  // Whether a shader handed out earlier is still the registry's current one.
  virtual bool IsShaderValid(const NiShader* shader) = 0;
  // The loaded shader libraries, in registration order.
  virtual std::uint32_t GetLibraryCount() const = 0;
  virtual NiShaderLibraryBase* GetLibraryAt(std::uint32_t index) const = 0;

 protected:
  // Makes this registry the current one (the concrete registry's creation).
  void MakeCurrent() { ms_pkInstance = this; }

  virtual void ReleaseShaderCache() {}
  virtual void RegisterLibrary(NiShaderLibraryBase* library) {}
  virtual void ReleaseLibraryCache() {}
  virtual bool InsertProgramFolder(const char* path) = 0;

 private:
  bool RemoveConstant(const NiFixedString& name);

  NiTPointerMap<const char*, NiShaderGlobalConstant*> m_kConstants{kConstantBuckets};
  ClassCreateCallback m_pfnClassCreate = nullptr;
  RunParserCallback m_pfnRunParser = nullptr;
  ErrorCallback m_pfnError = nullptr;

  static NiShaderRegistry* ms_pkInstance;
};

using NiShaderRegistryPtr = NiPointer<NiShaderRegistry>;
