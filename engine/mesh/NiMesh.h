#pragma once
// The engine's renderable geometry: a scene-graph leaf whose vertex and
// index data live in data streams bound by semantic name and index. A mesh
// has a primitive type, a sub-mesh count and a model bound; its world bound
// follows the model bound under the world transform.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/main/render/NiRenderObject.h"
#include "engine/math/NiSphereBound.h"
#include "engine/mesh/NiDataStreamRef.h"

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

  NiMesh();
  ~NiMesh() override;

  std::uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
  void SetPrimitiveType(std::uint32_t type) { m_uiPrimitiveType = type; }
  std::uint16_t GetSubmeshCount() const { return m_usSubmeshCount; }
  // Sets the count and resizes every stream reference's region map.
  void SetSubmeshCount(std::uint16_t count, std::uint16_t fillRegion = 0);

  // Creates a stream and binds it; with `defaultRegion` sub-mesh 0 uses
  // the stream's region {0, count}. Null when the stream cannot be made.
  NiDataStreamRef* AddNewStream(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                std::uint32_t format, std::uint32_t count, std::uint8_t access,
                                std::uint32_t usage, const void* initialData, bool defaultRegion = true);
  NiDataStreamRef* AddStreamRef(NiDataStream* stream, const NiFixedString& semantic,
                                std::uint32_t semanticIndex, bool perInstance = false);
  std::uint32_t GetStreamRefCount() const { return static_cast<std::uint32_t>(m_kStreamRefs.size()); }
  NiDataStreamRef* GetStreamRefAt(std::uint32_t index) const {
    return index < m_kStreamRefs.size() ? m_kStreamRefs[index].get() : nullptr;
  }
  // The first reference binding the semantic and index (and, when a format
  // other than 0 is given, of that format); null when none.
  NiDataStreamRef* FindStreamRef(const NiFixedString& semantic, std::uint32_t semanticIndex,
                                 std::uint32_t format = 0) const;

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
  // The element counts of the position stream's regions used by the
  // sub-meshes, each distinct region counted once.
  std::uint32_t GetVertexCount() const;

  const NiSphereBound& GetModelBound() const { return m_kModelBound; }
  void SetModelBound(const NiSphereBound& bound) { m_kModelBound = bound; }
  // The model bound from the position stream (three floats per vertex).
  void UpdateModelBound() override;
  // The model bound under the world transform.
  void UpdateWorldBound() override;

 private:
  std::uint32_t m_uiPrimitiveType = PRIMITIVE_TRIANGLES;
  std::int32_t m_iPrimitiveCount = -1;
  std::uint16_t m_usSubmeshCount = 1;
  NiSphereBound m_kModelBound;
  std::vector<std::unique_ptr<NiDataStreamRef>> m_kStreamRefs;
};

using NiMeshPtr = NiPointer<NiMesh>;
