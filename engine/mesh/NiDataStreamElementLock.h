#pragma once
// Locks the stream that binds a semantic and index of a mesh for as long as
// the lock lives, and gives each sub-mesh's elements of it. Without a mesh,
// without a match, with another format or when the stream refuses the lock,
// the lock holds no data.
#include <cstdint>

#include "engine/mesh/NiDataStreamRef.h"

class NiMesh;

class NiDataStreamElementLock {
 public:
  NiDataStreamElementLock(NiMesh* mesh, const NiFixedString& semantic, std::uint32_t semanticIndex,
                          std::uint32_t format, std::uint8_t lockMask);
  ~NiDataStreamElementLock() { Unlock(); }
  NiDataStreamElementLock(const NiDataStreamElementLock&) = delete;
  NiDataStreamElementLock& operator=(const NiDataStreamElementLock&) = delete;

  bool IsLocked() const { return m_pvData != nullptr; }
  bool DataStreamExists() const { return m_pkRef != nullptr; }
  NiDataStreamRef* GetDataStreamRef() const { return m_pkRef; }
  void* GetData() const { return m_pvData; }
  std::uint32_t GetStride() const;
  // The first element of a sub-mesh's region and the region's count; null
  // and 0 when the sub-mesh has no region.
  const std::uint8_t* Begin(std::uint16_t submesh) const;
  std::uint32_t Count(std::uint16_t submesh) const;
  void Unlock();

 private:
  NiDataStreamRef* m_pkRef = nullptr;
  void* m_pvData = nullptr;
  std::uint8_t m_ucLockMask = 0;
};
