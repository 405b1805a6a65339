#pragma once
// The battle manager of the client. The client creates it once at start-up, in
// its fixed order, and destroys it with the client. It keeps what the client
// hands it when a battle starts and when a turn ends: the battle mode and
// values, the turn manager of battle 0, the six sides' person blocks, the
// mercenaries' action marks and the turn steps run.
#include <array>
#include <cstdint>
#include <vector>

class cltBattleManagerClient {
 public:
  static constexpr int kSides = 6;
  static constexpr int kMercenaries = 12;

  // The turn manager of a battle.
  struct TurnManager {
    bool started = false;
    std::vector<std::uint8_t> kindBlock;
    std::array<std::int16_t, 4> values{};
    std::array<std::int32_t, 2> sideValues{};
    std::int16_t sideToMove = 0;
    std::int16_t turnNumber = 0;
    std::uint32_t turnTime = 0;
    // The side blocks it took, by side.
    std::array<std::vector<std::uint8_t>, kSides> sideBlocks;
  };

  cltBattleManagerClient();
  ~cltBattleManagerClient();
  cltBattleManagerClient(const cltBattleManagerClient&) = delete;
  cltBattleManagerClient& operator=(const cltBattleManagerClient&) = delete;

  TurnManager& GetTurnManager() { return m_Turn; }
  const TurnManager& GetTurnManager() const { return m_Turn; }

  // Mode changes (1 at a battle start, 4 when the character selection
  // resets it) and the automatic mode of a watched battle.
  void SetMode(std::int32_t mode) { m_iMode = mode; }
  std::int32_t GetMode() const { return m_iMode; }
  void SetAutoMode(std::int32_t mode) { m_iAutoMode = mode; }
  std::int32_t GetAutoMode() const { return m_iAutoMode; }

  // The turn steps run after a turn ended.
  void RunFirstTurnStep() { ++m_uFirstTurnSteps; }
  void RunSecondTurnStep() { ++m_uSecondTurnSteps; }
  std::uint32_t GetFirstTurnSteps() const { return m_uFirstTurnSteps; }
  std::uint32_t GetSecondTurnSteps() const { return m_uSecondTurnSteps; }

  // The battle state (3 while a battle is fought).
  std::int32_t GetBattleState() const { return m_iBattleState; }
  void SetBattleState(std::int32_t state) { m_iBattleState = state; }

  // Battle mode (1: the player only watches) and the two values of the
  // battle-start record.
  std::uint8_t m_uBattleMode = 0;
  std::int16_t m_iValueA = 0;
  std::int16_t m_iValueB = 0;
  // Cleared when a turn ends.
  std::int32_t m_iTurnState = 0;
  // Whether the side to move is the hero's (1, 0), -1 until told.
  std::int32_t m_iHeroSideToMove = -1;
  // The person records of the sides' characters as the battle wrote them.
  std::array<std::vector<std::uint8_t>, kSides> m_PersonBlocks;
  // Mercenary action marks by side: 0 may act, 1 may not.
  std::array<std::array<std::uint8_t, kMercenaries>, kSides> m_ActionMarks{};

 private:
  TurnManager m_Turn;
  std::int32_t m_iMode = 0;
  std::int32_t m_iAutoMode = 0;
  std::int32_t m_iBattleState = 0;
  std::uint32_t m_uFirstTurnSteps = 0;
  std::uint32_t m_uSecondTurnSteps = 0;
};
