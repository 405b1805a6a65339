// Win32 locks and kernel objects: critical sections, events, semaphores,
// named mutexes and the Interlocked functions.
#include "platform/Sync.h"

#include <windows.h>

#include <new>

#include "platform/win32/WideText.h"

namespace platform {

// ---------------------------------------------------------------------------
// CriticalSection

static_assert(sizeof(CRITICAL_SECTION) <= 64, "CriticalSection storage too small");
static_assert(alignof(CRITICAL_SECTION) <= 16, "CriticalSection storage misaligned");

namespace {
CRITICAL_SECTION* NativeSection(unsigned char* storage) {
  return std::launder(reinterpret_cast<CRITICAL_SECTION*>(storage));
}
}  // namespace

CriticalSection::CriticalSection() { ::InitializeCriticalSection(new (storage_) CRITICAL_SECTION); }

CriticalSection::~CriticalSection() { ::DeleteCriticalSection(NativeSection(storage_)); }

void CriticalSection::Enter() { ::EnterCriticalSection(NativeSection(storage_)); }

bool CriticalSection::TryEnter() { return ::TryEnterCriticalSection(NativeSection(storage_)) != FALSE; }

void CriticalSection::Leave() { ::LeaveCriticalSection(NativeSection(storage_)); }

// ---------------------------------------------------------------------------
// Event and Semaphore

namespace {
bool WaitHandle(HANDLE handle, std::uint32_t timeoutMs) {
  return handle != nullptr &&
         ::WaitForSingleObject(handle, timeoutMs == kInfinite ? INFINITE : timeoutMs) == WAIT_OBJECT_0;
}
}  // namespace

struct Event::Impl {
  HANDLE handle;
};

Event::Event(bool manualReset, bool initiallySet)
    : impl_(new Impl{::CreateEventW(nullptr, manualReset, initiallySet, nullptr)}) {}

Event::~Event() {
  if (impl_->handle != nullptr) ::CloseHandle(impl_->handle);
  delete impl_;
}

void Event::Set() { ::SetEvent(impl_->handle); }

void Event::Reset() { ::ResetEvent(impl_->handle); }

bool Event::Wait(std::uint32_t timeoutMs) { return WaitHandle(impl_->handle, timeoutMs); }

struct Semaphore::Impl {
  HANDLE handle;
};

Semaphore::Semaphore(std::int32_t initialCount, std::int32_t maximumCount) : impl_(new Impl{nullptr}) {
  // The system refuses a maximum below one or a start outside [0, maximum];
  // the constructor cannot fail, so those are brought into range instead.
  const LONG maximum = maximumCount < 1 ? 1 : maximumCount;
  const LONG initial = initialCount < 0 ? 0 : (initialCount > maximum ? maximum : initialCount);
  impl_->handle = ::CreateSemaphoreW(nullptr, initial, maximum, nullptr);
}

Semaphore::~Semaphore() {
  if (impl_->handle != nullptr) ::CloseHandle(impl_->handle);
  delete impl_;
}

bool Semaphore::Release(std::int32_t count) {
  // A count below one is refused here, as the documentation asks; some
  // systems would quietly accept zero.
  return impl_->handle != nullptr && count > 0 && ::ReleaseSemaphore(impl_->handle, count, nullptr) != FALSE;
}

bool Semaphore::Wait(std::uint32_t timeoutMs) { return WaitHandle(impl_->handle, timeoutMs); }

// ---------------------------------------------------------------------------
// NamedMutex

namespace {

class Win32NamedMutex final : public NamedMutex {
 public:
  explicit Win32NamedMutex(HANDLE handle) : handle_(handle) {}
  ~Win32NamedMutex() override { ::CloseHandle(handle_); }
  bool Release() override { return ::ReleaseMutex(handle_) != FALSE; }

 private:
  HANDLE handle_;
};

}  // namespace

std::unique_ptr<NamedMutex> NamedMutex::Open(std::string_view name) {
  const HANDLE handle = ::OpenMutexW(SYNCHRONIZE | MUTEX_MODIFY_STATE, FALSE, WideFromUtf8(name).c_str());
  if (handle == nullptr) return nullptr;
  return std::make_unique<Win32NamedMutex>(handle);
}

std::unique_ptr<NamedMutex> NamedMutex::Create(std::string_view name, bool initiallyOwned,
                                               bool* alreadyExisted) {
  const HANDLE handle = ::CreateMutexW(nullptr, initiallyOwned, WideFromUtf8(name).c_str());
  if (handle == nullptr) return nullptr;
  // Read at once: the error code says whether the name was already taken.
  const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
  if (alreadyExisted != nullptr) *alreadyExisted = existed;
  return std::make_unique<Win32NamedMutex>(handle);
}

// ---------------------------------------------------------------------------
// Interlocked operations (LONG is 32 bits on Windows)

static_assert(sizeof(LONG) == sizeof(std::int32_t), "LONG is 32 bits");

namespace {
volatile LONG* AsLong(volatile std::int32_t* value) { return reinterpret_cast<volatile LONG*>(value); }
}  // namespace

std::int32_t InterlockedIncrement32(volatile std::int32_t* value) {
  return ::InterlockedIncrement(AsLong(value));
}

std::int32_t InterlockedDecrement32(volatile std::int32_t* value) {
  return ::InterlockedDecrement(AsLong(value));
}

std::int32_t InterlockedExchange32(volatile std::int32_t* value, std::int32_t newValue) {
  return ::InterlockedExchange(AsLong(value), newValue);
}

std::int32_t InterlockedExchangeAdd32(volatile std::int32_t* value, std::int32_t add) {
  return ::InterlockedExchangeAdd(AsLong(value), add);
}

std::int32_t InterlockedCompareExchange32(volatile std::int32_t* value, std::int32_t newValue,
                                          std::int32_t comparand) {
  return ::InterlockedCompareExchange(AsLong(value), newValue, comparand);
}

// The Windows headers define the pointer forms as macros; the compiler's
// built-ins give the same full-barrier exchange on both widths.
#undef InterlockedExchangePointer
#undef InterlockedCompareExchangePointer

void* InterlockedExchangePointer(void* volatile* target, void* value) {
  return __atomic_exchange_n(target, value, __ATOMIC_SEQ_CST);
}

void* InterlockedCompareExchangePointer(void* volatile* target, void* value, void* comparand) {
  __atomic_compare_exchange_n(target, &comparand, value, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
  return comparand;  // on failure the built-in stored the value it found
}

}  // namespace platform
