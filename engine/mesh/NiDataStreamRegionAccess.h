#pragma once
// The lockable source that a task stream takes its data from: one region of
// a data stream (the whole stream when it has no regions), locked with a
// fixed lock mask for each run of the tasks that use it. The task stream
// is pointed at the element's offset within the entry and steps by the
// data stream's stride.
#include <cstdint>

#include "engine/floodgate/NiFloodgateStream.h"
#include "engine/floodgate/NiFloodgateStreamOwner.h"
#include "engine/mesh/NiDataStream.h"

class NiDataStreamRegionAccess : public NiFloodgateStreamOwner {
 public:
  NiDataStreamRegionAccess() = default;
  NiDataStreamRegionAccess(const NiDataStreamRegionAccess&) = delete;
  NiDataStreamRegionAccess& operator=(const NiDataStreamRegionAccess&) = delete;

  void Set(NiDataStream* stream, std::uint32_t region, std::uint8_t lockMask) {
    m_spStream = stream;
    m_uiRegion = region;
    m_ucLockMask = lockMask;
  }
  NiDataStream* GetDataStream() const { return m_spStream; }
  void Clear() { m_spStream = nullptr; }

  // The entries of the region (of the stream without regions).
  std::uint32_t GetCount(std::uint32_t) override;
  void* Lock(std::uint32_t) override;
  void Unlock(std::uint32_t) override;

  // Binds a task stream to `stream`'s region `region`: its owner is this
  // access, its base offset the element's offset, its count the region's.
  // The task stream's element size must be the stream's stride.
  void Bind(NiFloodgateStream& taskStream, NiDataStream* stream, std::uint32_t elementOffset,
            std::uint8_t lockMask, std::uint32_t region = 0);

 private:
  NiDataStreamPtr m_spStream;
  std::uint32_t m_uiRegion = 0;
  std::uint8_t m_ucLockMask = NiDataStream::LOCK_READ;
};
