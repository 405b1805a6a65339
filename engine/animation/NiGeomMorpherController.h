#pragma once
// The stored form of morphing in older files: morph data (NiMorphData) and
// one interpolator and legacy weight per target. It animates nothing
// itself. After a file older than 20.3.0.10 is loaded, every such
// controller on a mesh becomes morph-target streams ("MORPH_" followed by
// the position semantic), a "MORPHWEIGHTS" stream, an NiMorphMeshModifier
// and an NiMorphWeightsController.
#include <cstdint>
#include <vector>

#include "engine/animation/NiInterpController.h"
#include "engine/animation/NiMorphData.h"
#include "engine/main/object/NiObjectStream.h"

class NiMesh;
class NiSkinPartition;
class NiMorphWeightsController;

class NiGeomMorpherController : public NiInterpController {
  NiDeclareType

      public : struct InterpItem {
    NiInterpolatorPtr m_spInterpolator;
    float m_fWeight = 0.0f;
  };
  static constexpr std::uint16_t UPDATENORMALS_MASK = 0x0001;

  NiGeomMorpherController() = default;
  ~NiGeomMorpherController() override = default;

  void Update(float) override {}
  bool TargetIsRequiredType() const override;

  std::uint16_t GetInterpolatorCount() const override;
  const char* GetInterpolatorID(std::uint16_t index = 0) override;
  std::uint16_t GetInterpolatorIndex(const char* id) const override;
  NiInterpolator* GetInterpolator(std::uint16_t index = 0) const override;
  void SetInterpolator(NiInterpolator* interpolator, std::uint16_t index = 0) override;
  void ResetTimeExtrema() override;
  NiEvaluator* CreatePoseEvaluator(std::uint16_t) override { return nullptr; }
  NiInterpolator* CreatePoseInterpolator(std::uint16_t) override { return nullptr; }
  void SynchronizePoseInterpolator(NiInterpolator*, std::uint16_t) override {}
  NiBlendInterpolator* CreateBlendInterpolator(std::uint16_t, bool, float, std::uint8_t) const override {
    return nullptr;
  }
  void GuaranteeTimeRange(float start, float end) override;
  bool InterpolatorIsCorrectType(NiInterpolator* interpolator, std::uint16_t index) const override;

  NiMorphData* GetMorphData() const { return m_spMorphData; }
  // Replaces the morph data and sizes the entries for its targets.
  void SetMorphData(NiMorphData* data);
  std::uint32_t GetEntryCount() const { return static_cast<std::uint32_t>(m_kInterpItems.size()); }
  float GetWeight(std::uint32_t index) const {
    return index < m_kInterpItems.size() ? m_kInterpItems[index].m_fWeight : 0.0f;
  }
  void SetWeight(std::uint32_t index, float weight) {
    if (index < m_kInterpItems.size()) m_kInterpItems[index].m_fWeight = weight;
  }
  bool GetUpdateNormals() const { return (m_uMorphFlags & UPDATENORMALS_MASK) != 0; }
  void SetUpdateNormals(bool on) {
    m_uMorphFlags = static_cast<std::uint16_t>(on ? m_uMorphFlags | UPDATENORMALS_MASK
                                                  : m_uMorphFlags & ~UPDATENORMALS_MASK);
  }
  bool GetAlwaysUpdate() const { return m_bAlwaysUpdate; }
  void SetAlwaysUpdate(bool on) { m_bAlwaysUpdate = on; }

  // Turns the controller on `mesh` into streams, a morphing modifier and a
  // weights controller; the controller leaves the mesh. A skinned mesh
  // morphs its bind pose. With the skin partition of the shape the mesh
  // was made from, the target streams hold each partition's vertices in
  // the order of its vertex map, one region per partition. False (nothing
  // changed) without morph data or when the mesh cannot take the streams.
  bool ConvertOn(NiMesh* mesh, bool attachModifier = true, const NiSkinPartition* partition = nullptr);
  // The conversion of every such controller below the loaded top-level
  // objects, for files older than 20.3.0.10.
  static void ConvertAfterLoad(NiObjectStream& stream, const NiObjectStream::TopLevelArray& topObjects);
  // Builds "NORMALSHAREINDEX" and "NORMALSHAREGROUP": vertices of one
  // sub-mesh whose position and normal are bitwise equal share a group.
  // False, and nothing changed, without either stream.
  static bool BuildNormalSharing(NiMesh* mesh, const NiFixedString& positionSemantic,
                                 const NiFixedString& normalSemantic);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  // Files before 20.1.0.3 size the entries by the morph data's targets.
  void AfterLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream&) override {}
  bool RegisterForSave(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint16_t m_uMorphFlags = 0;
  NiMorphDataPtr m_spMorphData;
  std::vector<InterpItem> m_kInterpItems;
  bool m_bAlwaysUpdate = false;
  // The interpolator links of files before 20.1.0.3, until the entries
  // are sized.
  std::vector<NiInterpolatorPtr> m_kLegacyLinks;
};

using NiGeomMorpherControllerPtr = NiPointer<NiGeomMorpherController>;
