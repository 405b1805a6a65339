#pragma once
// The simplest material: one named shader, looked up in the shader
// libraries by name and cached. The creation functions hand out the
// registered material of a name when there is one, so every object that
// asks for the same shader shares one material.
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiShader.h"

class NiSingleShaderMaterial : public NiMaterial {
  NiDeclareType

      public : ~NiSingleShaderMaterial() override;

  // Null for a null shader; otherwise the material registered under the
  // shader's name, or a new one holding the shader. An uninitialised shader
  // is initialised.
  static NiMaterial* Create(NiShader* shader, bool keepShader);
  // A new material for the shader name, without a cached shader. With keep
  // shader set it asks the shader registry once for the shader, which loads
  // it there.
  static NiSingleShaderMaterial* CreateByName(const NiFixedString& shaderName, bool keepShader);

  // True when the shader is given and carries the material's shader name.
  bool IsShaderCurrent(const NiShader* shader) const override;
  // The cached shader when it is the requested implementation (or any is
  // requested and the registry still reports it valid); otherwise the
  // registry's shader of the name, loaded and initialised, which is not
  // cached; null when none.
  NiShader* GetCurrentShader(NiRenderObject* geometry, const NiSkinInstance* skin,
                             const NiPropertySet* properties, std::uint32_t implementation) override;
  // Without keep shader, the cached shader goes.
  void UnloadShaders() override;

  const NiFixedString& GetShaderName() const { return m_kShaderName; }
  NiShader* GetCachedShader() const { return m_spCachedShader; }
  bool GetKeepShader() const { return m_bKeepShader; }

 protected:
  NiSingleShaderMaterial(const NiFixedString& shaderName, NiShader* shader, bool keepShader);

 private:
  NiFixedString m_kShaderName;
  NiShaderPtr m_spCachedShader;
  bool m_bKeepShader;
};

using NiSingleShaderMaterialPtr = NiPointer<NiSingleShaderMaterial>;
