#pragma once
// Blends morph targets into a mesh's vertex data. For each morphed element
// (semantic S, index k) the mesh carries one target stream per target,
// ("MORPH_" + S, t) for t = 0 .. target count - 1, and one weight per
// target in "MORPHWEIGHTS". Each element has a task whose kernel
// (NiMorphingKernel) writes the weighted sum of the targets into (S, k);
// work is handed out only after the weights changed (flag 0x04), and with
// "UpdateNormals" the normals are rebuilt when it is complete.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "engine/mesh/NiDataStreamRegionAccess.h"
#include "engine/mesh/NiMeshModifier.h"
#include "engine/mesh/NiMorphingKernel.h"

class NiMeshRequirements;

class NiMorphMeshModifier : public NiMeshModifier {
  NiDeclareType

      public : static constexpr std::uint8_t RELATIVE_TARGETS = 0x01;
  static constexpr std::uint8_t UPDATE_NORMALS = 0x02;
  static constexpr std::uint8_t NEEDS_UPDATE = 0x04;
  static constexpr std::uint8_t ALWAYS_UPDATE = 0x08;
  static constexpr std::uint8_t WORK_PENDING = 0x10;
  static constexpr std::uint8_t SKINNED = 0x20;
  static constexpr std::uint8_t EARLY = 0x40;
  static constexpr std::uint32_t kMaxElements = 32;

  static NiObject* CreateObject(const char**, std::uint32_t) { return new NiMorphMeshModifier(0); }

  explicit NiMorphMeshModifier(std::uint16_t targetCount);
  ~NiMorphMeshModifier() override;

  std::uint8_t GetFlags() const { return m_ucFlags; }
  void SetFlags(std::uint8_t flags) { m_ucFlags = flags; }
  // Marks the weights as changed: the next submission hands out work.
  void SetNeedsUpdate() { m_ucFlags |= NEEDS_UPDATE; }
  std::uint16_t GetTargetCount() const { return m_usTargetCount; }
  // The element's position; -1 when 32 are held.
  std::int32_t AddMorphedElement(const NiFixedString& semantic, std::uint32_t semanticIndex);
  std::uint32_t GetElementCount() const { return static_cast<std::uint32_t>(m_kElements.size()); }
  const NiFixedString& GetElementSemantic(std::uint32_t i) const { return m_kElements[i]->m_kSemantic; }
  std::uint32_t GetElementSemanticIndex(std::uint32_t i) const { return m_kElements[i]->m_uiSemanticIndex; }
  bool GetElementNormalize(std::uint32_t i) const { return m_kElements[i]->m_uiNormalize != 0; }
  // The kernel's format code of an attached element (0 before Attach).
  std::uint32_t GetElementCode(std::uint32_t i) const { return m_kElements[i]->m_uiCode; }

  // The sync points by the flags: submit SyncUpdate ("AlwaysUpdate"), else
  // SyncPostUpdate (0x40), else SyncVisible; complete SyncVisible (0x40),
  // else SyncRender.
  virtual bool SelectSyncPoints();
  // The union of the bounds of every position target (with
  // "RelativeTargets", of target 0 plus each other target) becomes the
  // mesh's model bound; false without a position (or bind-pose position)
  // element or target 0.
  bool ComputeMorphedBound(NiMesh* mesh);

  bool Attach(NiMesh* mesh) override;
  bool Detach(NiMesh* mesh) override;
  bool SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) override;
  void CompleteWork(NiMesh* mesh, const NiModifierSyncArgs& args) override;
  bool GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const override;
  bool MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const override;
  void GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate, bool& isRigid) const override {
    needsUpdate = true;
    needsTransformUpdate = false;
    isRigid = true;
  }

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  void CopyMembers(NiMorphMeshModifier* copy, NiCloneContext& context);

 private:
  // The work of one region of the output: the output stream holds one
  // region per skin partition when the mesh is split so, and then each
  // region is morphed from the same region of every target.
  struct RegionTask {
    std::vector<std::unique_ptr<NiFloodgateStream>> m_kTargets;
    std::vector<std::unique_ptr<NiDataStreamRegionAccess>> m_kTargetAccess;
    std::unique_ptr<NiFloodgateStream> m_spOutput;
    NiDataStreamRegionAccess m_kOutputAccess;
    std::unique_ptr<NiFloodgateStream> m_spCode;
    std::unique_ptr<NiMorphingKernel> m_spKernel;
    NiFloodgateTaskPtr m_spTask;
    NiFloodgateWorkflowPtr m_spWorkflow;
  };
  struct Element {
    NiFixedString m_kSemantic;
    std::uint32_t m_uiSemanticIndex = 0;
    std::uint32_t m_uiNormalize = 0;
    std::uint32_t m_uiCode = 0;
    std::vector<std::unique_ptr<RegionTask>> m_kRegions;
  };
  void ReleaseElementTasks();

  std::uint8_t m_ucFlags = 0;
  std::vector<std::unique_ptr<Element>> m_kElements;
  std::unique_ptr<NiFloodgateStream> m_spWeights;
  NiDataStreamRegionAccess m_kWeightsAccess;
  std::uint16_t m_usTargetCount = 0;
};

using NiMorphMeshModifierPtr = NiPointer<NiMorphMeshModifier>;
