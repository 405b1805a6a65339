#pragma once
// The kit's object registry: a capacity figure and an ordered map of
// (key, object). At shutdown every registered object is released through
// its own virtual operations and deleted.
#include <cstdint>
#include <functional>
#include <map>

#include "support/NkStlAllocator.h"

class NkRegisteredObject {
 public:
  virtual ~NkRegisteredObject() = default;
  virtual void Release() {}
};

class NkObjectRegistry {
 public:
  static constexpr std::int32_t kCapacity = 10000;

  explicit NkObjectRegistry(NkKit& kit);
  ~NkObjectRegistry();
  NkObjectRegistry(const NkObjectRegistry&) = delete;
  NkObjectRegistry& operator=(const NkObjectRegistry&) = delete;

  std::int32_t Capacity() const { return capacity_; }
  // Takes ownership; false (and the object is left to the caller) when the
  // key is taken or the registry is full.
  bool Add(std::uint32_t key, NkRegisteredObject* object);
  NkRegisteredObject* Find(std::uint32_t key) const;
  std::size_t Count() const { return objects_.size(); }

 private:
  using Entry = std::pair<const std::uint32_t, NkRegisteredObject*>;
  std::int32_t capacity_ = kCapacity;
  std::map<std::uint32_t, NkRegisteredObject*, std::less<std::uint32_t>, NkStlAllocator<Entry>> objects_;
};
