#pragma once
// Deforms a mesh by a skeleton. Once per update time the bone-matrix task
// turns the bones' world placements into one 3 x 4 matrix per bone on the
// task system's workers. In hardware mode the renderer blends them per
// vertex; in software mode ("Software Skinned") a second task, run when
// the mesh was found visible, blends them per vertex and writes POSITION
// (and NORMAL, BINORMAL, TANGENT) from the bind-pose streams. With
// "Recompute Bounds" the model bound is rebuilt from per-bone bounds.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/floodgate/NiFloodgateKernel.h"
#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateTask.h"
#include "engine/floodgate/NiFloodgateWorkflow.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiSphereBound.h"
#include "engine/mesh/NiDataStreamRegionAccess.h"
#include "engine/mesh/NiMatrix3x4.h"
#include "engine/mesh/NiMeshModifier.h"

class NiMeshRequirements;

class NiSkinningMeshModifier : public NiMeshModifier {
  NiDeclareType

      public : static constexpr std::uint16_t SOFTWARE_SKINNED = 0x0001;
  static constexpr std::uint16_t RECOMPUTE_BOUNDS = 0x0002;

  static NiObject* CreateObject(const char**, std::uint32_t) { return new NiSkinningMeshModifier; }

  NiSkinningMeshModifier();
  explicit NiSkinningMeshModifier(std::uint32_t boneCount);
  ~NiSkinningMeshModifier() override;

  // --- Skeleton ------------------------------------------------------------
  std::uint16_t GetFlags() const { return m_usFlags; }
  bool GetSoftwareSkinned() const { return (m_usFlags & SOFTWARE_SKINNED) != 0; }
  void SetSoftwareSkinned(bool software);
  std::uint32_t GetBoneCount() const { return m_uiBoneCount; }
  NiAVObject* GetRootBoneParent() const { return m_pkRootBoneParent; }
  void SetRootBoneParent(NiAVObject* root) { m_pkRootBoneParent = root; }
  const NiPlacement& GetRootBoneParentToSkinTransform() const { return m_kRootParentToSkin; }
  void SetRootBoneParentToSkinTransform(const NiPlacement& transform) { m_kRootParentToSkin = transform; }
  NiAVObject* GetBone(std::uint32_t i) const { return i < m_uiBoneCount ? m_kBones[i] : nullptr; }
  void SetBone(std::uint32_t i, NiAVObject* bone) {
    if (i < m_uiBoneCount) m_kBones[i] = bone;
  }
  const NiPlacement* GetSkinToBoneTransform(std::uint32_t i) const {
    return i < m_uiBoneCount ? &m_kSkinToBone[i] : nullptr;
  }
  void SetSkinToBoneTransform(std::uint32_t i, const NiPlacement& transform) {
    if (i < m_uiBoneCount) m_kSkinToBone[i] = transform;
  }
  // Allocates the bone bounds when absent and sets "Recompute Bounds".
  void EnableRecomputeBounds();
  bool GetRecomputeBounds() const { return (m_usFlags & RECOMPUTE_BOUNDS) != 0; }
  const NiSphereBound* GetBoneBound(std::uint32_t i) const {
    return i < m_kBoneBounds.size() ? &m_kBoneBounds[i] : nullptr;
  }
  void SetBoneBound(std::uint32_t i, const NiSphereBound& bound) {
    if (i < m_kBoneBounds.size()) m_kBoneBounds[i] = bound;
  }

  // root-parent-to-skin after the inverse of the root bone parent's world
  // placement (identity parts without a root).
  void GetWorldToSkinTransform(NiPlacement& out) const;
  // The union of the bone bounds under their bones' world placements,
  // brought into skin space, becomes the mesh's model bound; a modifier
  // without bones or bounds leaves it alone.
  void RecomputeModelBound(NiMesh* mesh);

  // --- Attached state ------------------------------------------------------
  std::uint32_t GetSelector() const { return m_uiSelector; }
  // The bone matrices of the last completed bone-matrix task (n entries
  // while attached).
  const NiMatrix3x4* GetBoneMatrices() const {
    return m_kBoneMatrices.empty() ? nullptr : m_kBoneMatrices.data();
  }
  bool IsAttached() const { return m_bAttached; }
  // The kernel of the software skinning task (null in hardware mode or
  // when the mesh had no positions to skin).
  const NiFloodgateKernel* GetSkinningKernel() const { return m_spSkinningKernel.get(); }
  float GetLastUpdateTime() const { return m_fLastUpdateTime; }
  // Times the bone-matrix task was handed to the task system.
  std::uint32_t GetBoneMatrixSubmissions() const { return m_uiBoneMatrixSubmissions; }

  // The skinned position and unit normal of one vertex of a sub-mesh in
  // model space, from the bones' current world placements. Nothing is
  // written (false) when the modifier is not attached, a stream is missing
  // or of another format, the vertex lies outside the sub-mesh, or a bone
  // number is not below the bone count. The normal is written only with
  // NORMAL_BP.
  bool SkinVertex(NiPoint3& position, NiPoint3& normal, NiMesh* mesh, std::uint16_t submesh,
                  std::uint32_t vertex) const;

  // --- Modifier ------------------------------------------------------------
  bool Attach(NiMesh* mesh) override;
  bool Detach(NiMesh* mesh) override;
  bool SubmitWork(NiMesh* mesh, const NiModifierSyncArgs& args, NiFloodgateBatchMap* table) override;
  void CompleteWork(NiMesh* mesh, const NiModifierSyncArgs& args) override;
  bool GetMaterialOption(const NiFixedString& option, std::uint32_t& value) const override;
  bool MeetsRequirements(NiMesh* mesh, std::uint32_t platform) const override;
  void CollectRequirements(NiMeshRequirements& requirements) const;
  void GetUpdateNeeds(bool& needsUpdate, bool& needsTransformUpdate, bool& isRigid) const override {
    needsUpdate = true;
    needsTransformUpdate = true;
    isRigid = false;
  }

  // --- Objects -------------------------------------------------------------
  NiObject* CreateCopy(NiCloneContext& context) override;
  void FixUpCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  // The root bone parent and the bones are not held: those the loaded file
  // does not keep alive (neither top-level nor below a top-level object) are
  // dropped, which leaves the modifier unattachable. The mesh calls this
  // before it attaches its modifiers.
  void DropBonesTheFileDoesNotKeep(const NiObjectStream& stream);

 protected:
  void CopyMembers(NiSkinningMeshModifier* copy, NiCloneContext& context);

 private:
  struct BoneMatrixParameters {
    NiPlacement m_kTransform;
    std::uint8_t m_ucSoftware = 0;
  };
  // The vertex streams of the skinning task: bind-pose inputs, weights and
  // indices, and the skinned outputs.
  enum VertexStream : std::uint32_t {
    VS_WEIGHTS,
    VS_INDICES,
    VS_POSITION_BP,
    VS_NORMAL_BP,
    VS_BINORMAL_BP,
    VS_TANGENT_BP,
    VS_POSITION,
    VS_NORMAL,
    VS_BINORMAL,
    VS_TANGENT,
    VS_COUNT,
  };

  void SetBoneCount(std::uint32_t count);
  bool CreateBoneMatrixTask();
  bool CreateSkinningTask(NiMesh* mesh);
  // Whether every blend index of the mesh names a bone.
  bool BlendIndicesFit(NiMesh* mesh) const;
  bool BindVertexStream(NiMesh* mesh, VertexStream which, const NiFixedString& semantic, bool output);
  void ReleaseTasks();

  std::uint16_t m_usFlags = 0;
  std::uint32_t m_uiBoneCount = 0;
  NiAVObject* m_pkRootBoneParent = nullptr;
  NiPlacement m_kRootParentToSkin;
  std::vector<NiAVObject*> m_kBones;
  std::vector<const NiPlacement*> m_kBoneWorlds;
  std::vector<NiPlacement> m_kSkinToBone;
  std::vector<NiMatrix3x4> m_kBoneMatrices;
  std::vector<NiSphereBound> m_kBoneBounds;
  std::uint32_t m_uiSelector = 0;
  std::uint8_t m_ucSkinPending = 0;
  bool m_bAttached = false;
  float m_fLastUpdateTime = -1.0f;
  std::uint32_t m_uiBoneMatrixSubmissions = 0;

  // Bone-matrix task.
  std::unique_ptr<NiFloodgateKernel> m_spBoneMatrixKernel;
  NiFloodgateTaskPtr m_spBoneMatrixTask;
  NiFloodgateWorkflowPtr m_spBoneMatrixWorkflow;
  BoneMatrixParameters m_kParameters;
  std::unique_ptr<NiFloodgateStream> m_spParameterStream;
  std::unique_ptr<NiFloodgateStream> m_spWorldStream;
  std::unique_ptr<NiFloodgateStream> m_spSkinToBoneStream;
  std::unique_ptr<NiFloodgateStream> m_spMatrixStream;

  // Skinning task.
  std::unique_ptr<NiFloodgateKernel> m_spSkinningKernel;
  NiFloodgateTaskPtr m_spSkinningTask;
  NiFloodgateWorkflowPtr m_spSkinningWorkflow;
  std::unique_ptr<NiFloodgateStream> m_spSelectorStream;
  std::unique_ptr<NiFloodgateStream> m_spBoneInputStream;
  std::unique_ptr<NiFloodgateStream> m_aspVertexStreams[VS_COUNT];
  NiDataStreamRegionAccess m_akVertexAccess[VS_COUNT];
};

using NiSkinningMeshModifierPtr = NiPointer<NiSkinningMeshModifier>;
