#pragma once
// Reads a mesh's primitives for code that walks its triangles (collision,
// emitters): made on the stack, it locks the mesh's "INDEX" 0 stream with
// the given mask for its lifetime. A mesh without an index stream is read
// through its first vertex stream, whose entries are taken in order.
#include <array>
#include <cstdint>

#include "engine/mesh/NiDataStream.h"

class NiDataStreamRef;
class NiMesh;

class NiMeshIndexReader {
 public:
  NiMeshIndexReader(const NiMesh* mesh, std::uint8_t lockMask);
  ~NiMeshIndexReader();
  NiMeshIndexReader(const NiMeshIndexReader&) = delete;
  NiMeshIndexReader& operator=(const NiMeshIndexReader&) = delete;

  NiDataStreamRef* GetStreamRef() const { return m_pkStreamRef; }
  const NiDataStream::ElementRef& GetElement() const { return m_kElement; }
  std::uint16_t GetSubmeshCount() const { return m_usSubmeshCount; }
  std::uint32_t GetPrimitiveType() const { return m_uiPrimitiveType; }
  bool HasIndex() const { return m_bHasIndex; }
  const void* GetIndexPointer() const { return m_pvIndices; }
  std::uint8_t GetLockMask() const { return m_ucLockMask; }

  // The triangles of a sub-mesh (triangle lists and strips; 0 for other
  // primitive types, a sub-mesh without a region or an index stream that
  // could not be locked).
  std::uint32_t GetTriangleCount(std::uint16_t submesh) const;
  // The three vertex numbers of a triangle of a sub-mesh (strips keep one
  // winding); false past the count.
  bool GetTriangle(std::uint16_t submesh, std::uint32_t triangle,
                   std::array<std::uint32_t, 3>& vertices) const;

 private:
  // The index (or, without an index stream, the vertex number) at a
  // position of the sub-mesh's region; false outside it.
  bool ReadEntry(std::uint16_t submesh, std::uint32_t position, std::uint32_t& value) const;
  std::uint32_t GetEntryCount(std::uint16_t submesh) const;

  NiDataStreamRef* m_pkStreamRef = nullptr;
  NiDataStream::ElementRef m_kElement;
  std::uint16_t m_usSubmeshCount = 0;
  std::uint32_t m_uiPrimitiveType = 0;
  bool m_bHasIndex = false;
  const void* m_pvIndices = nullptr;
  std::uint8_t m_ucLockMask = 0;
};
