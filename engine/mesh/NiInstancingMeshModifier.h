#pragma once
// The modifier of an instanced mesh. At the update it rewrites the
// per-instance records from its instance nodes (or only recomputes the
// world bound from the records the application wrote). With per-instance
// culling it hands a culling task to the task system when the mesh is
// found visible, and before drawing sets the draw count to the instances
// found inside the frustum.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateStreamOwner.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "engine/math/NiSphereBound.h"
#include "engine/mesh/NiInstanceCullingKernel.h"
#include "engine/mesh/NiMeshModifier.h"

class NiMeshHWInstance;
class NiMeshRequirements;

class NiInstancingMeshModifier : public NiMeshModifier {
  NiDeclareType

      public : static NiObject*
               CreateObject(const char**, std::uint32_t) {
    return new NiInstancingMeshModifier;
  }
  // Instances per culling block handed to one worker.
  static constexpr std::int32_t kCullingBlockSize = 1024;

  NiInstancingMeshModifier();
  ~NiInstancingMeshModifier() override;

  bool GetUseInstanceNodes() const { return m_bUseInstanceNodes; }
  bool GetPerInstanceCulling() const { return m_bPerInstanceCulling; }
  void SetPerInstanceCulling(bool culling) { m_bPerInstanceCulling = culling; }
  bool GetStaticBounds() const { return m_bStaticBounds; }
  void SetStaticBounds(bool on) { m_bStaticBounds = on; }
  bool GetTransformsDirty() const { return m_bTransformsDirty; }
  void SetTransformsDirty() { m_bTransformsDirty = true; }
  const NiSphereBound& GetBound() const { return m_kBound; }
  void SetBound(const NiSphereBound& bound) { m_kBound = bound; }
  NiMesh* GetMesh() const { return m_pkMesh; }
  // The mesh the modifier serves before it is attached (scene files link
  // it; code that builds a modifier sets it).
  void SetMesh(NiMesh* mesh) { m_pkMesh = mesh; }
  std::uint32_t GetInstanceNodeCount() const { return static_cast<std::uint32_t>(m_kNodes.size()); }
  NiMeshHWInstance* GetInstanceNode(std::uint32_t i) const {
    return i < m_kNodes.size() ? m_kNodes[i] : nullptr;
  }

  // Appends the node while the active count is below the maximum.
  void AddInstanceNode(NiMeshHWInstance* node);
  // The primitive count after removal; 0 when the node is not held.
  std::uint32_t RemoveInstanceNode(NiMeshHWInstance* node);
  // Binds the mesh's transforms and draw-transforms references.
  void BindMeshStreams();
  // Rewrites every record from the nodes' world placements (and, when
  // asked, the world bound) when they changed; the primitive count.
  std::uint32_t UpdateFromInstanceNodes(NiMesh* mesh, bool computeBound);

  bool Attach(NiMesh* mesh) override;
  bool Detach(NiMesh* mesh) override;
  bool SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) override;
  void CompleteWork(NiMesh* mesh, const NiModifierSyncArgs& args) override;
  bool GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const override;
  bool MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const override;
  void CollectRequirements(NiMeshRequirements& requirements) const;
  void GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate, bool& isRigid) const override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void FixUpCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  void CopyMembers(NiInstancingMeshModifier* copy, NiCloneContext& context);

 private:
  // A task stream's data: an address and a count the modifier sets
  // before each submission.
  struct Source : NiFloodgateStreamOwner {
    void* m_pvData = nullptr;
    std::uint32_t m_uiCount = 0;
    std::uint32_t GetCount(std::uint32_t) override { return m_uiCount; }
    void* Lock(std::uint32_t) override { return m_pvData; }
    void Unlock(std::uint32_t) override {}
  };
  enum StreamSlot : std::uint32_t {
    IN_RECORDS,
    IN_BOUND,
    IN_PLANES,
    IN_COUNTER,
    IN_SCALES,
    OUT_DRAW,
    OUT_GATHER,
    SLOTS
  };

  void ReleaseTask();
  void UnlockStreams();

  NiMesh* m_pkMesh = nullptr;
  std::vector<NiMeshHWInstance*> m_kNodes;
  std::unique_ptr<NiInstanceCullingKernel> m_spKernel;
  NiFloodgateTaskPtr m_spTask;
  NiFloodgateWorkflowPtr m_spOutstanding;
  std::unique_ptr<NiFloodgateStream> m_aspStreams[SLOTS];
  Source m_akSources[SLOTS];
  std::vector<std::uint8_t> m_kScratch;
  std::vector<float> m_kScales;
  std::uint32_t m_uiVisible = 0;
  float m_afPlanes[24] = {};
  float m_afBound[4] = {};
  NiSphereBound m_kBound;
  bool m_bUseInstanceNodes = false;
  bool m_bTransformsDirty = true;
  bool m_bPerInstanceCulling = false;
  bool m_bStaticBounds = false;
  bool m_bStreamsLocked = false;
};

using NiInstancingMeshModifierPtr = NiPointer<NiInstancingMeshModifier>;
