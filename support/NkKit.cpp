#include "support/NkKit.h"

#include <new>

#include "support/NkObjectRegistry.h"
#include "support/NkPathTree.h"
#include "support/NkStdAllocator.h"
#include "support/NkStringTable.h"

namespace {

template <typename T>
T* MakeKitObject(NkKit& kit) {
  void* place = kit.NewObject(sizeof(T));
  return place != nullptr ? new (place) T(kit) : nullptr;
}

template <typename T>
void DeleteKitObject(NkKit& kit, T*& object) {
  if (object == nullptr) return;
  object->~T();
  kit.DeleteObject(object, sizeof(T));
  object = nullptr;
}

}  // namespace

NkKit::NkKit() = default;

NkKit::~NkKit() { Shutdown(); }

bool NkKit::SetAllocator(NkAllocator* allocator) {
  if (IsStarted()) {
    delete allocator;
    return false;
  }
  return Start(allocator);
}

bool NkKit::Start(NkAllocator* allocator) {
  if (IsStarted()) return false;
  started_ = std::make_unique<bool>(true);
  if (allocator == nullptr) allocator = new NkStdAllocator();
  slot_ = new NkAllocator*(allocator);
  allocator->Initialize();
  narrowStrings_ = MakeKitObject<NkStringTable<char>>(*this);
  wideStrings_ = MakeKitObject<NkStringTable<char16_t>>(*this);
  // The client interns the empty text once per table.
  if (narrowStrings_ != nullptr) narrowStrings_->Intern("");
  if (wideStrings_ != nullptr) wideStrings_->Intern(u"");
  paths_ = MakeKitObject<NkPathTree>(*this);
  if (paths_ != nullptr) paths_->Add(u"C:");
  objects_ = MakeKitObject<NkObjectRegistry>(*this);
  return true;
}

void NkKit::Shutdown() {
  if (!IsStarted()) return;
  DeleteKitObject(*this, objects_);
  DeleteKitObject(*this, paths_);
  DeleteKitObject(*this, wideStrings_);
  DeleteKitObject(*this, narrowStrings_);
  NkAllocator* allocator = *slot_;
  allocator->Shutdown();
  delete slot_;
  slot_ = nullptr;
  delete allocator;
  started_.reset();
}

void* NkKit::NewObject(std::size_t size) {
  if (!IsStarted()) return nullptr;
  std::size_t bytes = size == 0 ? 1 : size;
  std::size_t alignment = 4;
  return (*slot_)->Allocate(bytes, alignment, NkAllocator::kObjectNew, true, nullptr, -1, nullptr);
}

void NkKit::DeleteObject(void* memory, std::size_t size) {
  if (memory == nullptr || !IsStarted()) return;
  (*slot_)->Deallocate(memory, NkAllocator::kObjectDelete, size);
}

void* NkKit::AllocMemory(std::size_t size) {
  if (!IsStarted()) return nullptr;
  std::size_t bytes = size == 0 ? 1 : size;
  std::size_t alignment = 4;
  return (*slot_)->Allocate(bytes, alignment, NkAllocator::kMemoryAlloc, false, nullptr, -1, nullptr);
}

void NkKit::FreeMemory(void* memory) {
  if (memory == nullptr || !IsStarted()) return;
  (*slot_)->Deallocate(memory, NkAllocator::kMemoryFree, NkAllocator::kUnknownSize);
}

NkKit& NkKit::Global() {
  static NkKit kit;
  static const bool started = kit.Start();
  static_cast<void>(started);
  return kit;
}

namespace {
// Starts the process's kit during static initialisation.
const bool g_kitStarted = (NkKit::Global(), true);
}  // namespace

void* NkNewObject(std::size_t size) { return NkKit::Global().NewObject(size); }
void NkDeleteObject(void* memory, std::size_t size) { NkKit::Global().DeleteObject(memory, size); }
void* NkAllocMemory(std::size_t size) { return NkKit::Global().AllocMemory(size); }
void NkFreeMemory(void* memory) { NkKit::Global().FreeMemory(memory); }
