#pragma once
// The base of the named shader libraries (the compiled-shader library and
// the effect-file libraries). A library publishes the description of the
// shaders it holds; the material libraries offer those shaders by name.
#include "engine/main/shader/NiShaderLibraryDesc.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShaderLibraryBase : public NiRefObject {
 public:
  explicit NiShaderLibraryBase(const char* name) { SetName(name); }
  ~NiShaderLibraryBase() override;
  NiShaderLibraryBase(const NiShaderLibraryBase&) = delete;
  NiShaderLibraryBase& operator=(const NiShaderLibraryBase&) = delete;

  const char* GetName() const { return m_pcName; }
  // Frees the old copy and keeps a copy of a non-empty text (null or empty
  // leaves no name).
  void SetName(const char* name);

  // The descriptions of the library's shaders (null while it has none).
  virtual NiShaderLibraryDesc* GetShaderLibraryDesc() const { return m_spLibraryDesc; }
  std::uint32_t GetShaderCount() const;
  // The name of the shader at `index` (null outside the list).
  const char* GetShaderName(std::uint32_t index) const;
  NiShaderDescBase* GetShaderDesc(std::uint32_t index) const;

 protected:
  void SetShaderLibraryDesc(NiShaderLibraryDesc* desc) { m_spLibraryDesc = desc; }

 private:
  char* m_pcName = nullptr;
  NiPointer<NiShaderLibraryDesc> m_spLibraryDesc;
};

using NiShaderLibraryBasePtr = NiPointer<NiShaderLibraryBase>;
