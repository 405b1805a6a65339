#pragma once
// Storage for a fixed number of records of one type, reserved in one
// allocation when the first record is made. Records are made in it one
// after another, never move, and are destroyed with the block.
#include <cstddef>
#include <new>
#include <utility>

template <typename T>
class RecordBlock {
 public:
  explicit RecordBlock(std::size_t capacity) : capacity_(capacity) {}
  ~RecordBlock() {
    Clear();
    if (storage_ != nullptr) ::operator delete (storage_, std::align_val_t{alignof(T)});
  }
  RecordBlock(const RecordBlock&) = delete;
  RecordBlock& operator=(const RecordBlock&) = delete;

  // The next record, made from the arguments (value-initialised without
  // any); null when the block is full or its storage cannot be reserved.
  template <typename... Args>
  T* Make(Args&&... args) {
    if (made_ == capacity_) return nullptr;
    if (storage_ == nullptr) {
      storage_ = ::operator new (sizeof(T) * capacity_, std::align_val_t{alignof(T)}, std::nothrow);
      if (storage_ == nullptr) return nullptr;
    }
    T* record = ::new (static_cast<void*>(Records() + made_)) T(std::forward<Args>(args)...);
    ++made_;
    return record;
  }

  std::size_t Count() const { return made_; }
  // Destroys every record; the storage is kept for new ones.
  void Clear() {
    for (std::size_t i = 0; i < made_; ++i) Records()[i].~T();
    made_ = 0;
  }

 private:
  T* Records() { return static_cast<T*>(storage_); }

  std::size_t capacity_;
  std::size_t made_ = 0;
  void* storage_ = nullptr;
};
