#pragma once
// Walks every triangle of a mesh of triangle lists or strips, sub-mesh by
// sub-mesh, through its index stream (16- or 32-bit indices) or, without
// one, through its position stream's regions. Each triangle reaches the
// visitor as (i0, i1, i2, triangle number within the sub-mesh, sub-mesh
// index) -> bool; strips turn every second triangle (k + 1, k, k + 2).
#include <cstdint>
#include <utility>

#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiMesh.h"

class NiMeshTriangleIterator {
 public:
  // False when the mesh cannot be walked (no stream, an empty first
  // region, an index format or primitive type it does not handle) or, with
  // `stopOnFalse`, when the visitor answered false.
  template <typename Visitor>
  static bool Iterate(NiMesh* mesh, Visitor& visitor, bool stopOnFalse = true) {
    if (mesh == nullptr) return false;
    const std::uint32_t type = mesh->GetPrimitiveType();
    if (type != NiMesh::PRIMITIVE_TRIANGLES && type != NiMesh::PRIMITIVE_TRISTRIPS) return false;
    const NiFixedString& index = NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX);
    NiDataStreamRef* ref = mesh->FindStreamRef(index, 0);
    const bool indexed = ref != nullptr;
    if (!indexed) ref = mesh->FindStreamRef(NiCommonSemantics::POSITION(), 0);
    if (ref == nullptr || ref->GetDataStream() == nullptr) return false;
    const NiDataStream::Region* first = ref->GetRegionForSubmesh(0);
    if (first == nullptr || first->m_uiRange == 0) return false;
    NiDataStream* stream = ref->GetDataStream();
    const std::uint32_t format = stream->GetFormat();
    if (indexed && format != NiDataStream::F_UINT16_1 && format != NiDataStream::F_UINT32_1) return false;
    const bool strip = type == NiMesh::PRIMITIVE_TRISTRIPS;
    for (std::uint16_t submesh = 0; submesh < mesh->GetSubmeshCount(); ++submesh) {
      const NiDataStream::Region* region = ref->GetRegionForSubmesh(submesh);
      if (region == nullptr || region->m_uiRange == 0) return false;
      const std::uint32_t n = region->m_uiRange;
      bool go = true;
      if (indexed) {
        const void* data = stream->Lock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
        if (data == nullptr) return false;
        if (format == NiDataStream::F_UINT16_1) {
          go = Walk(static_cast<const std::uint16_t*>(data) + region->m_uiStartIndex, n, strip, submesh,
                    visitor, stopOnFalse);
        } else {
          go = Walk(static_cast<const std::uint32_t*>(data) + region->m_uiStartIndex, n, strip, submesh,
                    visitor, stopOnFalse);
        }
        stream->Unlock(NiDataStream::LOCK_READ | NiDataStream::LOCK_TOOL_READ);
      } else {
        go = Walk(static_cast<const std::uint32_t*>(nullptr), n, strip, submesh, visitor, stopOnFalse);
      }
      if (!go) return false;
    }
    return true;
  }

 private:
  // One region of n elements; without indices the numbers are the
  // positions themselves.
  template <typename Index, typename Visitor>
  static bool Walk(const Index* indices, std::uint32_t n, bool strip, std::uint16_t submesh, Visitor& visitor,
                   bool stopOnFalse) {
    if (n < 3) return true;
    auto at = [indices](std::uint32_t k) { return indices != nullptr ? std::uint32_t(indices[k]) : k; };
    std::uint32_t triangle = 0;
    const std::uint32_t step = strip ? 1 : 3;
    for (std::uint32_t k = 0; k < n - 2; k += step, ++triangle) {
      std::uint32_t i0 = at(k);
      std::uint32_t i1 = at(k + 1);
      if (strip && (k & 1) != 0) std::swap(i0, i1);
      const bool go = visitor(i0, i1, at(k + 2), triangle, submesh);
      if (!go && stopOnFalse) return false;
    }
    return true;
  }
};
