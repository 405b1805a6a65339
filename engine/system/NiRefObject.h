#pragma once
// The intrusive, thread-safe use count of every engine object. A new object
// has count 0; the release that brings the count back to 0 destroys it.
// Counts and the process-wide number of live objects change only through
// atomic operations, so objects may pass between threads.
#include <atomic>
#include <cstdint>

#include "engine/system/NiMemObject.h"

class NiRefObject : public NiMemObject {
 public:
  NiRefObject() { ms_iObjects.fetch_add(1, std::memory_order_relaxed); }
  NiRefObject(const NiRefObject&) : NiRefObject() {}
  NiRefObject& operator=(const NiRefObject&) { return *this; }  // counts stay with the object
  virtual ~NiRefObject() { ms_iObjects.fetch_sub(1, std::memory_order_relaxed); }

  // Destroys the object and frees its storage.
  virtual void DeleteThis() { delete this; }

  void IncRefCount() { m_uiRefCount.fetch_add(1, std::memory_order_relaxed); }
  void DecRefCount() {
    if (m_uiRefCount.fetch_sub(1, std::memory_order_acq_rel) == 1) DeleteThis();
  }
  std::uint32_t GetRefCount() const { return m_uiRefCount.load(std::memory_order_relaxed); }

  // Objects constructed and not yet destroyed, process-wide.
  static std::int32_t GetTotalObjectCount() { return ms_iObjects.load(std::memory_order_relaxed); }

 private:
  std::atomic<std::uint32_t> m_uiRefCount{0};
  static std::atomic<std::int32_t> ms_iObjects;
};
