#pragma once
// The one client object of the program. WinMain creates it once the main
// window and the engine exist, runs its initialisation and then drives it
// from the main loop: the network step and the frame stamps every pass,
// the game state through an interlocked exchange (the network worker reads
// it). It is destroyed through its virtual destructor at shutdown.
//
// Network side: session 0 of the pool talks to the game server, session 1
// to the login server. The login state (kept by the login procedure)
// orders the road from the login server to the game server: 0 idle, 1 login
// connection wanted, 2 login session connected, 3 account accepted, 4
// server notice received, 5 world list received, 6 world chosen, 7 game
// session connected, 8 game login sent.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "client/cltCommonLogic.h"
#include "game/common/MessageNumbers.h"
#include "net/ITZNetOverlapped.h"
#include "net/ITZSessionPool.h"
#include "net/ITZSessionTable.h"
#include "net/cltMsgDispatchTable.h"

class cltLoginFrontEnd;
class cltLoginProcedure;
class cltMsg;
class ITZSession;

class cltClient : public cltCommonLogic {
 public:
  // Game states the client sets and reads.
  static constexpr std::int32_t kGameStateWaitLogin = 1;
  static constexpr std::int32_t kGameStateInWorld = 10;
  // Closing: the client stores its options and destroys the main window.
  static constexpr std::int32_t kGameStateClosing = 11;

  // Sessions of the pool.
  static constexpr std::int32_t kGameSessionIndex = 0;
  static constexpr std::int32_t kLoginSessionIndex = 1;
  static constexpr std::int32_t kSessionCount = 2;
  static constexpr std::int32_t kRingSize = 240000;
  static constexpr std::size_t kSendBufferSize = 65000;

  // Login-server messages.
  static constexpr std::uint16_t kMsgLoginKeepAliveSecond = msg_number::kLoginKeepAliveSecond;
  static constexpr std::uint16_t kMsgLoginKeepAliveFirst = msg_number::kLoginKeepAliveFirst;
  static constexpr std::uint16_t kMsgLoginQueueWorld = msg_number::kLoginQueueWorld;
  static constexpr std::uint16_t kMsgLoginResult = msg_number::kLoginResult;
  static constexpr std::uint16_t kMsgLoginNotice = msg_number::kLoginNotice;
  static constexpr std::uint16_t kMsgLoginWorldList = msg_number::kLoginWorldList;
  static constexpr std::uint16_t kMsgLoginBusy = msg_number::kLoginBusy;
  static constexpr std::uint16_t kMsgLoginWorldStatus = msg_number::kLoginWorldStatus;
  static constexpr std::uint16_t kMsgLoginQueue = msg_number::kLoginQueue;
  static constexpr std::uint16_t kMsgLoginQueueUpdate = msg_number::kLoginQueueUpdate;
  static constexpr std::uint16_t kMsgLoginQueueEnd = msg_number::kLoginQueueEnd;
  static constexpr std::uint16_t kMsgLoginWorldStates = msg_number::kLoginWorldStates;
  static constexpr std::uint16_t kMsgSecondPassRegist = msg_number::kSecondPassRegist;
  static constexpr std::uint16_t kMsgSecondPassConfirm = msg_number::kSecondPassConfirm;
  static constexpr std::uint16_t kMsgAccountAnswer = msg_number::kAccountAnswer;
  static constexpr std::uint16_t kMsgSecurityCard = msg_number::kSecurityCard;
  static constexpr std::uint16_t kMsgLoginSeeds = msg_number::kLoginSeeds;
  // Game-server messages.
  static constexpr std::uint16_t kMsgGameLeave = msg_number::kGameLeave;
  static constexpr std::uint16_t kMsgGameHello = msg_number::kGameHello;
  static constexpr std::uint16_t kMsgGameLogin = msg_number::kGameLogin;
  static constexpr std::int32_t kGameLoginPayloadSize = 288;

  static constexpr std::uint32_t kLoginRetryMs = 1000;
  static constexpr std::uint32_t kPrimaryAddressMs = 10000;
  static constexpr std::uint32_t kAddressCycleMs = 20000;
  static constexpr std::uint32_t kLoginKeepAliveMs = 30000;
  static constexpr std::uint16_t kLoginPortBase = 5300;
  static constexpr std::uint16_t kLoginPortSpan = 20;
  static constexpr std::uint32_t kResetPauseMs = 2000;

  // The entry-queue record of messages 1009 and 1010.
  struct QueueRecord {
    std::uint8_t set = 0;
    std::uint8_t first = 0;
    std::uint8_t second = 0;
    std::uint32_t time = 0;
  };

  static constexpr std::size_t kCharListEntries = 9;
  static constexpr std::size_t kCharListEntrySize = 408;

  cltClient(const char16_t* className, platform::WindowHandle window, void* instance, std::int32_t runMode,
            std::int32_t serviceCode);
  ~cltClient() override;

  // Places and shows the main window and creates what the client holds
  // (the login procedure, the session pool and the network worker). False
  // when the start failed (WinMain then ends the program); the quit stamp
  // is set then.
  virtual bool Init();

  // Appends the client's updaters to the main list and to the after-render
  // list of the process distributor; called once, right after construction.
  virtual void RegisterUpdaters();
  virtual void RegisterAfterRenderUpdater();

  // ---- Network ----
  // Starts the socket library (version 2.2) and creates the session pool.
  void InitNetwork() override;
  // Takes the game and login sessions and starts the network worker; the
  // worker's start result.
  virtual bool StartNetwork();
  // Once per pass of the main loop, after the frame time is stamped.
  virtual void NetworkOperation();
  // One network step: connection events, the login step, the game step.
  virtual void NetworkPump();
  // Connects the game session to the chosen world and hands every received
  // game message to DoMsg. Always true.
  bool GameConnect();
  // Scrambles and queues a game-server message; 0 (dropped) until the
  // game server's hello made the session ready.
  virtual int SendMsg(const cltMsg& message);
  // The same for the login server, ready once its seed message arrived.
  int SendLoginMsg(const cltMsg& message);
  std::int32_t GetGameSessionState() const;
  // True when the hero unique is set and equals the value.
  virtual bool IsGameServerId(std::int32_t unique) const;
  // Handles one complete game-server message (source is passed on).
  virtual void DoMsg(const std::uint8_t* message, std::int32_t source);
  // The handler table's part of DoMsg: 1 when a bound handler took it.
  int DispatchMsg(const std::uint8_t* message, std::int32_t source);

  // ---- Login server ----
  // The login connection step. Always true.
  bool LoginConnect();
  // Handles one complete login-server message.
  void DoFrontMsg(const std::uint8_t* message);
  // The common end of every accepted login.
  void LeaveLoginForWorldList();

  // ---- Game login ----
  virtual bool OpenLoginDialog();
  virtual bool EnterGame();
  virtual int SendGameLogin();
  virtual bool ResetLoginRetry();
  virtual int IsCharListReady();

  // ---- Return to the login screen ----
  // Mode 0..3: the re-login step handed to the login procedure.
  void ReturnToLogin(std::int32_t mode);
  void ResetToLoginScreen();

  // Adds a chat line under a speaker's name when the chat window exists.
  virtual void AddChatText(const char16_t* speaker, std::int32_t value, const char16_t* text,
                           std::int32_t chatKind);

  // The timeGetTime value of the current pass and the milliseconds since the
  // previous one.
  std::uint32_t GetFrameTime() const { return m_dwFrameTime; }
  std::uint32_t GetFrameDelta() const { return m_dwFrameDelta; }
  void SetFrameStamps(std::uint32_t frameTime, std::uint32_t frameDelta) {
    m_dwFrameTime = frameTime;
    m_dwFrameDelta = frameDelta;
  }

  std::int32_t GetGameState() const;
  // Interlocked; returns the previous state.
  std::int32_t SetGameState(std::int32_t state);

  std::int32_t GetServiceCode() const { return m_iServiceCode; }
  std::int32_t GetClientWidth() const { return m_iClientWidth; }
  std::int32_t GetClientHeight() const { return m_iClientHeight; }

  // ---- What the login left behind ----
  cltLoginProcedure* GetLoginMgr() const { return pclLoginMgr.get(); }
  // The login state (0 while there is no login procedure).
  std::int32_t GetLoginState() const;
  ITZSession* GetGameSession() const { return m_pGameSession; }
  ITZSession* GetLoginSession() const { return m_pLoginSession; }
  bool IsLoginReady() const { return m_bLoginReady != 0; }
  bool IsGameReady() const { return m_bGameReady != 0; }
  std::int32_t GetHeroUnique() const { return m_iHeroUnique; }
  std::int32_t GetAccountNumber() const { return m_iAccountNumber; }
  std::int32_t GetAccountGrade() const { return m_iAccountGrade; }
  bool IsGrade100() const { return m_bGrade100 != 0; }
  const std::u16string& GetLoginKey() const { return m_LoginKey; }
  const std::u16string& GetWebLoginName() const { return m_WebLoginName; }
  const std::u16string& GetWebLoginText() const { return m_WebLoginText; }
  std::uint8_t GetLoginKind() const { return m_uLoginKind; }
  const QueueRecord& GetQueueRecord() const { return m_QueueRecord; }
  const std::u16string& GetAdapterText() const { return m_AdapterText; }
  bool GetMinimapFlag() const { return m_bMinimapFlag; }
  std::uint32_t GetLastGameMsgTime() const { return m_dwLastGameMsgTime; }

  // The re-login guard: set by the login procedure when the player presses
  // the login button, with the tick of the press.
  std::int32_t GetReloginGuard() const { return m_iReloginGuard; }
  std::uint32_t GetReloginGuardTick() const { return m_dwReloginGuardTick; }
  void SetReloginGuard(std::int32_t on, std::uint32_t tick) {
    m_iReloginGuard = on;
    m_dwReloginGuardTick = tick;
  }

  // The windows of the login road (not owned; null while there are none).
  void SetLoginFrontEnd(cltLoginFrontEnd* frontEnd) { m_pLoginFrontEnd = frontEnd; }

  // Settings of the login connection: the row of "ServerIP.ndt" (the
  // options' "frontserver:" value) and the table's path.
  void SetFrontServerRow(std::int32_t row) { m_iFrontServerRow = row; }
  void SetServerIPTablePath(std::string path) { m_ServerIPTablePath = std::move(path); }
  // The login server listens on base + rand() % span.
  void SetLoginPortRange(std::uint16_t base, std::uint16_t span);
  // The pause that ends the return to the login screen.
  void SetResetPauseMs(std::uint32_t ms) { m_dwResetPauseMs = ms; }

  // Values of the game login taken from the start-up: the installation's
  // LITECHECK value, the setup code and the client's game version.
  void SetLiteCheck(std::uint8_t value) { m_uLiteCheck = value; }
  void SetSetupCode(std::int32_t code) { m_iSetupCode = code; }
  void SetGameVersion(std::int32_t version) { m_iGameVersion = version; }

  // The three character-list entries the character selection needs; the
  // first byte of each holds its slot index once the slot is filled.
  std::uint8_t* CharListEntry(std::size_t index);

 protected:
  // Binds the game-server message numbers to their handlers.
  void RegisterClientMsgMap();
  // Part of LoginConnect: one try to connect the login session.
  void TryLoginConnect(std::uint32_t now);
  void HandleLoginResult(const class cltMsgReader& reader);
  void HandleAccountBlocked(const class cltMsgReader& reader);
  // The login status line, a notice dialog, the quit stamp and the minimise
  // of a launcher-started client.
  void SetLoginStatus(const std::u16string& text);
  void MinimiseAndQuitWhenLaunched();
  void CloseLoginSession();
  void CloseGameSession();

  std::int32_t m_iServiceCode;
  std::uint32_t m_dwFrameTime = 0;
  std::uint32_t m_dwFrameDelta = 0;
  volatile std::int32_t m_iGameState = 0;
  std::int32_t m_iClientWidth = 0;
  std::int32_t m_iClientHeight = 0;

  std::unique_ptr<cltLoginProcedure> pclLoginMgr;
  cltLoginFrontEnd* m_pLoginFrontEnd = nullptr;

  // Sessions: the pool makes them, the table serves them, the worker moves
  // their bytes. Destroyed in reverse: the worker first.
  ITZSessionPool m_SessionPool;
  ITZSessionTable m_SessionTable;
  std::unique_ptr<ITZNetOverlapped> m_pNetWorker;
  bool m_bNetworkCreated = false;
  ITZSession* m_pGameSession = nullptr;
  ITZSession* m_pLoginSession = nullptr;
  std::unique_ptr<std::uint8_t[]> m_pSendBuffer;
  std::uint8_t m_bLoginReady = 0;
  std::uint8_t m_bGameReady = 0;
  std::int32_t m_iHeroUnique = 0;
  std::uint32_t m_dwLastGameMsgTime = 0;
  cltMsgDispatchTable<cltClient> m_MsgTable;

  // Login connection step.
  bool m_bAddressCycleStarted = false;
  std::uint32_t m_dwAddressCycleStart = 0;
  std::uint32_t m_dwLastConnectTry = 0;
  std::uint32_t m_dwLastLoginKeepAlive = 0;
  std::int32_t m_iFrontServerRow = 0;
  std::string m_ServerIPTablePath = "ServerIP.ndt";
  std::uint16_t m_uLoginPortBase = kLoginPortBase;
  std::uint16_t m_uLoginPortSpan = kLoginPortSpan;
  std::uint32_t m_dwResetPauseMs = kResetPauseMs;

  // Login result.
  std::int32_t m_iAccountNumber = 0;
  std::int32_t m_iAccountGrade = 0;
  std::uint8_t m_bGrade100 = 0;
  std::u16string m_LoginKey;
  std::u16string m_WebLoginName;  // 64 characters
  std::u16string m_WebLoginText;  // 40 characters
  std::uint8_t m_uLoginKind = 0;
  std::int32_t m_iReloginGuard = 0;
  std::uint32_t m_dwReloginGuardTick = 0;
  QueueRecord m_QueueRecord;
  std::int32_t m_iGameVersion = 0;

  // Game login.
  std::u16string m_AdapterText;  // 24 characters at most
  std::uint8_t m_uLiteCheck = 0;
  std::int32_t m_iSetupCode = 0;
  bool m_bMinimapFlag = false;
  std::array<std::array<std::uint8_t, kCharListEntrySize>, kCharListEntries> m_CharList{};
};
