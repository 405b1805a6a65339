#pragma once
// Locks, events, semaphores, named mutexes and interlocked operations.
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Thread.h"

// The Windows headers make these two names macros for compiler intrinsics,
// which would rename the functions below in Windows-side files.
#ifdef InterlockedExchangePointer
#undef InterlockedExchangePointer
#endif
#ifdef InterlockedCompareExchangePointer
#undef InterlockedCompareExchangePointer
#endif

namespace platform {

// Recursive lock (the owning thread may enter again).
class CriticalSection {
 public:
  CriticalSection();
  ~CriticalSection();
  CriticalSection(const CriticalSection&) = delete;
  CriticalSection& operator=(const CriticalSection&) = delete;
  void Enter();
  bool TryEnter();
  void Leave();

 private:
  alignas(16) unsigned char storage_[64];
};

class ScopedLock {
 public:
  explicit ScopedLock(CriticalSection& cs) : cs_(cs) { cs_.Enter(); }
  ~ScopedLock() { cs_.Leave(); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  CriticalSection& cs_;
};

class Event {
 public:
  Event(bool manualReset, bool initiallySet);
  ~Event();
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;
  void Set();
  void Reset();
  // True when signalled within the time. An auto-reset event is cleared by a
  // successful wait and releases one waiter per Set().
  bool Wait(std::uint32_t timeoutMs = kInfinite);

 private:
  struct Impl;
  Impl* impl_;
};

class Semaphore {
 public:
  // A maximum below one counts as one; the start is kept within [0, maximum].
  Semaphore(std::int32_t initialCount, std::int32_t maximumCount);
  ~Semaphore();
  Semaphore(const Semaphore&) = delete;
  Semaphore& operator=(const Semaphore&) = delete;
  // False (and no change) when the count would pass the maximum or is not
  // positive.
  bool Release(std::int32_t count = 1);
  bool Wait(std::uint32_t timeoutMs = kInfinite);

 private:
  struct Impl;
  Impl* impl_;
};

// A mutex shared by name between processes (Win32 named mutex; POSIX: a lock
// file under the temporary folder).
class NamedMutex {
 public:
  // Opens an existing mutex; null when none of that name exists.
  static std::unique_ptr<NamedMutex> Open(std::string_view name);
  // Creates it (or opens the existing one, setting *alreadyExisted); an
  // initially owned mutex is owned only when this call created it.
  static std::unique_ptr<NamedMutex> Create(std::string_view name, bool initiallyOwned,
                                            bool* alreadyExisted = nullptr);
  virtual ~NamedMutex() = default;
  virtual bool Release() = 0;
};

// Interlocked operations on plain 32-bit and pointer-sized values; each
// returns what the Win32 function of the same name returns.
std::int32_t InterlockedIncrement32(volatile std::int32_t* value);                        // new value
std::int32_t InterlockedDecrement32(volatile std::int32_t* value);                        // new value
std::int32_t InterlockedExchange32(volatile std::int32_t* value, std::int32_t newValue);  // old
std::int32_t InterlockedExchangeAdd32(volatile std::int32_t* value, std::int32_t add);    // old
std::int32_t InterlockedCompareExchange32(volatile std::int32_t* value, std::int32_t newValue,
                                          std::int32_t comparand);  // old
void* InterlockedExchangePointer(void* volatile* target, void* value);
void* InterlockedCompareExchangePointer(void* volatile* target, void* value, void* comparand);

}  // namespace platform
