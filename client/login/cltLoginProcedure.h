#pragma once
// The front end's half of the login: it turns the login window's OK into a
// connection request, the login request (message 1) and the follow-up
// requests (2, 8), keeps the account, the password or its digest, the
// provider code and the adapter text of the current login, the login state
// shared with the client's connection steps, the world list the login
// server sent and the world the player chose, and runs the automatic
// return (log in again with the stored account and walk the front end to
// a requested step). The client owns one instance (member pclLoginMgr);
// everything runs on the main thread except the login state, which is only
// ever written with an interlocked exchange, and the world list, which
// keeps its own lock. The password and its digest are never logged or
// written anywhere and are wiped when the procedure starts over.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "presentation/login/cltWorldListBuffer.h"

class cltLoginHost;
class cltLoginFrontEnd;
class cltMsg;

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

  static constexpr std::size_t kWorldRecordSize = cltWorldListBuffer::kRecordSize;
  static constexpr std::size_t kMaxWorlds = cltWorldListBuffer::kMaxRecords;
  static constexpr std::size_t kWorldStatusSize = cltWorldListBuffer::kStatusSize;
  // Offsets in a world record.
  static constexpr std::size_t kWorldMarkOffset = 0;
  static constexpr std::size_t kWorldKeyOffset = 34;  // 32 UTF-16 characters
  static constexpr std::size_t kWorldKeyLength = 32;
  static constexpr std::size_t kWorldNameOffset = 98;  // 20 UTF-16 characters
  static constexpr std::size_t kWorldNameLength = 20;
  static constexpr std::size_t kWorldIdOffset = 140;
  static constexpr std::size_t kWorldAddressOffset = 144;  // 16 UTF-16 characters
  static constexpr std::size_t kWorldAddressLength = 16;
  static constexpr std::size_t kWorldPortOffset = 176;
  static constexpr std::size_t kWorldOrderOffset = 208;
  static constexpr std::size_t kWorldListingOffset = 209;
  static constexpr std::size_t kWorldStatusOffset = cltWorldListBuffer::kStatusOffset;
  static constexpr std::size_t kWorldKindOffset = 214;
  static constexpr std::size_t kWorldBonusOffset = 220;

  using WorldRecord = cltWorldListBuffer::Record;

  // The login request (message 1): 4875 bytes with its header.
  static constexpr std::size_t kLoginPayloadSize = 4870;
  static constexpr std::size_t kAccountChars = 64;
  static constexpr std::size_t kPasswordChars = 40;
  static constexpr std::size_t kAdapterChars = 20;
  static constexpr std::size_t kLaunchChars = 260;
  static constexpr std::size_t kComponentChars = 2048;
  // What is kept of the login window's record.
  static constexpr std::size_t kStoredAccountChars = 63;
  static constexpr std::size_t kPlainPasswordChars = 23;
  // The provider code of a web launch.
  static constexpr std::uint8_t kWebLaunchProvider = 12;
  // The provider code whose login request is never sent.
  static constexpr std::uint8_t kSilentProvider = 20;

  static constexpr std::uint32_t kReloginGuardMs = 10000;
  static constexpr std::uint32_t kPauseMs = 300;
  static constexpr std::uint32_t kReturnStepTimeoutMs = 30000;

  cltLoginProcedure();
  ~cltLoginProcedure();
  cltLoginProcedure(const cltLoginProcedure&) = delete;
  cltLoginProcedure& operator=(const cltLoginProcedure&) = delete;

  // The client's services (not owned); without one the steps do nothing.
  void SetHost(cltLoginHost* host) { m_pHost = host; }

  // Login state 0; the four request flags cleared; account, password and
  // adapter text wiped; provider code 0; world list emptied; the queue
  // flags cleared. The return step, the current step and the chosen world
  // stay.
  void Reset();

  std::int32_t GetLoginState() const;
  // Interlocked; returns the previous state.
  std::int32_t SetLoginState(std::int32_t state);

  // The automatic return: 0 none, 1 log in again, 2 and enter the same
  // world, 3 and enter the game. A value outside 0..3 resets the procedure
  // and keeps the return step.
  void SetReturnStep(std::int32_t step);
  std::int32_t GetReturnStep() const { return m_iReturnStep; }
  // The step an automatic return has reached (0..4) and the frame time at
  // which that step began (0: not stamped).
  void SetCurrentStep(std::int32_t step, std::uint32_t startTime);
  std::int32_t GetCurrentStep() const { return m_iCurrentStep; }
  std::uint32_t GetStepStartTime() const { return m_dwStepStart; }
  // True while an automatic return runs: a return step is set and the
  // current step is not past it. A step that has waited more than 30000 ms
  // of frame time asks the client to leave the server (the leave hook with
  // 0) and still answers true.
  bool CheckReturnTimeout(std::uint32_t frameTime);
  void SetLeaveHook(std::function<void(std::int32_t)> hook) { m_Leave = std::move(hook); }

  // The per-frame step of the client's login step: 1 when the world list
  // may open, -1 when the player cancelled, 0 otherwise.
  std::int32_t Action();
  void RequestQuit() { m_bQuit = true; }
  // The per-frame step while the client waits for a world: true once one
  // was chosen (or, in an automatic return to a world, at once).
  bool WaitWorldChoice();
  // The per-frame step at the character selection: 0 once the game was
  // entered, 1 while it waits.
  std::int32_t WaitCharacterChoice();
  void RequestEnterGame() { m_bEnterRequested = true; }
  // The character step shows a notice (MessageBox texts 841 and 839) once.
  void SetCharacterNotice(bool on) { m_bCharacterNotice = on; }
  bool GetCharacterNotice() const { return m_bCharacterNotice; }

  // What the current login keeps.
  const std::u16string& GetAccount() const { return m_Account; }
  // The password field of the login request: the password as typed or its
  // 32-digit digest.
  const std::u16string& GetPasswordField() const { return m_PasswordField; }
  const std::u16string& GetAdapterText() const { return m_AdapterText; }
  std::uint8_t GetProviderCode() const { return m_uProviderCode; }
  bool IsRequestStarted() const { return m_bRequestStarted; }
  bool IsLoginRequestSent() const { return m_bLoginSent; }
  bool IsWorldListRequestSent() const { return m_bWorldListSent; }
  bool IsDoneSent() const { return m_bDoneSent; }

  // The login request as it would go out now.
  void BuildLoginRequest(cltMsg& message, std::uint8_t providerCode);

  // Keep-login-connection flag (set while the waiting queue holds the
  // client) and world-entered-reported flag (message 12 went out).
  bool GetQueueFlag() const { return m_bQueue; }
  void SetQueueFlag(bool on) { m_bQueue = on; }
  bool GetQueueReportFlag() const { return m_bQueueReported; }
  void SetQueueReportFlag(bool on) { m_bQueueReported = on; }
  // The person to re-enter (message 1306), read by the character selection.
  std::int32_t GetPersonToReenter() const { return m_iPersonToReenter; }
  void SetPersonToReenter(std::int32_t person) { m_iPersonToReenter = person; }
  bool HasPersonToReenter() const { return m_iPersonToReenter != 0; }

  // World list message, given as its payload (count u16, then records of
  // 224 bytes): at most the first 100 records are kept; a payload shorter
  // than the records it announces is refused with the list unchanged.
  bool StoreWorldList(const std::uint8_t* payload, std::size_t size);
  // World status message (count u16, then 12-byte items that replace bytes
  // 212..223 of the records by position). Taken only in login state 5;
  // false when ignored or malformed (nothing changes then).
  bool UpdateWorldStates(const std::uint8_t* payload, std::size_t size);

  std::size_t GetWorldCount() const { return m_Worlds.Count(); }
  // Positions count from 1.
  bool GetWorld(std::size_t position, WorldRecord& out) const { return m_Worlds.GetRecord(position, out); }
  // Copies the record with that id, compared as a 16-bit value (the last
  // one when several carry it), into the chosen world; false when none
  // does or the id is negative.
  bool SelectWorldById(std::int32_t worldId);
  // The world list window's choice: the record becomes the chosen world.
  void SelectWorld(const WorldRecord& record);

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
  static std::u16string WorldName(const WorldRecord& record);
  static std::int32_t WorldKind(const WorldRecord& record);

 private:
  cltLoginFrontEnd* Front() const;
  void StartRequest();
  void ShowNotify(int textId, bool floating);
  void WipeSecrets();

  cltLoginHost* m_pHost = nullptr;
  bool m_bRequestStarted = false;
  bool m_bLoginSent = false;
  bool m_bWorldListSent = false;
  bool m_bDoneSent = false;
  std::u16string m_Account;
  std::u16string m_PasswordField;
  std::u16string m_AdapterText;
  std::uint8_t m_uProviderCode = 0;
  std::int32_t m_iReturnStep = 0;
  std::int32_t m_iCurrentStep = 0;
  WorldRecord m_Selected{};
  std::uint32_t m_dwStepStart = 0;
  bool m_bCharacterNotice = false;
  volatile std::int32_t m_iLoginState = kIdle;
  mutable cltWorldListBuffer m_Worlds;
  std::int32_t m_iPersonToReenter = 0;
  bool m_bQueue = false;
  bool m_bQueueReported = false;
  std::function<void(std::int32_t)> m_Leave;
  bool m_bQuit = false;
  bool m_bWorldChosen = false;
  bool m_bEnterRequested = false;
};
