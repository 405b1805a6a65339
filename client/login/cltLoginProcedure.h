#pragma once
// The front end's half of the login: the login state shared with the
// client's connection steps, the entry-queue flags, the automatic re-login
// step, the world list the login server sent and the world the player
// chose. The client owns one instance (member pclLoginMgr); everything runs
// on the main thread except the login state, which is only ever written
// with an interlocked exchange.
//
// The login window's own steps (reading the login window, building the
// login request) live with the login window; this class keeps what the
// client's network steps read and write.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cltLoginProcedure {
 public:
  // Login states.
  enum LoginState : std::int32_t {
    kIdle = 0,
    kConnectWanted = 1,
    kLoginConnected = 2,
    kAccepted = 3,
    kNoticeReceived = 4,
    kWorldListReceived = 5,
    kWorldChosen = 6,
    kGameConnected = 7,
    kGameLoginSent = 8,
  };

  static constexpr std::size_t kWorldRecordSize = 224;
  static constexpr std::size_t kMaxWorlds = 100;
  static constexpr std::size_t kWorldStatusSize = 12;
  // Offsets in a world record.
  static constexpr std::size_t kWorldKeyOffset = 34;  // 32 UTF-16 characters
  static constexpr std::size_t kWorldKeyLength = 32;
  static constexpr std::size_t kWorldIdOffset = 140;
  static constexpr std::size_t kWorldAddressOffset = 144;  // 16 UTF-16 characters
  static constexpr std::size_t kWorldAddressLength = 16;
  static constexpr std::size_t kWorldPortOffset = 176;
  static constexpr std::size_t kWorldStatusOffset = 212;
  static constexpr std::size_t kWorldKindOffset = 214;

  using WorldRecord = std::array<std::uint8_t, kWorldRecordSize>;

  cltLoginProcedure();

  // Login state 0, queue flags cleared, world list emptied. The re-login
  // step and the chosen world stay.
  void Reset();

  std::int32_t GetLoginState() const;
  // Interlocked; returns the previous state.
  std::int32_t SetLoginState(std::int32_t state);

  // The automatic re-login: 0 none, 1 log in again, 2 and enter the same
  // world, 3 and enter the game. A value outside 0..3 resets the procedure
  // instead.
  void SetReturnStep(std::int32_t step);
  std::int32_t GetReturnStep() const { return m_iReturnStep; }
  // The step an automatic re-login has reached (0..4) and the frame time
  // at which that step began (0: not stamped).
  void SetCurrentStep(std::int32_t step, std::uint32_t startTime);
  std::int32_t GetCurrentStep() const { return m_iCurrentStep; }
  // True while an automatic re-login runs: a return step is set and the
  // current step is not past it. A step that has waited more than 30000 ms
  // of frame time asks the client to leave the server (the leave hook with
  // 0) and still answers true.
  static constexpr std::uint32_t kReturnStepTimeoutMs = 30000;
  bool CheckReturnTimeout(std::uint32_t frameTime);
  void SetLeaveHook(std::function<void(std::int32_t)> hook) { m_Leave = std::move(hook); }

  // The steps of the game states that the login procedure runs: the login
  // step (1 once the account is accepted at the login server, -1 when the
  // player quits), the world-list step (1 once a world was chosen) and the
  // loading step (0 once the character selection entered the game).
  std::int32_t Action() const;
  void RequestQuit() { m_bQuit = true; }
  std::int32_t WorldListStep() const { return m_bWorldChosen ? 1 : 0; }
  std::int32_t LoadingStep() const { return m_bEnterRequested ? 0 : 1; }
  void RequestEnterGame() { m_bEnterRequested = true; }

  // Entry queue: set while the login server keeps the client waiting, and
  // set once the entered world was reported to it.
  bool GetQueueFlag() const { return m_bQueue; }
  void SetQueueFlag(bool on) { m_bQueue = on; }
  bool GetQueueReportFlag() const { return m_bQueueReported; }
  void SetQueueReportFlag(bool on) { m_bQueueReported = on; }

  // World list message (count u16, then count records of 224 bytes), given
  // as its payload. False, with the list unchanged, when the count exceeds
  // 100 or the payload is shorter than the count says.
  bool StoreWorldList(const std::uint8_t* payload, std::size_t size);
  // World status message (count u16, then count items of 12 bytes that
  // replace bytes 212..223 of the records by position). Taken only in login
  // state 5; false when ignored or malformed (nothing changes then).
  bool UpdateWorldStates(const std::uint8_t* payload, std::size_t size);

  std::size_t GetWorldCount() const { return m_Worlds.size(); }
  // Positions count from 1.
  bool GetWorld(std::size_t position, WorldRecord& out) const;
  // Copies the record with that id (the last one when several carry it)
  // into the chosen world; false when none does or the id is negative.
  bool SelectWorldById(std::int32_t worldId);

  const WorldRecord& GetSelectedWorld() const { return m_Selected; }
  std::int32_t GetSelectedWorldId() const;
  // The chosen world's game-server address (up to 16 characters) and port.
  std::u16string GetSelectedWorldAddress() const;
  std::uint16_t GetSelectedWorldPort() const;
  // The chosen world's kind (0..8), which decides who may enter it.
  std::int32_t GetSelectedWorldKind() const;

  // Whether a world of the given kind admits an account of the given
  // level: kinds 0, 1, 2, 3 and 8 admit everybody, 4, 6 and 7 accounts of
  // level 100 or more, any other kind nobody.
  static bool WorldAdmitsAccount(std::int32_t kind, std::int32_t accountLevel);

  // Decoding helpers over a world record.
  static std::int32_t WorldId(const WorldRecord& record);
  static std::u16string WorldKey(const WorldRecord& record);

 private:
  volatile std::int32_t m_iLoginState = kIdle;
  std::int32_t m_iReturnStep = 0;
  std::int32_t m_iCurrentStep = 0;
  std::uint32_t m_dwStepStart = 0;
  std::function<void(std::int32_t)> m_Leave;
  bool m_bQuit = false;
  bool m_bWorldChosen = false;
  bool m_bEnterRequested = false;
  bool m_bQueue = false;
  bool m_bQueueReported = false;
  std::vector<WorldRecord> m_Worlds;
  WorldRecord m_Selected{};
};
