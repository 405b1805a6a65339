#pragma once
// The base of the drawable scene objects of the mesh system. A render
// object keeps the effective property and effect states that the scene
// graph hands it, a material list (material instances with one active
// entry) from which it gets the shader that draws it, adds itself to the
// visible array when culling finds it visible, and draws itself at once
// when asked. The geometry itself belongs to the subclasses, which also
// answer the stream queries through which a shader's inputs are matched
// to the object's data.
#include <cstdint>

#include "engine/main/geometry/NiMaterialList.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/main/shader/NiSemanticAdapterTable.h"

class NiRenderer;

class NiRenderObject : public NiAVObject, public NiSemanticStreamQuery {
  NiDeclareType

      public : NiRenderObject() = default;
  ~NiRenderObject() override;

  // Draws the object with the renderer right away.
  virtual void RenderImmediate(NiRenderer* renderer) {}
  // Whether the object has a data stream of the semantic and index, and
  // how many indices of a semantic it has (the subclasses' geometry; none
  // here).
  bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const override { return false; }
  std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const override { return 0; }
  // Whether the object needs the material option of the name
  // ("TRANSFORM_SKINNED", "TRANSFORM_INSTANCED", "MORPHING").
  virtual bool RequiresMaterialOption(const NiFixedString& option) const { return false; }

  NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
  void SetPropertyState(NiPropertySet* state) { m_spPropertyState = state; }
  NiDynamicEffectState* GetEffectState() const { return m_spEffectState; }
  void SetEffectState(NiDynamicEffectState* state) { m_spEffectState = state; }

  // --- Materials ---------------------------------------------------------------------
  bool AddMaterial(NiMaterial* material, std::uint32_t extraData = NiMaterialInstance::kDefaultExtraData) {
    return m_kMaterials.Add(material, extraData);
  }
  bool ApplyMaterial(NiMaterial* material, std::uint32_t extraData = NiMaterialInstance::kDefaultExtraData) {
    return m_kMaterials.Apply(material, extraData);
  }
  bool SetActiveMaterial(const NiMaterial* material) { return m_kMaterials.SetActive(material); }
  bool RemoveMaterial(const NiMaterial* material) { return m_kMaterials.Remove(material); }
  std::uint32_t GetMaterialCount() const { return m_kMaterials.GetCount(); }
  // The entry at `index` (null at or past the count).
  NiMaterialInstance* GetMaterialInstance(std::uint32_t index) const { return m_kMaterials.GetAt(index); }
  std::int32_t GetActiveMaterialIndex() const { return m_kMaterials.GetActiveIndex(); }
  NiMaterial* GetActiveMaterial() const;
  // The active entry's current shader for this object and its states;
  // null when no entry is active. An entry that asks for no check answers
  // here without a call.
  NiShader* GetActiveShader() {
    NiMaterialInstance* active = m_kMaterials.GetActive();
    if (active == nullptr) return nullptr;
    bool due = false;
    NiShader* shader = active->GetShaderWithoutCheck(m_bMaterialNeedsUpdateDefault, due);
    return due ? AskActiveShader(active) : shader;
  }
  // Stores 1 (re-examine) or 0 as the state of every material instance.
  void SetMaterialNeedsUpdate(bool needsUpdate);
  bool GetDefaultMaterialNeedsUpdateFlag() const { return m_bMaterialNeedsUpdateDefault; }
  void SetDefaultMaterialNeedsUpdateFlag(bool flag) { m_bMaterialNeedsUpdateDefault = flag; }
  // Marks the materials of every render object of the subtree, depth first.
  static void SetMaterialNeedsUpdateInSubtree(NiAVObject* object, bool needsUpdate);
  // The process-wide switch that gives objects loaded without materials
  // the renderer's default material (on).
  static void SetApplyDefaultMaterialOnLoad(bool apply) { ms_bApplyDefaultMaterialOnLoad = apply; }
  static bool GetApplyDefaultMaterialOnLoad() { return ms_bApplyDefaultMaterialOnLoad; }

  // Keeps the state it is given.
  void UpdatePropertiesDownward(NiPropertySet* state) override;
  void UpdateEffectsDownward(NiDynamicEffectState* state) override;
  // Adds itself to the culling process's visible array.
  void Cull(NiCullingProcess& culler) override;
  // The scene object's part; then every material instance drops its cached
  // shader and is re-examined before its next use.
  void PurgeRendererData(NiRenderer* renderer) override;

  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  // The scene object's copy; the copy shares the property and effect
  // states and takes the default-update flag.
  void CopyMembers(NiRenderObject* copy, NiCloneContext& context);
  // The active entry's GetCurrentShader for this object and its states.
  NiShader* AskActiveShader(NiMaterialInstance* active);

  NiPropertySetPtr m_spPropertyState;
  NiDynamicEffectStatePtr m_spEffectState;
  NiMaterialList m_kMaterials;
  bool m_bMaterialNeedsUpdateDefault = false;

  static bool ms_bApplyDefaultMaterialOnLoad;
};

using NiRenderObjectPtr = NiPointer<NiRenderObject>;
