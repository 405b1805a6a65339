#pragma once
// The older level-of-detail controller: bone sets per LOD (set k: the bones
// used from LOD k on), skin sets per LOD (pairs of shape and the skin
// instance it uses at that LOD) and the list of every LOD shape. Files of
// 20.3.0.9 and older are converted into NiSkinningLODController after
// loading (ConvertAfterLoad).
#include <cstdint>
#include <vector>

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/scene/NiSkinInstance.h"
#include "engine/main/scene/NiTimeController.h"

class NiBoneLODController : public NiTimeController {
  NiDeclareType

      public : struct SkinPair {
    NiGeometry* m_pkShape = nullptr;
    NiSkinInstancePtr m_spSkin;
  };

  NiBoneLODController() = default;
  ~NiBoneLODController() override = default;

  void Update(float time) override;
  bool TargetIsRequiredType() const override;

  std::int32_t GetLOD() const { return m_iLOD; }
  std::uint32_t GetNumberOfBoneLODs() const { return m_uiNumLODs; }
  // False, changing nothing, without LODs, for the current LOD, or for a
  // LOD outside -1..count - 1.
  bool SetLOD(std::int32_t lod);
  void SetBoneSets(std::uint32_t numLODs, const std::vector<std::vector<NiNode*>>& bones,
                   const std::vector<std::vector<SkinPair>>& skins, const std::vector<NiGeometry*>& shapes);
  const std::vector<std::vector<NiNode*>>& GetBoneSets() const { return m_kBoneSets; }
  const std::vector<std::vector<SkinPair>>& GetSkinSets() const { return m_kSkinSets; }

  // The process-wide bone LOD setting followed by Update (-1: none).
  static void SetGlobalLOD(std::int32_t lod) { ms_iGlobalLOD = lod; }
  static std::int32_t GetGlobalLOD() { return ms_iGlobalLOD; }

  // The post-load conversion of files of 20.3.0.9 and older: every bone LOD
  // controller with a node target and bone sets is replaced by a skinning
  // LOD controller.
  static void ConvertAfterLoad(NiObjectStream& stream, const NiTPrimitiveArray<NiObject*>& topObjects);
  // The conversion of one node's controllers (depth first through children).
  static void ConvertTree(NiAVObject* object);

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  void ReapplyLOD();

  std::int32_t m_iLOD = -1;
  std::uint32_t m_uiNumLODs = 0;
  std::vector<std::vector<NiNode*>> m_kBoneSets;
  std::vector<std::vector<SkinPair>> m_kSkinSets;
  std::vector<NiGeometry*> m_kShapes;
  // Link counts read by LoadBinary.
  std::vector<std::uint32_t> m_kLoadBoneCounts;
  std::vector<std::uint32_t> m_kLoadPairCounts;
  std::uint32_t m_uiLoadShapes = 0;

  static std::int32_t ms_iGlobalLOD;
};

using NiBoneLODControllerPtr = NiPointer<NiBoneLODController>;
