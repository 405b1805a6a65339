#pragma once
// The personal instance dungeons, client form: on top of the base part an
// embedded list, ten rooms and one further table.
#include <array>
#include <cstdint>
#include <vector>

#include "game/indun/cltPersonIndunManager.h"

class cltPersonIndunManagerClient : public cltPersonIndunManager {
 public:
  static constexpr int kRooms = 10;

  cltPersonIndunManagerClient();
  ~cltPersonIndunManagerClient() override;

 private:
  std::vector<std::int32_t> m_list;
  std::array<std::int32_t, kRooms> m_rooms{};
  std::array<std::int32_t, kRooms> m_table{};
};
