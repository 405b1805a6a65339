#pragma once
// The skill-master repair state of the client: the role of this side of a
// repair (0 or 1; 2 while no repair runs), the partner's person id, the
// repair key, the own person id, and the availability byte of the last
// skill-master check.
#include <cstdint>

class cltSkillMasterManager {
 public:
  static constexpr std::int32_t kNoRepair = 2;

  cltSkillMasterManager();
  ~cltSkillMasterManager();
  cltSkillMasterManager(const cltSkillMasterManager&) = delete;
  cltSkillMasterManager& operator=(const cltSkillMasterManager&) = delete;

  std::int32_t GetRole() const { return m_iRole; }
  void SetRole(std::int32_t role) { m_iRole = role; }
  // Role 0 pairs (partner b, own a), role 1 (partner a, own b).
  void SetPair(std::int32_t partner, std::int32_t key, std::int32_t own) {
    m_iPartner = partner;
    m_iKey = key;
    m_iOwn = own;
  }
  std::int32_t GetPartner() const { return m_iPartner; }
  std::int32_t GetKey() const { return m_iKey; }
  std::int32_t GetOwn() const { return m_iOwn; }
  std::uint8_t GetAvailable() const { return m_uAvailable; }
  void SetAvailable(std::uint8_t value) { m_uAvailable = value; }

 private:
  std::int32_t m_iRole = kNoRepair;
  std::int32_t m_iPartner = 0;
  std::int32_t m_iKey = 0;
  std::int32_t m_iOwn = 0;
  std::uint8_t m_uAvailable = 0;
};
