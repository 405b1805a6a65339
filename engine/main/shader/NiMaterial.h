#pragma once
// The base of the materials: a material tells the renderer which shader
// draws an object. Every material is registered under its name in one
// process-wide registry, so materials are shared by name and the renderer
// can make all of them drop their renderer-side shaders at once. The
// engine also keeps the directory generated shader programs are written
// to and reloaded from.
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"
#include "engine/system/NiTPointerMap.h"

class NiPropertySet;
class NiRenderObject;
class NiShader;
class NiSkinInstance;

class NiMaterial : public NiRefObject {
  NiDeclareRootType

      public : static constexpr std::uint32_t kRegistryBuckets = 37;
  static constexpr std::uint32_t kAnyImplementation = 0xFFFFFFFFu;
  static constexpr std::uint32_t kMaxDirectory = 260;

  // Enters the material in the registry under its name, replacing an
  // earlier material of the same name.
  explicit NiMaterial(const NiFixedString& name);
  // Leaves the registry when its name still names this material.
  ~NiMaterial() override;
  NiMaterial(const NiMaterial&) = delete;
  NiMaterial& operator=(const NiMaterial&) = delete;

  const NiFixedString& GetName() const { return m_kName; }

  virtual bool IsShaderCurrent(const NiShader* shader) const = 0;
  // The shader that draws the geometry (implementation -1: any).
  virtual NiShader* GetCurrentShader(NiRenderObject* geometry, const NiSkinInstance* skin,
                                     const NiPropertySet* properties, std::uint32_t implementation) = 0;
  // Drops the renderer-side shaders the material caches.
  virtual void UnloadShaders() = 0;

  // The registered material of the name (null when none).
  static NiMaterial* GetMaterial(const NiFixedString& name);
  static NiMaterial* GetMaterial(const char* name);
  // The registered material of the name, or a new single-shader material
  // for the shader of that name.
  static NiMaterial* FindOrCreate(const char* shaderName, bool keepShader);
  // Calls every registered material's UnloadShaders.
  static void ReleaseAllRendererData();
  static std::uint32_t GetMaterialCount();

  // Null empties the directory; a relative path is made absolute against
  // the current directory after standardisation. False, nothing changed,
  // when the result does not fit 260 characters.
  static bool SetShaderProgramDirectory(const char* path);
  // Null while the directory is empty.
  static const char* GetShaderProgramDirectory();

  // The registry lives from the main library's start-up to its shutdown.
  static void CreateRegistry();
  static void DestroyRegistry();

 private:
  NiFixedString m_kName;

  // Keyed by name handle; each entry holds a use of the name, not of the
  // material.
  static NiTPointerMap<const char*, NiMaterial*>* ms_pkRegistry;
  static char ms_acProgramDirectory[kMaxDirectory];
};

using NiMaterialPtr = NiPointer<NiMaterial>;
