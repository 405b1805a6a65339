#pragma once
// Locks the stream that binds a semantic and index of a mesh for as long as
// the lock lives, and gives each sub-mesh's entries of that element.
// Without a mesh, without a match, with another format (when one is asked
// for) or when the stream refuses the lock, the lock holds no data.
#include <cstdint>

#include "engine/mesh/NiDataStreamRef.h"

class NiMesh;

class NiDataStreamElementLock {
 public:
  NiDataStreamElementLock(NiMesh* mesh, const NiFixedString& semantic, std::uint32_t semanticIndex,
                          std::uint32_t format, std::uint8_t lockMask);
  virtual ~NiDataStreamElementLock() { Unlock(); }
  NiDataStreamElementLock(const NiDataStreamElementLock&) = delete;
  NiDataStreamElementLock& operator=(const NiDataStreamElementLock&) = delete;

  bool IsLocked() const { return m_pvData != nullptr; }
  bool DataStreamExists() const { return m_pkRef != nullptr; }
  NiDataStreamRef* GetDataStreamRef() const { return m_pkRef; }
  NiDataStream* GetDataStream() const { return m_pkRef != nullptr ? m_pkRef->GetDataStream() : nullptr; }
  // The stream's data at the element's offset.
  void* GetData() const;
  std::uint32_t GetStride() const;
  std::uint32_t GetFormat() const { return m_kElement.m_uiFormat; }
  std::uint32_t GetElementOffset() const { return m_kElement.m_uiOffset; }
  std::uint16_t GetSubmeshCount() const { return m_usSubmeshCount; }
  // The element of a sub-mesh's first entry and the region's count; null
  // and 0 when the sub-mesh has no region.
  const std::uint8_t* Begin(std::uint16_t submesh) const;
  std::uint32_t Count(std::uint16_t submesh) const;
  void Unlock();

 private:
  NiDataStreamRef* m_pkRef = nullptr;
  NiDataStream::ElementRef m_kElement;
  std::uint16_t m_usSubmeshCount = 0;
  void* m_pvData = nullptr;
  std::uint32_t m_uiLockMask = 0;
};
