#pragma once
// The base kit: the process-wide allocator slot behind the kit's allocation
// functions, and the kit registries created at start and destroyed at
// shutdown (string intern tables, path tree, object registry). The
// process's kit starts during static initialisation, with the default
// allocator, and shuts down during static destruction.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "support/NkAllocator.h"

template <typename C>
class NkStringTable;
class NkPathTree;
class NkObjectRegistry;

class NkKit {
 public:
  NkKit();
  virtual ~NkKit();  // shuts the kit down
  NkKit(const NkKit&) = delete;
  NkKit& operator=(const NkKit&) = delete;

  // Takes the allocator (the kit owns it from then on) and starts the kit.
  // A kit that has started already keeps its allocator: blocks handed out
  // by one allocator cannot be given back to another. False then.
  virtual bool SetAllocator(NkAllocator* allocator);

  // Start: once (a second call does nothing and returns false). Without an
  // allocator the default one is used. Shutdown: only after a start.
  bool Start(NkAllocator* allocator = nullptr);
  void Shutdown();
  bool IsStarted() const { return started_ != nullptr; }
  NkAllocator* Allocator() const { return slot_ != nullptr ? *slot_ : nullptr; }

  // The kit's allocation functions. While the kit is not started nothing is
  // allocated (null) and nothing is freed.
  void* NewObject(std::size_t size);
  void DeleteObject(void* memory, std::size_t size);
  void* AllocMemory(std::size_t size);
  void FreeMemory(void* memory);

  NkStringTable<char>* NarrowStrings() const { return narrowStrings_; }
  NkStringTable<char16_t>* WideStrings() const { return wideStrings_; }
  NkPathTree* Paths() const { return paths_; }
  NkObjectRegistry* Objects() const { return objects_; }

  // The process's kit (started on first use at the latest).
  static NkKit& Global();

 private:
  std::unique_ptr<bool> started_;
  NkAllocator** slot_ = nullptr;
  NkStringTable<char>* narrowStrings_ = nullptr;
  NkStringTable<char16_t>* wideStrings_ = nullptr;
  NkPathTree* paths_ = nullptr;
  NkObjectRegistry* objects_ = nullptr;
};

// The kit allocation functions that every kit container uses.
void* NkNewObject(std::size_t size);
void NkDeleteObject(void* memory, std::size_t size);
void* NkAllocMemory(std::size_t size);
void NkFreeMemory(void* memory);
