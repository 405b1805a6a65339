#pragma once
// A lockable source of a stream's data (a vertex buffer, a particle array).
// The task system locks the source before a run of the tasks that use the
// stream, takes the data address (and, when asked, the element count) from
// it, and unlocks it when the run is complete. The key tells the source which
// of its regions the stream stands for.
#include <cstdint>

class NiFloodgateStreamOwner {
 public:
  virtual ~NiFloodgateStreamOwner() = default;
  // The number of elements in the region.
  virtual std::uint32_t GetCount(std::uint32_t key) = 0;
  // Locks the region for a run and returns its data address.
  virtual void* Lock(std::uint32_t key) = 0;
  virtual void Unlock(std::uint32_t key) = 0;
};
