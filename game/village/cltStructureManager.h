#pragma once
// The structures of one kind in the villages (bank, market, city hall and
// the others), known by their structure type.
#include <cstdint>

class cltStructureManager {
 public:
  explicit cltStructureManager(std::int32_t structureType) : m_iStructureType(structureType) {}
  virtual ~cltStructureManager();
  cltStructureManager(const cltStructureManager&) = delete;
  cltStructureManager& operator=(const cltStructureManager&) = delete;

  std::int32_t GetStructureType() const { return m_iStructureType; }

 private:
  std::int32_t m_iStructureType;
};
