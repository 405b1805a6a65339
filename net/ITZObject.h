#pragma once
// Base of every object the socket library keeps in its containers: sessions,
// their owners and the session pointers the network worker walks.
#include <atomic>
#include <cstdint>

class ITZObject {
 public:
  ITZObject() = default;
  virtual ~ITZObject() = default;
  ITZObject(const ITZObject&) = delete;
  ITZObject& operator=(const ITZObject&) = delete;

  // A connection was established / ended. Empty here.
  virtual void OnOpened() {}
  virtual void OnClosed() {}

  std::uint16_t Index() const { return index_; }
  void SetIndex(std::uint16_t index) { index_ = index; }

  // 1 while the object is taken (on its container's active list).
  bool InUse() const { return inUse_.load(std::memory_order_acquire) != 0; }
  void SetInUse(bool inUse) { inUse_.exchange(inUse ? 1 : 0, std::memory_order_acq_rel); }

  // Set while the object waits on its container's pending list for its
  // opened event, and while its closed event waits in the close queue; an
  // object in either state may be neither taken again nor queued twice.
  bool OpenPending() const { return openPending_.load(std::memory_order_acquire) != 0; }
  bool SetOpenPending(bool pending) {
    return openPending_.exchange(pending ? 1 : 0, std::memory_order_acq_rel) != 0;
  }
  bool CloseQueued() const { return closeQueued_.load(std::memory_order_acquire) != 0; }
  // The previous value.
  bool SetCloseQueued(bool queued) {
    return closeQueued_.exchange(queued ? 1 : 0, std::memory_order_acq_rel) != 0;
  }
  // Taken, or waiting for an event on the main thread.
  bool Busy() const { return InUse() || OpenPending() || CloseQueued(); }

  // Links of the one container list the object is on.
  ITZObject* prev = nullptr;
  ITZObject* next = nullptr;

 private:
  std::uint16_t index_ = 0;
  std::atomic<std::int32_t> inUse_{0};
  std::atomic<std::int32_t> openPending_{0};
  std::atomic<std::int32_t> closeQueued_{0};
};
