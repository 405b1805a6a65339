#pragma once
// One entry of a drawable's material list: the material, the 32-bit extra
// data word handed to it with every request, and the shader the material
// built for this drawable the last time, together with the per-object data
// that shader keeps and the semantic adapter table resolved for the
// drawable. The needs-update state says whether the cached shader must be
// re-examined before it is used again.
#include <cstdint>

#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiSemanticAdapterTable.h"
#include "engine/main/shader/NiShader.h"
#include "engine/system/NiMemObject.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiDynamicEffectState;
class NiPropertySet;
class NiRenderObject;
class NiSkinInstance;

class NiMaterialInstance : public NiMemObject {
 public:
  // The needs-update states.
  enum NeedsUpdate : std::uint32_t {
    UPDATE_NONE = 0,     // the cached shader is current
    UPDATE_CHECK = 1,    // re-examine the cached shader
    UPDATE_DEFAULT = 2,  // follow the owner's default-update flag
  };
  static constexpr std::uint32_t kDefaultExtraData = 0xFFFFFFFFu;

  NiMaterialInstance() = default;
  NiMaterialInstance(NiMaterial* material, std::uint32_t extraData);
  NiMaterialInstance(const NiMaterialInstance& other);
  // Takes the source's material, cached shader, extra data, instance data,
  // adapter table and state.
  NiMaterialInstance& operator=(const NiMaterialInstance& other);
  ~NiMaterialInstance();

  NiMaterial* GetMaterial() const { return m_spMaterial; }
  std::uint32_t GetMaterialExtraData() const { return m_uiMaterialExtraData; }
  void SetMaterialExtraData(std::uint32_t extraData) { m_uiMaterialExtraData = extraData; }
  NiShader* GetCachedShader() const { return m_spCachedShader; }
  NiRefObject* GetShaderInstanceData() const { return m_spShaderInstanceData; }
  // The shader attaches its per-object data here.
  void SetShaderInstanceData(NiRefObject* data) { m_spShaderInstanceData = data; }
  std::uint32_t GetNeedsUpdate() const { return m_eNeedsUpdate; }
  void SetNeedsUpdate(std::uint32_t state) { m_eNeedsUpdate = state; }
  const NiSemanticAdapterTable& GetSemanticAdapterTable() const { return m_kAdapterTable; }

  // Releases the shader's instance data and the cached shader and empties
  // the adapter table; the material and the extra data stay.
  void ClearCachedShader();
  // Clears the cached shader, releases the material and resets the state
  // to UPDATE_CHECK (an entry leaving a list).
  void Reset();

  // The shader that draws the owner. Without a material the cached shader
  // is returned unchanged. Otherwise, when the state asks for it (state 1,
  // or state 2 with the owner's default-update flag), a cached shader the
  // material no longer calls current is replaced by the one the material
  // builds now; a shader that cannot be initialised is not kept. The state
  // then becomes UPDATE_DEFAULT. The legacy geometry passes no render
  // object.
  NiShader* GetCurrentShader(NiRenderObject* owner, const NiSkinInstance* skin,
                             const NiPropertySet* properties, const NiDynamicEffectState* effects,
                             bool defaultNeedsUpdate);
  // The same answer when the state asks for no check: the cached shader
  // (the state becoming UPDATE_DEFAULT when there is a material) with
  // `due` clear; otherwise null with `due` set, and GetCurrentShader asks
  // the material.
  NiShader* GetShaderWithoutCheck(bool defaultNeedsUpdate, bool& due) {
    if (m_spMaterial == nullptr) {
      due = false;
      return m_spCachedShader;
    }
    if (m_eNeedsUpdate == UPDATE_DEFAULT) {
      due = defaultNeedsUpdate;
    } else {
      due = m_eNeedsUpdate == UPDATE_CHECK;
      if (!due) m_eNeedsUpdate = UPDATE_DEFAULT;
    }
    return due ? nullptr : m_spCachedShader.Get();
  }

  // Resolves the adapter table against the streams the object offers
  // (nothing without a cached shader).
  bool ResolveSemanticAdapterTable(const NiSemanticStreamQuery& object);

 private:
  NiShaderPtr m_spCachedShader;
  NiMaterialPtr m_spMaterial;
  std::uint32_t m_uiMaterialExtraData = kDefaultExtraData;
  NiPointer<NiRefObject> m_spShaderInstanceData;
  NiSemanticAdapterTable m_kAdapterTable;
  std::uint32_t m_eNeedsUpdate = UPDATE_CHECK;
};
