#pragma once
// The built-in material library: every shader of every loaded shader
// library, offered as a single-shader material of the shader's name.
#include "engine/main/shader/NiMaterialLibrary.h"

class NiSingleShaderMaterialLibrary : public NiMaterialLibrary {
 public:
  NiSingleShaderMaterialLibrary();
  ~NiSingleShaderMaterialLibrary() override = default;

  // The single-shader material of the name (keeping its shader).
  NiMaterial* CreateMaterial(const NiFixedString& name) override;
  // The index-th shader counting across the libraries in their order.
  const char* GetMaterialName(std::uint32_t index) const override;
  // The shaders of all loaded shader libraries.
  std::uint32_t GetMaterialCount() const override;
  NiShaderDescBase* GetFirstMaterialDesc() override;
  NiShaderDescBase* GetNextMaterialDesc() override;

  // The one instance, from the library start-up to its shutdown.
  static NiSingleShaderMaterialLibrary* GetInstance() { return ms_pkInstance; }
  static void CreateInstance();
  static void DestroyInstance();

 private:
  // Skips libraries without shaders, from the cursor on.
  NiShaderDescBase* DescAtCursor();

  std::uint32_t m_uiCursorLibrary = 0;
  std::uint32_t m_uiCursorShader = 0;

  static NiSingleShaderMaterialLibrary* ms_pkInstance;
};
