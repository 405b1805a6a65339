#pragma once
// The legacy geometry object of the scene files that came before meshes:
// a scene object that shares a geometry-data object (vertices and bound)
// and an optional skin instance, keeps the property and effect states the
// scene graph pushes down and carries a material list like the render
// objects. The triangle, strip, line, particle and screen-geometry classes
// derive from it.
#include <cstdint>

#include "engine/main/geometry/NiGeometryData.h"
#include "engine/main/geometry/NiMaterialList.h"
#include "engine/main/property/NiPropertySet.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/main/scene/NiSkinInstance.h"

class NiGeometry : public NiAVObject {
  NiDeclareType

      public : NiGeometry() = default;
  ~NiGeometry() override;

  // Stores 1 (re-examine) or 0 as the state of every material instance.
  virtual void SetMaterialNeedsUpdate(bool needsUpdate);
  virtual void SetDefaultMaterialNeedsUpdateFlag(bool flag) { m_bDefaultMaterialNeedsUpdate = flag; }
  // Replaces the shared model data (null does nothing); a collision object
  // rebuilds and updates its world data first.
  virtual void SetModelData(NiGeometryData* data);

  NiGeometryData* GetModelData() const { return m_spModelData; }
  NiSkinInstance* GetSkinInstance() const { return m_spSkinInstance; }
  void SetSkinInstance(NiSkinInstance* skin) { m_spSkinInstance = skin; }
  NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
  NiDynamicEffectState* GetEffectState() const { return m_spEffectState; }
  bool GetDefaultMaterialNeedsUpdateFlag() const { return m_bDefaultMaterialNeedsUpdate; }

  // --- Materials ---------------------------------------------------------------------
  bool AddMaterial(NiMaterial* material, std::uint32_t extraData = NiMaterialInstance::kDefaultExtraData) {
    return m_kMaterials.Add(material, extraData);
  }
  bool ApplyMaterial(NiMaterial* material, std::uint32_t extraData = NiMaterialInstance::kDefaultExtraData) {
    return m_kMaterials.Apply(material, extraData);
  }
  std::uint32_t GetMaterialCount() const { return m_kMaterials.GetCount(); }
  // The entry at `index` (null at or past the count).
  NiMaterialInstance* GetMaterialInstance(std::uint32_t index) const { return m_kMaterials.GetAt(index); }
  std::int32_t GetActiveMaterialIndex() const { return m_kMaterials.GetActiveIndex(); }
  NiMaterial* GetActiveMaterial() const;
  // The active entry's current shader (legacy geometry is not a render
  // object: the material sees the skin instance and the states only).
  NiShader* GetActiveShader();

  // --- Scene-graph hooks -------------------------------------------------------------
  void SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) override;
  void UpdatePropertiesDownward(NiPropertySet* state) override;
  void UpdateEffectsDownward(NiDynamicEffectState* state) override;
  // The model bound (the skin instance's for a skinned object) carried by
  // the world transform.
  void UpdateWorldBound() override;
  void PurgeRendererData(NiRenderer* renderer) override;

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  // A skin partition's vertex map must stay inside the model data's
  // vertices; a file that breaks this is refused.
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  // The scene object's comparison, the skin instances, the default-update
  // flags and the model data; the material lists are not compared.
  bool IsEqualTo(const NiObject* other) const override;
  // Gives the copy its skin instance (one copy per context) and this
  // object's materials and active material.
  void FixUpCopy(NiCloneContext& context) override;

 protected:
  // Shares the model data and the default-update flag, then the scene
  // object's copy.
  void CopyMembers(NiGeometry* copy, NiCloneContext& context);

  NiPropertySetPtr m_spPropertyState;
  NiDynamicEffectStatePtr m_spEffectState;
  NiGeometryDataPtr m_spModelData;
  NiSkinInstancePtr m_spSkinInstance;
  NiMaterialList m_kMaterials;
  bool m_bDefaultMaterialNeedsUpdate = true;
};

using NiGeometryPtr = NiPointer<NiGeometry>;
