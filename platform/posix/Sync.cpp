// Locks, events and semaphores on pthreads; named mutexes as lock files held
// with flock(); interlocked operations on the compiler's atomic built-ins.
#include "platform/Sync.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <string>

namespace platform {

// ---------------------------------------------------------------------------
// CriticalSection

static_assert(sizeof(pthread_mutex_t) <= 64, "CriticalSection storage too small");
static_assert(alignof(pthread_mutex_t) <= 16, "CriticalSection storage misaligned");

namespace {
pthread_mutex_t* NativeMutex(unsigned char* storage) {
  return std::launder(reinterpret_cast<pthread_mutex_t*>(storage));
}
}  // namespace

CriticalSection::CriticalSection() {
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  auto* mutex = new (storage_) pthread_mutex_t;
  pthread_mutex_init(mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
}

CriticalSection::~CriticalSection() { pthread_mutex_destroy(NativeMutex(storage_)); }

void CriticalSection::Enter() { pthread_mutex_lock(NativeMutex(storage_)); }

bool CriticalSection::TryEnter() { return pthread_mutex_trylock(NativeMutex(storage_)) == 0; }

void CriticalSection::Leave() { pthread_mutex_unlock(NativeMutex(storage_)); }

// ---------------------------------------------------------------------------
// Event and Semaphore

namespace {

// Waits on `condition` until `ready` holds or the time is up.
template <typename Predicate>
bool WaitFor(std::condition_variable& condition, std::unique_lock<std::mutex>& lock, std::uint32_t timeoutMs,
             Predicate ready) {
  if (timeoutMs == kInfinite) {
    condition.wait(lock, ready);
    return true;
  }
  return condition.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready);
}

}  // namespace

struct Event::Impl {
  std::mutex mutex;
  std::condition_variable condition;
  bool manualReset;
  bool signalled;
};

Event::Event(bool manualReset, bool initiallySet) : impl_(new Impl) {
  impl_->manualReset = manualReset;
  impl_->signalled = initiallySet;
}

Event::~Event() { delete impl_; }

void Event::Set() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->signalled = true;
  // An auto-reset event lets exactly one waiter through: the one woken clears it.
  if (impl_->manualReset) {
    impl_->condition.notify_all();
  } else {
    impl_->condition.notify_one();
  }
}

void Event::Reset() {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  impl_->signalled = false;
}

bool Event::Wait(std::uint32_t timeoutMs) {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  if (!WaitFor(impl_->condition, lock, timeoutMs, [this] { return impl_->signalled; })) return false;
  if (!impl_->manualReset) impl_->signalled = false;
  return true;
}

struct Semaphore::Impl {
  std::mutex mutex;
  std::condition_variable condition;
  std::int32_t count;
  std::int32_t maximum;
};

Semaphore::Semaphore(std::int32_t initialCount, std::int32_t maximumCount) : impl_(new Impl) {
  // The system refuses a maximum below one or a start outside [0, maximum];
  // the constructor cannot fail, so those are brought into range instead.
  impl_->maximum = maximumCount < 1 ? 1 : maximumCount;
  impl_->count = initialCount < 0 ? 0 : (initialCount > impl_->maximum ? impl_->maximum : initialCount);
}

Semaphore::~Semaphore() { delete impl_; }

bool Semaphore::Release(std::int32_t count) {
  std::lock_guard<std::mutex> lock(impl_->mutex);
  if (count <= 0 || count > impl_->maximum - impl_->count) return false;
  impl_->count += count;
  if (count == 1) {
    impl_->condition.notify_one();
  } else {
    impl_->condition.notify_all();
  }
  return true;
}

bool Semaphore::Wait(std::uint32_t timeoutMs) {
  std::unique_lock<std::mutex> lock(impl_->mutex);
  if (!WaitFor(impl_->condition, lock, timeoutMs, [this] { return impl_->count > 0; })) return false;
  --impl_->count;
  return true;
}

// ---------------------------------------------------------------------------
// NamedMutex
//
// A named mutex exists while some process holds it open. Each holder keeps a
// shared flock() on "<name>.lock" in the temporary folder; a probe that gets
// an exclusive lock on it knows nobody holds it. Creating, opening and
// closing all happen under an exclusive lock on one gate file per user, so a
// probe never races another process's open or close, and the last holder can
// remove the lock file safely. These are rare calls; one gate serves them all
// and is the only file left behind.

namespace {

// "<temporary folder>/verimonde-<user>-mutex"
std::string NamedMutexPrefix() {
  const char* tmp = std::getenv("TMPDIR");
  std::string prefix = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
  while (prefix.size() > 1 && prefix.back() == '/') prefix.pop_back();
  return prefix + "/verimonde-" + std::to_string(::getuid()) + "-mutex";
}

std::string NamedMutexBase(std::string_view name) {
  std::string base = NamedMutexPrefix() + "-";
  // Any character but letters, digits, '-' and '_' is written as hex, so a
  // name can neither leave the folder nor collide with another name.
  static const char kHex[] = "0123456789abcdef";
  for (unsigned char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
      base += static_cast<char>(c);
    } else {
      base += '%';
      base += kHex[c >> 4];
      base += kHex[c & 15];
    }
  }
  return base;
}

int OpenLockFile(const std::string& path) {
  int fd;
  do {
    fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } while (fd < 0 && errno == EINTR);
  return fd;
}

bool Lock(int fd, int operation) {
  while (::flock(fd, operation) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

// Holds the gate for the life of the object.
class Gate {
 public:
  Gate() : fd_(OpenLockFile(NamedMutexPrefix() + ".gate")) {
    if (fd_ >= 0 && !Lock(fd_, LOCK_EX)) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~Gate() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

// True when some holder keeps the lock file open; call under the gate.
bool HeldByAnyone(const std::string& lockPath) {
  int probe;
  do {
    probe = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  } while (probe < 0 && errno == EINTR);
  if (probe < 0) return false;
  const bool free = ::flock(probe, LOCK_EX | LOCK_NB) == 0;
  ::close(probe);
  return !free;
}

class PosixNamedMutex final : public NamedMutex {
 public:
  PosixNamedMutex(std::string base, int fd, bool owned) : base_(std::move(base)), fd_(fd), owned_(owned) {}

  ~PosixNamedMutex() override {
    Gate gate;
    ::close(fd_);
    if (gate.ok() && !HeldByAnyone(base_ + ".lock")) ::unlink((base_ + ".lock").c_str());
  }

  bool Release() override {
    if (!owned_) return false;
    owned_ = false;
    return true;
  }

 private:
  std::string base_;
  int fd_;
  bool owned_;
};

// Joins the holders of the lock file; call under the gate.
std::unique_ptr<NamedMutex> Join(const std::string& base, bool owned) {
  const int fd = OpenLockFile(base + ".lock");
  if (fd < 0) return nullptr;
  if (!Lock(fd, LOCK_SH)) {
    ::close(fd);
    return nullptr;
  }
  return std::make_unique<PosixNamedMutex>(base, fd, owned);
}

}  // namespace

std::unique_ptr<NamedMutex> NamedMutex::Open(std::string_view name) {
  const std::string base = NamedMutexBase(name);
  Gate gate;
  if (!gate.ok() || !HeldByAnyone(base + ".lock")) return nullptr;
  return Join(base, false);
}

std::unique_ptr<NamedMutex> NamedMutex::Create(std::string_view name, bool initiallyOwned,
                                               bool* alreadyExisted) {
  const std::string base = NamedMutexBase(name);
  Gate gate;
  if (!gate.ok()) return nullptr;
  const bool existed = HeldByAnyone(base + ".lock");
  auto mutex = Join(base, initiallyOwned && !existed);
  if (mutex && alreadyExisted != nullptr) *alreadyExisted = existed;
  return mutex;
}

// ---------------------------------------------------------------------------
// Interlocked operations

std::int32_t InterlockedIncrement32(volatile std::int32_t* value) {
  return __atomic_add_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t InterlockedDecrement32(volatile std::int32_t* value) {
  return __atomic_sub_fetch(value, 1, __ATOMIC_SEQ_CST);
}

std::int32_t InterlockedExchange32(volatile std::int32_t* value, std::int32_t newValue) {
  return __atomic_exchange_n(value, newValue, __ATOMIC_SEQ_CST);
}

std::int32_t InterlockedExchangeAdd32(volatile std::int32_t* value, std::int32_t add) {
  return __atomic_fetch_add(value, add, __ATOMIC_SEQ_CST);
}

std::int32_t InterlockedCompareExchange32(volatile std::int32_t* value, std::int32_t newValue,
                                          std::int32_t comparand) {
  __atomic_compare_exchange_n(value, &comparand, newValue, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;  // on failure the built-in stored the value it found
}

void* InterlockedExchangePointer(void* volatile* target, void* value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

void* InterlockedCompareExchangePointer(void* volatile* target, void* value, void* comparand) {
  __atomic_compare_exchange_n(target, &comparand, value, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;
}

}  // namespace platform
