#pragma once
// Shared pieces of the collision tests: a value stream over a byte buffer
// meshes built in code and the first-contact find of two moving volumes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/collision/NiBoundingVolume.h"
#include "engine/main/geometry/NiCommonSemantics.h"
#include "engine/mesh/NiMesh.h"
#include "engine/system/NiValueStream.h"

namespace collisiontest {

// Reads and writes little-endian values in memory; a read past the end
// fails and counts as an early end.
class BufferStream : public NiValueStream {
 public:
  BufferStream() = default;
  explicit BufferStream(std::vector<std::uint8_t> bytes) : m_kBytes(std::move(bytes)) {}

  std::uint32_t GetFileVersion() const override { return 0x14060000; }
  bool ReadArray(void* destination, std::uint32_t count, std::uint32_t elementSize) override {
    const std::size_t bytes = static_cast<std::size_t>(count) * elementSize;
    if (m_uiRead + bytes > m_kBytes.size()) {
      m_bEnded = true;
      m_uiRead = m_kBytes.size();
      return false;
    }
    std::memcpy(destination, m_kBytes.data() + m_uiRead, bytes);
    m_uiRead += bytes;
    return true;
  }
  void WriteArray(const void* source, std::uint32_t count, std::uint32_t elementSize) override {
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    m_kBytes.insert(m_kBytes.end(), bytes, bytes + static_cast<std::size_t>(count) * elementSize);
  }

  void U32(std::uint32_t value) { WriteValue(value); }
  void F32(float value) { WriteValue(value); }
  const std::vector<std::uint8_t>& Bytes() const { return m_kBytes; }
  std::size_t ReadPosition() const { return m_uiRead; }
  bool Ended() const { return m_bEnded; }

 private:
  std::vector<std::uint8_t> m_kBytes;
  std::size_t m_uiRead = 0;
  bool m_bEnded = false;
};

constexpr std::uint8_t kReadable = 0x11;  // CPU read, GPU read

// A mesh of the positions with 16-bit indices (none when `indices` is
// empty), one sub-mesh, its bound computed.
inline NiMeshPtr MakeMesh(const std::vector<NiPoint3>& positions, const std::vector<std::uint16_t>& indices,
                          std::uint32_t type = NiMesh::PRIMITIVE_TRIANGLES) {
  NiMeshPtr mesh = new NiMesh;
  mesh->SetPrimitiveType(type);
  mesh->AddNewStream(NiCommonSemantics::POSITION(), 0, 0x30437, static_cast<std::uint32_t>(positions.size()),
                     kReadable, 1, positions.data());
  if (!indices.empty()) {
    mesh->AddNewStream(NiCommonSemantics::GetString(NiCommonSemantics::E_INDEX), 0, 0x10215,
                       static_cast<std::uint32_t>(indices.size()), kReadable, 0, indices.data());
  }
  mesh->RecomputePrimitiveCount();
  mesh->UpdateModelBound();
  return mesh;
}

// A square of two triangles in the plane z = `z`, from (-1, -1) to (1, 1),
// facing +z.
inline NiMeshPtr MakeSquare(float z = 0.0f) {
  return MakeMesh({{-1, -1, z}, {1, -1, z}, {1, 1, z}, {-1, 1, z}}, {0, 1, 2, 0, 2, 3});
}

// What FindIntersect reports for a pair moving over `time`.
struct Contact {
  bool hit = false;
  float time = -1.0f;
  NiPoint3 point;
  NiPoint3 normalA;
  NiPoint3 normalB;
};

inline Contact Find(NiBoundingVolume& a, const NiPoint3& va, NiBoundingVolume& b, const NiPoint3& vb,
                    float time = 1.0f) {
  Contact c;
  c.hit = NiBoundingVolume::FindIntersect(time, a, va, b, vb, c.time, c.point, true, c.normalA, c.normalB);
  return c;
}

}  // namespace collisiontest
