#pragma once
// The base of the material libraries. Each library can list the names of
// the materials it offers and create a material for one of them; the
// process-wide library registry finds materials by name across them.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterial;
class NiShaderDescBase;

class NiMaterialLibrary : public NiRefObject {
 public:
  // Adds itself to the library registry (which takes no use).
  explicit NiMaterialLibrary(const NiFixedString& name);
  // Leaves the registry.
  ~NiMaterialLibrary() override;
  NiMaterialLibrary(const NiMaterialLibrary&) = delete;
  NiMaterialLibrary& operator=(const NiMaterialLibrary&) = delete;

  const NiFixedString& GetName() const { return m_kName; }

  virtual NiMaterial* CreateMaterial(const NiFixedString& name) { return nullptr; }
  virtual const char* GetMaterialName(std::uint32_t index) const { return nullptr; }
  virtual std::uint32_t GetMaterialCount() const { return 0; }
  // A walk over the offered materials' descriptions (null at the end).
  virtual NiShaderDescBase* GetFirstMaterialDesc() = 0;
  virtual NiShaderDescBase* GetNextMaterialDesc() = 0;

  // A material registered under the name, else the first library's (in
  // registration order) that offers the name (exact comparison); null when
  // none.
  static NiMaterial* FindMaterial(const char* name);

  static std::uint32_t GetLibraryCount() { return ms_uiLibraryCount; }
  static NiMaterialLibrary* GetLibraryAt(std::uint32_t index) {
    return index < ms_uiLibraryCount ? ms_ppkLibraries[index] : nullptr;
  }
  // Empties the registry and frees its storage (library shutdown).
  static void RemoveAllLibraries();

 private:
  NiFixedString m_kName;

  static NiMaterialLibrary** ms_ppkLibraries;
  static std::uint32_t ms_uiLibraryCount;
  static std::uint32_t ms_uiLibraryCapacity;
};

using NiMaterialLibraryPtr = NiPointer<NiMaterialLibrary>;
