#include "support/NkObjectRegistry.h"

NkObjectRegistry::NkObjectRegistry(NkKit& kit) : objects_(NkStlAllocator<Entry>(kit)) {}

NkObjectRegistry::~NkObjectRegistry() {
  for (auto& entry : objects_) {
    entry.second->Release();
    delete entry.second;
  }
}

bool NkObjectRegistry::Add(std::uint32_t key, NkRegisteredObject* object) {
  if (object == nullptr || objects_.size() >= static_cast<std::size_t>(capacity_)) return false;
  return objects_.emplace(key, object).second;
}

NkRegisteredObject* NkObjectRegistry::Find(std::uint32_t key) const {
  const auto it = objects_.find(key);
  return it != objects_.end() ? it->second : nullptr;
}
