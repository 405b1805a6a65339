#pragma once
// The personal instance dungeons: ten empty dungeon pointers.
#include <array>

class cltPersonIndunManager {
 public:
  static constexpr int kPointers = 10;

  cltPersonIndunManager();
  virtual ~cltPersonIndunManager();
  cltPersonIndunManager(const cltPersonIndunManager&) = delete;
  cltPersonIndunManager& operator=(const cltPersonIndunManager&) = delete;

 private:
  std::array<void*, kPointers> m_pointers{};
};
