#pragma once
// The engine's renderable geometry: a scene-graph leaf whose vertex and
// index data live in data streams bound by semantic name and index. A mesh
// has a primitive type, a sub-mesh count, a model bound and up to seven
// modifiers, whose work it submits to and completes through the task
// system at the sync points of its update, culling and drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/main/render/NiRenderObject.h"
#include "engine/math/NiSphereBound.h"
#include "engine/mesh/NiDataStreamRef.h"
#include "engine/mesh/NiMeshModifier.h"

class NiFloodgateBatchMap;

class NiMesh : public NiRenderObject {
  NiDeclareType

      public : enum PrimitiveType : std::uint32_t {
        PRIMITIVE_TRIANGLES = 0,
        PRIMITIVE_TRISTRIPS = 1,
        PRIMITIVE_LINES = 2,
        PRIMITIVE_LINESTRIPS = 3,
        PRIMITIVE_QUADS = 4,
        PRIMITIVE_POINTS = 5,
      };
  static constexpr std::uint32_t kMaxModifiers = 7;

  static NiObject* CreateObject(const char**, std::uint32_t) { return new NiMesh; }

  NiMesh();
  // Completes the work of every attached modifier, then removes the
  // modifiers from the last to the first.
  ~NiMesh() override;

  std::uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
  void SetPrimitiveType(std::uint32_t type) { m_uiPrimitiveType = type; }
  std::uint16_t GetSubmeshCount() const { return m_usSubmeshCount; }
  // Sets the count and resizes every stream reference's region map.
  void SetSubmeshCount(std::uint16_t count, std::uint16_t fillRegion = 0);
  bool GetInstanced() const { return m_bInstanced; }
  void SetInstanced(bool instanced) { m_bInstanced = instanced; }

  // --- Streams -------------------------------------------------------------
  // Creates a stream and binds it; with `defaultRegion` sub-mesh 0 uses
  // the stream's region {0, count}. Null when the stream cannot be made.
  NiDataStreamRef* AddNewStream(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                std::uint32_t usage, const void* initialData, bool defaultRegion = true,
                                bool forceTool = false);
  // Appends a reference whose region map has the sub-mesh count (entries
  // 0) and whose element 0 binds the semantic.
  NiDataStreamRef* AddStreamRef(NiDataStream* stream, const NiFixedString& semantic,
                                std::uint32_t semanticIndex, bool perInstance = false);
  // Appends a copy of a reference (sharing its stream).
  NiDataStreamRef* AddStreamRef(const NiDataStreamRef& source);
  std::uint32_t GetStreamRefCount() const { return static_cast<std::uint32_t>(m_kStreamRefs.size()); }
  NiDataStreamRef* GetStreamRefAt(std::uint32_t index) const {
    return index < m_kStreamRefs.size() ? m_kStreamRefs[index].get() : nullptr;
  }
  // Drops every reference.
  void RemoveAllStreamRefs() {
    m_kStreamRefs.clear();
    m_apkInstanceRefs[0] = m_apkInstanceRefs[1] = nullptr;
  }
  // Drops the first reference that binds the semantic and index (its
  // stream released with it) and closes up the list; false when none does.
  bool RemoveStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex);
  // Removes the reference (closing the gap) and frees it; false when the
  // mesh does not hold it.
  bool RemoveStreamRef(const NiDataStreamRef* ref);
  // An instanced mesh's transforms reference (written per instance) and
  // draw-transforms reference (read by the renderer per instance).
  NiDataStreamRef* GetTransformsRef() const { return m_apkInstanceRefs[0]; }
  void SetTransformsRef(NiDataStreamRef* ref) { m_apkInstanceRefs[0] = ref; }
  NiDataStreamRef* GetDrawTransformsRef() const { return m_apkInstanceRefs[1]; }
  void SetDrawTransformsRef(NiDataStreamRef* ref) { m_apkInstanceRefs[1] = ref; }
  // The first reference that binds the semantic and index (references in
  // order, elements in order); null when none or, when a format other
  // than 0 is given, when the element found has another format. The
  // element's position goes to `element` when asked.
  NiDataStreamRef* FindStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                 std::uint32_t format = 0, std::int32_t* element = nullptr) const;
  bool HasSemanticStream(const NiFixedString& semantic, std::uint32_t index) const override {
    return FindStreamRef(semantic, index) != nullptr;
  }
  // The highest semantic index bound to the name over every reference; -1
  // when none.
  std::int32_t GetHighestSemanticIndex(const NiFixedString& semantic) const;
  // The elements of all references bound to the name.
  std::uint32_t GetSemanticIndexCount(const NiFixedString& semantic) const override;

  // The count of the region a sub-mesh uses in the stream of the semantic
  // and index; 0 when absent.
  std::uint32_t GetElementCount(std::uint16_t submesh, const NiFixedString& semantic,
                                std::uint32_t semanticIndex) const;
  // The primitives `elements` form for a primitive type.
  static std::uint32_t GetPrimitiveCountFor(std::uint32_t type, std::uint32_t elements);
  // Sub-mesh 0's primitive count from "INDEX" 0, else "POSITION" 0, else 0.
  void RecomputePrimitiveCount();
  // The cached count of sub-mesh 0; -1 when not yet known.
  std::int32_t GetCachedPrimitiveCount() const { return m_iPrimitiveCount; }
  // The sum of the sub-meshes' primitive counts.
  std::uint32_t GetTotalPrimitiveCount() const;
  // In the first vertex stream that is not per instance: the count of the
  // sub-mesh's region, and the sum over the sub-meshes with each distinct
  // region counted once; 0 without such a stream.
  std::uint32_t GetSubmeshVertexCount(std::uint16_t submesh) const;
  // The first reference to a vertex stream that is not per instance; null
  // when none.
  NiDataStreamRef* GetFirstVertexStreamRef() const;
  std::uint32_t GetTotalVertexCount() const;
  std::uint32_t GetVertexCount() const { return GetTotalVertexCount(); }

  // --- Bounds --------------------------------------------------------------
  const NiSphereBound& GetModelBound() const { return m_kModelBound; }
  void SetModelBound(const NiSphereBound& bound) { m_kModelBound = bound; }
  // The model bound from the positions of every sub-mesh.
  void RecomputeModelBound();
  void UpdateModelBound() override;
  // Unless instanced: the model bound under the world transform.
  void UpdateWorldBound() override;

  // --- Modifiers -----------------------------------------------------------
  std::uint32_t GetModifierCount() const { return m_ucModifierCount; }
  NiMeshModifier* GetModifierAt(std::uint32_t place) const {
    return place < m_ucModifierCount ? m_aspModifiers[place] : nullptr;
  }
  bool IsModifierAttached(std::uint32_t place) const {
    return place < m_ucModifierCount && (m_ucAttachedMask & (1u << place)) != 0;
  }
  // Inserts at `place` (clamped to the count), moving later modifiers up;
  // attaches when asked and the modifier accepts. False when seven are
  // held.
  bool AddModifierAt(std::uint32_t place, NiMeshModifier* modifier, bool attach = true);
  bool AddModifier(NiMeshModifier* modifier, bool attach = true) {
    return AddModifierAt(m_ucModifierCount, modifier, attach);
  }
  bool AttachModifier(NiMeshModifier* modifier);
  bool DetachModifier(NiMeshModifier* modifier);
  bool RemoveModifierAt(std::uint32_t place);
  bool RemoveModifier(NiMeshModifier* modifier);
  // The first modifier of that class or a class derived from it.
  NiMeshModifier* FindModifierFor(const NiTypeRecord& kind) const;
  // CompleteWork / SubmitWork of every attached modifier that matches the
  // pair; submissions that said yes dispatch the table for the pair.
  void CompleteModifierWork(const NiModifierSyncArgs& args);
  void SubmitModifierWork(const NiModifierSyncArgs& args, NiFloodgateBatchMap* table);
  // The first and the submitting steps of the update passes.
  void CompleteUpdateWork();
  void SubmitUpdateWork(NiUpdateProcess& process);
  bool RequiresMaterialOption(const NiFixedString& option) const override;

  // --- Scene passes --------------------------------------------------------
  void SetSelectiveUpdateFlags(bool& selectiveUpdate, bool selectiveUpdateTransforms, bool& rigid) override;
  void UpdateDownwardPass(NiUpdateProcess& process) override;
  void UpdateSelectedDownwardPass(NiUpdateProcess& process) override;
  void UpdateRigidDownwardPass(NiUpdateProcess& process) override;
  // Adds the mesh to the visible set, completes (SyncAny, SyncVisible)
  // work and, when the culler asks, submits (SyncVisible, SyncAny) work.
  void Cull(NiCullingProcess& culler) override;
  // Completes (SyncAny, SyncRender) work, then draws.
  void RenderImmediate(NiRenderer* renderer) override;

  // --- Objects -------------------------------------------------------------
  NiObject* CreateCopy(NiCloneContext& context) override;
  void FixUpCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  void CopyMembers(NiMesh* copy, NiCloneContext& context);

 private:
  bool TryAttach(NiMeshModifier* modifier);

  NiSphereBound m_kModelBound;
  std::vector<std::unique_ptr<NiDataStreamRef>> m_kStreamRefs;
  NiMeshModifierPtr m_aspModifiers[kMaxModifiers];
  NiDataStreamRef* m_apkInstanceRefs[2] = {nullptr, nullptr};
  bool m_bInstanced = false;
  std::uint8_t m_ucAttachedMask = 0;
  std::uint8_t m_ucModifierCount = 0;
  std::uint32_t m_uiPrimitiveType = PRIMITIVE_TRIANGLES;
  std::int32_t m_iPrimitiveCount = -1;
  std::uint16_t m_usSubmeshCount = 1;
  std::uint8_t m_ucCompareFlag = 0;
};

using NiMeshPtr = NiPointer<NiMesh>;
