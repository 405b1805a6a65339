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
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/cltCommonLogic.h"
#include "game/common/MessageNumbers.h"
#include "net/ITZNetOverlapped.h"
#include "net/ITZSessionPool.h"
#include "net/ITZSessionTable.h"
#include "net/cltMsgDispatchTable.h"
#include "platform/Clock.h"
#include "platform/Window.h"

// Where the Windows headers came first, two of the client's operations
// would read as their macros.
#ifdef CreateDialog
#undef CreateDialog
#endif
#ifdef PlaySound
#undef PlaySound
#endif

class CDUIDialog;
class cltCharCommon;
class cltClientBonusTimeManager;
struct cltPersonInfo;
struct cltServerRtnVal;
class cltClientConfig;
class cltDUIManager;
class cltLoginFrontEnd;
class cltLoginHost;
class cltLoginProcedure;
class cltMsg;
class cltMsgReader;
class cltMusic;
class cltTextMotion;
class IPanelDialogHost;
class ITZSession;
class NDInput;
class NScreenTextureDraw;
class TPannelManager;

// One entry of the client's input-event queue (16 bytes): the three button
// states (-1 unchanged), the event kind (1 mouse move), the position and a
// value.
struct cltInputEvent {
  std::int16_t left = -1;
  std::int16_t right = -1;
  std::int16_t doubleClick = -1;
  std::int16_t kind = 0;
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::uint32_t value = 0;
};

class cltClient : public cltCommonLogic {
 public:
  // Game states the client sets and reads: 0 logo, 1 login screen, 2 login
  // retry reset, 3 login step, 4 world list opening, 5 world choice, 6
  // enter the game server, 7 game login, 8 character list, 9 loading, 10
  // in the world, 11 closing.
  static constexpr std::int32_t kGameStateLogo = 0;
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
  // in its fixed order (each followed by a memory checkpoint labelled with
  // the member's name): the screen textures, the game-data managers with
  // the session pool, the sound, the dialog manager, the login procedure,
  // the notice lines, the input, the panels. False when the start failed
  // (WinMain then ends the program); the quit stamp is set then. The sound,
  // the login procedure, the dialog manager and the screen textures are
  // used without a test afterwards, so a start without one of them fails.
  virtual bool Init();
  // The renderer start that Init runs once the screen size is known, with
  // the main window; a false answer fails Init. The process start-up
  // installs it; without one Init starts no renderer.
  using RendererStart = std::function<bool(platform::WindowHandle window)>;
  static void SetRendererStart(RendererStart start);
  // The dialog ids created on demand and hidden instead of deleted.
  void SetBaseDialogFlags();

  // The options file read at the start (a path other than the default for
  // tests).
  void SetOptionsPath(std::string path) { m_OptionsPath = std::move(path); }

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
  // Handles one complete game-server message (source is passed on): stamps
  // its arrival, offers it to the handler table, then to the client's own
  // switch. 1 when something took it, 0 for a number nobody handles.
  virtual int DoMsg(const std::uint8_t* message, std::int32_t source);
  // The shortest payload a case of DoMsg's own switch reads (0 for a
  // number the switch does not know).
  static std::size_t GetSwitchPayloadSize(std::uint16_t number);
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

  // ---- Game states ----
  // The two updater bodies of the main list.
  void UpdatePreGameLogic();
  void UpdateGameLogic();
  // The logo of game state 0: background and logo faded in (0.02 a step)
  // and out (0.04 a step), steps more than 20 ms apart, then the four
  // quarter pictures for 4 s; then the options are applied and the game
  // state becomes 1.
  void LogoStep();
  // Game state 10.
  void GsGame();
  // The world steps of the base's frame.
  int ClientAction1() override;
  int ClientAction2() override;
  // Plays the first queued sound effect.
  void PlayQueuedSound();
  bool IsInWorld() const { return m_bInWorld != 0; }
  float GetLogoAlpha() const { return m_fLogoAlpha; }
  bool GetLogoFlag() const { return m_bLogoFlag != 0; }
  std::uint32_t GetLogoSteps() const { return m_uLogoSteps; }
  // The countdown to the login screen (a game message starts it with 10):
  // one line a second, then the return to the login screen.
  void StartCountdown(std::int32_t count);
  std::int32_t GetCountdown() const { return m_iCountdown; }
  // Set by game messages when the server is expected to end the session.
  void SetLogoutExpected(bool on) { m_bLogoutExpected = on ? 1 : 0; }
  // The main window's size notification: remembers whether it is
  // minimised (size type 1); returns 1.
  int OnSizeChange(std::int32_t sizeType, std::uint32_t packedSize);
  bool IsMinimised() const { return m_bMinimised; }

  // ---- Dialogs ----
  // The window of an id; ids flagged "create on demand" are made first.
  CDUIDialog* GetDialog(int dialogId);
  // The low byte of the dialog manager's answer.
  std::uint8_t CreateDialog(int dialogId, int subIndex);
  // Closes an existing window of an id 0..1624 (made first when it may be
  // made on demand); false otherwise.
  bool CloseDialog(int dialogId);
  // The notice dialog (6) with a title and a text.
  void ShowNotifyMsg(const std::u16string& title, const std::u16string& text, std::uint8_t mode);

  // ---- Services ----
  // Queues a sound effect (0, or one already waiting, is ignored; at most 5 wait).
  virtual void PlaySound(std::int32_t effect, std::int32_t a, std::int32_t b);
  // Plays a random name of a voice group on the voice channel. The group
  // is the argument when positive; otherwise 20 while the hero is in a
  // battle, else the last group for a negative map index, else the map's
  // sound group (a negative group is 0). The name already playing is left
  // alone.
  void PlayRandomVoice(std::int32_t mapIndex, std::int32_t group);
  std::int32_t GetLastVoiceGroup() const { return m_iLastVoiceGroup; }
  // The credit roll's voices: the channel is stopped, then a random name of
  // group 90 (A) or 10 (B) plays.
  void PlayCreditVoiceA();
  void PlayCreditVoiceB();

  // Screenshots. The name is "ScreenShot\Verimonde_<date>_<time><ms>.jpg"
  // from the local date and time. The request resolves it against the
  // program's folder and hands the path to the screenshot saver (the
  // world that saves the picture after the next frame); the screenshot
  // flag is set only when a saver took the request. After the frame is
  // drawn, the report shows the saved name in the notice dialog once.
  static std::u16string MakeScreenshotName(const platform::DateTime& when);
  using ScreenshotSaver = std::function<bool(const std::string& path)>;
  void SetScreenshotSaver(ScreenshotSaver saver) { m_ScreenshotSaver = std::move(saver); }
  bool RequestScreenshot();
  void ReportScreenshot();
  bool GetScreenshotFlag() const { return m_bScreenshot != 0; }
  const std::u16string& GetScreenshotName() const { return m_ScreenshotName; }
  // Short keys: entry 0 is -1, entries 1..9 hold a slot 0..8 (-1 none).
  static constexpr std::size_t kShortKeyCount = 10;
  static constexpr const char* kShortKeyFile = "config/ShortKey.dat";
  using ShortKeys = std::array<std::int32_t, kShortKeyCount>;
  // Reads the 40-byte file's ten little-endian values; false (keys
  // unchanged) unless exactly 40 bytes are there.
  static bool ReadShortKeys(const std::uint8_t* bytes, std::size_t size, ShortKeys& keys);
  void LoadShortKeys(const std::string& path);
  // Key 1..9 takes the slot; a key that held it is freed, and every free
  // key gets the smallest slot no key holds. The keys are written to the
  // file; 0 when it cannot be written (the keys stay in memory).
  int SetShortKey(std::int32_t key, std::int32_t slot);
  std::int32_t FindShortKey(std::int32_t slot) const;
  std::int32_t GetShortKey(std::int32_t key) const;
  void SetShortKeyPath(std::string path) { m_ShortKeyPath = std::move(path); }

  // Input-event queue (50 entries): mouse moves collapse into one.
  static constexpr std::size_t kInputEventCapacity = 50;
  virtual void PushInputEvent(const cltInputEvent& event);
  bool PopInputEvent(cltInputEvent& out);
  std::size_t GetInputEventCount() const { return m_uInputEventCount; }
  void SetMousePosition(std::int32_t x, std::int32_t y);
  bool IsNearLastDrag(std::uint32_t packedPosition) const;
  void SetLastDrag(std::int32_t x, std::int32_t y) {
    m_iLastDragX = x;
    m_iLastDragY = y;
  }

  // Whisper requests (message 285); a whisper to oneself shows Notify 379
  // and sends nothing.
  bool RequestWhisperById(std::int32_t personId, const char16_t* text, const char16_t* name);
  bool RequestWhisperByCharId(std::int32_t charId, const char16_t* text, const char16_t* name);
  int RequestWhisperByName(const char16_t* name, const char16_t* text);
  // The hero's identity the whisper checks compare with.
  void SetHeroIdentity(std::int32_t personId, std::int32_t charId, std::u16string name, std::int32_t gmGrade);

  // Character list of the character selection.
  int SetCharListEntry(const std::uint8_t* record, std::size_t size);
  int ClearCharListEntry(const std::uint8_t* record, std::size_t size);

  // ---- Battle ----
  static constexpr std::size_t kSideBlockSize = 1196;
  static constexpr std::size_t kBattleStartSize = 48 + 6 * kSideBlockSize;
  static constexpr std::size_t kTurnOverSize = 22;
  // False (nothing changes) for a record shorter than its layout.
  bool StartBattle(const std::uint8_t* record, std::size_t size);
  void SetBattleTeam(std::int32_t battleIndex, std::int32_t side, const std::uint8_t* block,
                     std::size_t size);
  // False (nothing changes) for a short record or a side to move outside 0..5.
  bool OnTurnOver(const std::uint8_t* record, std::size_t size);
  int SendTurnNumber();
  // The hero's battle state: its battle index (-1 none) and battlefield
  // index (-1 none), life, status word; the count of the last "my turn" event.
  struct HeroState {
    std::int32_t battleIndex = -1;
    std::int32_t battleFieldIndex = -1;
    std::int32_t life = 1;
    std::uint32_t status = 0;
    bool syncope = false;
  };
  HeroState& Hero() { return m_Hero; }
  std::int32_t GetLastMyTurnCount() const { return m_iLastMyTurnCount; }

  // ---- Drawing passes ----
  void GameDraw();
  bool GameDraw1();
  bool GameDraw2();
  bool GameDraw4();
  void GameDraw10();
  // The post-process effects chosen: 1 HDRScene, 2 GrayScale, 4 SceneTrail.
  std::uint32_t GamePostProcess();
  struct PostEffect {
    bool created = true;
    bool enabled = false;
    float intensity = 1.0f;
    std::uint32_t changes = 0;
  };
  PostEffect& GetPostEffect(int index) { return m_PostEffects[static_cast<std::size_t>(index)]; }
  void SetRequestedPostProcess(std::uint32_t bits) { m_uRequestedPostProcess = bits; }
  // How often each pass ran.
  std::array<std::uint32_t, 4> GetPassCounts() const { return m_PassCounts; }

  // ---- Input ----
  int InputOperation() override;
  void CheckInputOperation();
  // The object under the mouse: the hovered item or character kind, with
  // the frame time it was seen.
  void SetHoveredItem(std::int32_t itemUnique);
  void SetHoveredCharKind(std::int32_t kind);
  // What the movement keys did in the last frame: the move bits handed to
  // the hero (0 none), moves made, turns (4, 64) and the info entries opened.
  std::int32_t GetLastMoveBits() const { return m_iLastMoveBits; }
  std::uint32_t GetMoveCount() const { return m_uMoveCount; }
  std::int32_t GetLastTurn() const { return m_iLastTurn; }
  std::uint32_t GetCameraWorkFlags() const { return m_uCameraWorkFlags; }
  struct InfoEntry {
    std::int32_t kind = -1;
    std::int32_t index = 0;
  };
  InfoEntry GetLastInfoEntry() const { return m_LastInfoEntry; }
  void OpenInfoEntry(std::int32_t kind, std::int32_t index);

  // Members the start creates (null before Init or when it failed).
  cltMusic* GetMusic() const { return pclMusic.get(); }
  NScreenTextureDraw* GetScreenTexture() const { return pclScreenTexture.get(); }
  cltTextMotion* GetTextMotion() const { return pclTextMotion.get(); }
  NDInput* GetInput() const { return pclInput.get(); }
  cltDUIManager* GetDuiManager() const { return m_pDuiManager.get(); }
  cltClientConfig* GetConfig() const { return pclConfig.get(); }
  std::int32_t GetFrontServerRow() const { return m_iFrontServerRow; }
  std::uint8_t GetLiteCheck() const { return m_uLiteCheck; }
  std::int32_t GetSetupCode() const { return m_iSetupCode; }
  std::int32_t GetGameVersion() const { return m_GameVersion; }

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
  bool IsGameReady() const { return m_bGameSessionReady != 0; }
  std::int32_t GetHeroUnique() const { return m_HeroCharUnique; }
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
  std::uint32_t GetLastGameMsgTime() const { return m_LastGameMsgTime; }

  // The re-login guard: set by the login procedure when the player presses
  // the login button, with the tick of the press.
  std::int32_t GetReloginGuard() const { return m_iReloginGuard; }
  std::uint32_t GetReloginGuardTick() const { return m_dwReloginGuardTick; }
  void SetReloginGuard(std::int32_t on, std::uint32_t tick) {
    m_iReloginGuard = on;
    m_dwReloginGuardTick = tick;
  }

  // The windows of the login road (not owned). Null gives back the
  // client's own, which keeps them in the dialog manager by their ids.
  void SetLoginFrontEnd(cltLoginFrontEnd* frontEnd);
  cltLoginFrontEnd* GetLoginFrontEnd() const { return m_pLoginFrontEnd; }

  // Settings of the login connection: the row of "ServerIP.ndt" (the
  // options' "frontserver:" value) and the table's path.
  void SetFrontServerRow(std::int32_t row) { m_iFrontServerRow = row; }
  void SetServerIPTablePath(std::string path) { m_ServerIPTablePath = std::move(path); }
  // The login server listens on base + rand() % span.
  void SetLoginPortRange(std::uint16_t base, std::uint16_t span);
  // The port of the last login connection try.
  std::uint16_t GetLastLoginPort() const { return m_uLastLoginPort; }
  // The pause that ends the return to the login screen; 0 also leaves out
  // the login procedure's pauses.
  void SetResetPauseMs(std::uint32_t ms) { m_dwResetPauseMs = ms; }
  std::uint32_t GetResetPauseMs() const { return m_dwResetPauseMs; }
  // Closes the login connection.
  void CloseLoginConnection();

  // Values of the game login taken from the start-up: the installation's
  // LITECHECK value, the setup code and the client's game version.
  void SetLiteCheck(std::uint8_t value) { m_uLiteCheck = value; }
  void SetSetupCode(std::int32_t code) { m_iSetupCode = code; }
  void SetGameVersion(std::int32_t version) { m_GameVersion = version; }

  // The three character-list entries the character selection needs; the
  // first byte of each holds its slot index once the slot is filled.
  std::uint8_t* CharListEntry(std::size_t index);

  // ---- Game-server message handlers ----
  // Each handler takes the whole received message; RegisterClientMsgMap
  // binds it with the shortest payload its number needs, and DispatchMsg
  // drops a shorter message with a line in "Config\ErrorLog.txt".
  // Characters coming into view and leaving.
  void DoMsg_GAMEMSG_RESPONSE_CHARLOGIN(const std::uint8_t* message);       // 401
  void DoMsg_GAMEMSG_RESPONSE_CHARLOGIN_LIST(const std::uint8_t* message);  // 402
  void DoMsg_GAMEMSG_RESPONSE_CHARLOGOUT(const std::uint8_t* message);      // 399
  // Village notice, mail boxes, fixed notices.
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_EVENTNOTICE(const std::uint8_t* message);   // 378
  void DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_CLEARBOX(const std::uint8_t* message);   // 616
  void DoMsg_GAMEMSG_RESPONSE_POSTOFFICE_DELLETTER(const std::uint8_t* message);  // 617
  void DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE1(const std::uint8_t* message);         // 403
  void DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE2(const std::uint8_t* message);         // 404
  void DoMsg_GAMEMSG_RESPONSE_SERVERNOTICE3(const std::uint8_t* message);         // 405
  void DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_END(const std::uint8_t* message);      // 664
  void DoMsg_GAMEMSG_RESPONSE_PRIVATETRADE_DONE(const std::uint8_t* message);     // 679
  // Return codes.
  void DoMsg_GAMEMSG_RESPONSE_NOTIFY(const std::uint8_t* message);  // 270
  // Skill-master repair.
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_WAIT(const std::uint8_t* message);        // 230
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_OPEN(const std::uint8_t* message);        // 236
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_SETITEM(const std::uint8_t* message);     // 233
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_CLOSE(const std::uint8_t* message);       // 238
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_UPDATEITEM(const std::uint8_t* message);  // 240
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_ENABLE(const std::uint8_t* message);      // 242
  void DoMsg_GAMEMSG_RESPONSE_SKILLMASTER_RESET(const std::uint8_t* message);       // 247
  // Chat.
  void DoMsg_GAMEMSG_RESPONSE_CHAT(const std::uint8_t* message);          // 274
  void DoMsg_GAMEMSG_RESPONSE_CHATFILTER(const std::uint8_t* message);    // 282
  void DoMsg_GAMEMSG_RESPONSE_WHISPER_SENT(const std::uint8_t* message);  // 286
  void DoMsg_GAMEMSG_RESPONSE_WHISPER(const std::uint8_t* message);       // 287
  void DoMsg_GAMEMSG_RESPONSE_ROOM_NOTICE(const std::uint8_t* message);   // 292
  // Announcements.
  void DoMsg_GAMEMSG_RESPONSE_MENTOR_LEVEL(const std::uint8_t* message);   // 26
  void DoMsg_GAMEMSG_RESPONSE_EXP_SOUND(const std::uint8_t* message);      // 316
  void DoMsg_GAMEMSG_RESPONSE_MONEY_GIFT(const std::uint8_t* message);     // 739
  void DoMsg_GAMEMSG_RESPONSE_ACCOUNT_CHARS(const std::uint8_t* message);  // 332
  // World state and settings.
  void DoMsg_GAMEMSG_RESPONSE_WORLD_SETTINGS(const std::uint8_t* message);   // 343
  void DoMsg_GAMEMSG_RESPONSE_SERVER_TIME(const std::uint8_t* message);      // 339
  void DoMsg_GAMEMSG_RESPONSE_EVENT_VALUES(const std::uint8_t* message);     // 342
  void DoMsg_GAMEMSG_RESPONSE_WAIT_PERSON(const std::uint8_t* message);      // 267
  void DoMsg_GAMEMSG_RESPONSE_QUIT(const std::uint8_t* message);             // 337
  void DoMsg_GAMEMSG_RESPONSE_COMPANION_CHECK(const std::uint8_t* message);  // 1142, 1145
  // System information.
  void DoMsg_GAMEMSG_RESPONSE_SYSINFO_REQUEST(const std::uint8_t* message);  // 751
  void DoMsg_GAMEMSG_RESPONSE_SYSINFO_REPORT(const std::uint8_t* message);   // 753
  void DoMsg_GAMEMSG_RESPONSE_SHADER_REQUEST(const std::uint8_t* message);   // 1407
  // Villages.
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTDATA(const std::uint8_t* message);  // 1224
  // Orders and moves.
  void DoMsg_GAMEMSG_RESPONSE_ORDER_CHAR(const std::uint8_t* message);    // 284
  void DoMsg_GAMEMSG_RESPONSE_AUTOMOVE(const std::uint8_t* message);      // 1032
  void DoMsg_GAMEMSG_RESPONSE_WARP_RESERVE(const std::uint8_t* message);  // 264
  // Rewards, diary, bonus time.
  void DoMsg_GAMEMSG_RESPONSE_POINT_REWARD(const std::uint8_t* message);      // 756
  void DoMsg_GAMEMSG_RESPONSE_ITEM_GLOBALVALUE(const std::uint8_t* message);  // 745
  void DoMsg_GAMEMSG_RESPONSE_DIARY_LIST(const std::uint8_t* message);        // 1425
  void DoMsg_GAMEMSG_RESPONSE_DIARY_COUNT(const std::uint8_t* message);       // 1426
  void DoMsg_GAMEMSG_RESPONSE_DIARY_PAGE(const std::uint8_t* message);        // 1428
  void DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ALL(const std::uint8_t* message);     // 319
  void DoMsg_GAMEMSG_RESPONSE_BONUSTIME_ONE(const std::uint8_t* message);     // 320
  // Numbers the client accepts without effect.
  void DoMsg_GAMEMSG_RESPONSE_IGNORED(const std::uint8_t* message);
  // The client's own switch: the greeting, sessions, notices, characters
  // and character slots, villages and their structures.
  void DoMsg_GAMEMSG_RESPONSE_GAME_HELLO(const std::uint8_t* message);                    // 406
  void DoMsg_GAMEMSG_RESPONSE_DEATH_LOSS(const std::uint8_t* message);                    // 25
  void DoMsg_GAMEMSG_RESPONSE_CHAR_NAME(const std::uint8_t* message);                     // 32
  void DoMsg_GAMEMSG_RESPONSE_CHAR_ORDER(std::uint8_t* message);                          // 34
  void DoMsg_GAMEMSG_RESPONSE_INFO_NOTICE(std::int32_t titleKey, std::int32_t textKey);   // 254, 256
  void DoMsg_GAMEMSG_RESPONSE_BROADCAST_CHAT(const std::uint8_t* message);                // 266
  void DoMsg_GAMEMSG_RESPONSE_ADDRESS_TIME_NOTICE(const std::uint8_t* message);           // 268
  void DoMsg_GAMEMSG_RESPONSE_HERO_BATTLEFIELD_STATE(const std::uint8_t* message);        // 352
  void DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_CLEAR(const std::uint8_t* message);               // 396
  void DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT(const std::uint8_t* message);                     // 408, 411
  void DoMsg_GAMEMSG_RESPONSE_CHAR_SLOT_DELETION(const std::uint8_t* message);            // 413
  void DoMsg_GAMEMSG_RESPONSE_GAME_DATE(const std::uint8_t* message);                     // 422
  void DoMsg_GAMEMSG_RESPONSE_ITEM_SOLD(const std::uint8_t* message);                     // 574
  void DoMsg_GAMEMSG_RESPONSE_CLOSE_NOTICE(std::int32_t textKey, bool closing);           // 1422, 1508, 1509
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_STRUCTURE_INFO(const std::uint8_t* message);        // 348
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_GATE_SELECT(const std::uint8_t* message);           // 349
  void DoMsg_GAMEMSG_RESPONSE_COLOSSEUM_STRUCTURES(const std::uint8_t* message);          // 351
  void DoMsg_GAMEMSG_RESPONSE_STRUCTURE_RETURN(const std::uint8_t* message);              // 353
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_NOTICE(const std::uint8_t* message);                // 359
  void DoMsg_GAMEMSG_RESPONSE_CITYHALL_LIST(const std::uint8_t* message);                 // 361
  void DoMsg_GAMEMSG_RESPONSE_CITYHALL_VALUE(const std::uint8_t* message);                // 369
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_PUT(const std::uint8_t* message);            // 372
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_OBJECT_REMOVE(const std::uint8_t* message);         // 374
  void DoMsg_GAMEMSG_RESPONSE_VILLAGE_POINT_CHANGE(const std::uint8_t* message);          // 377
  void DoMsg_GAMEMSG_RESPONSE_STRUCTURE_CHANGE(const std::uint8_t* message, bool built);  // 381, 383
  void DoMsg_GAMEMSG_RESPONSE_STRINFO(const std::uint8_t* message);                       // 604
  // Notices (table-bound).
  void DoMsg_GAMEMSG_RESPONSE_ITEMCHANGE(const std::uint8_t* message);  // 427
  // The player's records and the entry into the world.
  void DoMsg_GAMEMSG_RESPONSE_PERSON_BASICINFO(const std::uint8_t* message);      // 28
  void DoMsg_GAMEMSG_RESPONSE_PERSON_SOLINFO(const std::uint8_t* message);        // 29
  void DoMsg_GAMEMSG_RESPONSE_PERSON_COMMUNITYINFO(const std::uint8_t* message);  // 30
  void DoMsg_GAMEMSG_RESPONSE_GAUGE_USE(const std::uint8_t* message);             // 39
  void DoMsg_GAMEMSG_RESPONSE_GAUGE_SET(const std::uint8_t* message);             // 40
  void DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESSVALUE(const std::uint8_t* message);   // 54
  void DoMsg_GAMEMSG_RESPONSE_HERO_WARP(const std::uint8_t* message);             // 9
  void DoMsg_GAMEMSG_RESPONSE_EXTRAINVEN_PERIOD(const std::uint8_t* message);     // 212
  void DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_FLAG(const std::uint8_t* message);       // 190
  void DoMsg_GAMEMSG_RESPONSE_EVENTSCENE_START(const std::uint8_t* message);      // 1060
  void DoMsg_GAMEMSG_RESPONSE_NAMECOLOR(const std::uint8_t* message);             // 214
  void DoMsg_GAMEMSG_RESPONSE_PERSON_OPTIONFLAGS(const std::uint8_t* message);    // 226
  void DoMsg_GAMEMSG_RESPONSE_PERSON_FLAGBYTE(const std::uint8_t* message);       // 1308
  // Character and person basics.
  void DoMsg_GAMEMSG_RESPONSE_CHAR_POSITION(const std::uint8_t* message);     // 11
  void DoMsg_GAMEMSG_RESPONSE_PERSON_NAMEGUILD(const std::uint8_t* message);  // 36
  void DoMsg_GAMEMSG_RESPONSE_MONEY(const std::uint8_t* message);             // 22
  void DoMsg_GAMEMSG_RESPONSE_BAG_ITEM(const std::uint8_t* message);          // 478
  void DoMsg_GAMEMSG_RESPONSE_PERSON_LETTER(const std::uint8_t* message);     // 14
  void DoMsg_GAMEMSG_RESPONSE_MENTOR_APPLY(const std::uint8_t* message);      // 19
  void DoMsg_GAMEMSG_RESPONSE_MENTOR_BLOCK(const std::uint8_t* message);      // 5
  void DoMsg_GAMEMSG_RESPONSE_CHAR_INFO(const std::uint8_t* message);         // 47
  void DoMsg_GAMEMSG_RESPONSE_CHAR_UNIQUE(const std::uint8_t* message);       // 44
  void DoMsg_GAMEMSG_RESPONSE_PERSON_VALUE(const std::uint8_t* message);      // 17
  void DoMsg_GAMEMSG_RESPONSE_PLAY_TIME(const std::uint8_t* message);         // 43
  // Mercenary records and values.
  void DoMsg_GAMEMSG_RESPONSE_SOL_SKILL(const std::uint8_t* message);                 // 495
  void DoMsg_GAMEMSG_RESPONSE_SOL_ALL(const std::uint8_t* message);                   // 498
  void DoMsg_GAMEMSG_RESPONSE_SOL_ONE(const std::uint8_t* message);                   // 499
  void DoMsg_GAMEMSG_RESPONSE_SOL_EXP(const std::uint8_t* message);                   // 501
  void DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL(const std::uint8_t* message);               // 505
  void DoMsg_GAMEMSG_RESPONSE_CRAFT_SKILL2(const std::uint8_t* message);              // 1522
  void DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS(const std::uint8_t* message);                // 526
  void DoMsg_GAMEMSG_RESPONSE_SOL_ITEM_STATE(const std::uint8_t* message);            // 425
  void DoMsg_GAMEMSG_RESPONSE_DIARY_COUNTER(const std::uint8_t* message);             // 497
  void DoMsg_GAMEMSG_RESPONSE_PERSON_MONEY(const std::uint8_t* message);              // 496
  void DoMsg_GAMEMSG_RESPONSE_CHAR_QUEST_PROGRESSVALUE(const std::uint8_t* message);  // 502
  // Single blocks of the player's record.
  void DoMsg_GAMEMSG_RESPONSE_PERSON_SOLBLOCKS(const std::uint8_t* message);   // 175
  void DoMsg_GAMEMSG_RESPONSE_HERO_ITEMS(const std::uint8_t* message);         // 176
  void DoMsg_GAMEMSG_RESPONSE_SOL_SKILLS_BLOCK(const std::uint8_t* message);   // 177
  void DoMsg_GAMEMSG_RESPONSE_HERO_SKILL(const std::uint8_t* message);         // 178
  void DoMsg_GAMEMSG_RESPONSE_QUEST_HEAD(const std::uint8_t* message);         // 179
  void DoMsg_GAMEMSG_RESPONSE_QUEST_PROGRESS(const std::uint8_t* message);     // 180
  void DoMsg_GAMEMSG_RESPONSE_PERSON_KEYEDITEMS(const std::uint8_t* message);  // 181
  void DoMsg_GAMEMSG_RESPONSE_PERSON_SMALLINFO(const std::uint8_t* message);   // 183
  void DoMsg_GAMEMSG_RESPONSE_SWIM_STATE(const std::uint8_t* message);         // 41
  // The hero's mentor record and list, and a person's collections.
  void DoMsg_GAMEMSG_RESPONSE_MENTOR_INFO(const std::uint8_t* message);       // 503
  void DoMsg_GAMEMSG_RESPONSE_MENTOR_LIST(const std::uint8_t* message);       // 504
  void DoMsg_GAMEMSG_RESPONSE_MONSTER_INFO_ALL(const std::uint8_t* message);  // 506
  void DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BITS(const std::uint8_t* message);   // 508
  void DoMsg_GAMEMSG_RESPONSE_QUEST_ITEM_BIT(const std::uint8_t* message);    // 509
  void DoMsg_GAMEMSG_RESPONSE_EMOTION_BITS(const std::uint8_t* message);      // 540
  void DoMsg_GAMEMSG_RESPONSE_EMOTION_BIT(const std::uint8_t* message);       // 541
  void DoMsg_GAMEMSG_RESPONSE_MAP_BITS(const std::uint8_t* message);          // 542
  // The name of an emotion (word 0 emoticons, 1 character animations; the
  // other words have none): empty when unknown.
  std::u16string GetEmotionName(int word, int bit) const;
  void SetEmotionName(int word, int bit, std::u16string name) {
    m_EmotionNames[word * 32 + bit] = std::move(name);
  }
  // The frame time the hero started swimming (0: not swimming).
  std::uint32_t GetSwimStart() const { return m_dwSwimStart; }

  // The general notice's ranges (270).
  void NotifyDiagnosticBox(const char16_t* text);
  void NotifyBelow1000(std::int32_t kind, const std::int32_t* v, char16_t* buffer);
  // False when the kind ended early (no sound 3).
  bool NotifyRange1000(std::int32_t kind, const std::int32_t* v, char16_t* buffer);
  void NotifyMonsterInstruct(const std::int32_t* v);
  void NotifyDetail(const cltMsgReader& reader, std::int32_t kind, const std::int32_t* v, char16_t* buffer);
  void NotifyItemList(const cltMsgReader& reader, std::int32_t count, char16_t* buffer);
  void NotifyChat(const cltMsgReader& reader, std::int32_t kind, const std::int32_t* v, char16_t* buffer);
  // The monster-instruction markers set on characters' head overlays
  // (character id, mode, monster kind).
  struct MonsterInstruct {
    std::int32_t id;
    std::int32_t mode;
    std::int32_t kind;
  };
  const std::vector<MonsterInstruct>& GetMonsterInstructs() const { return m_MonsterInstructs; }

  // The person record of a character unique (null without a live
  // character or record); the character id goes to outId.
  cltPersonInfo* PersonOfUnique(std::int32_t unique, int* outId);
  // Binds the first unbound short key 1..9 to a slot that no key names.
  void BindFreeShortKey(std::int32_t slot);
  void CraftSkill(const std::uint8_t* message, bool second);
  // Sends a chat order (273): {i16 size, i16 kind, i32 0, text, 0}.
  void SendChatOrder(std::int16_t kind, const char16_t* text);
  // Loot balloons shown over characters: (character id or unique, slot,
  // item unique, loot value).
  struct LootBalloon {
    std::int32_t owner;
    std::int32_t slot;
    std::int32_t item;
    std::int32_t loot;
  };
  const std::vector<LootBalloon>& GetLootBalloons() const { return m_LootBalloons; }
  // Battle characters rebuilt after a mercenary block changed its kind
  // (character id, slot), and craft tables checked for a level rise.
  const std::vector<std::pair<std::int32_t, std::int32_t>>& GetReplacedBattleChars() const {
    return m_ReplacedBattleChars;
  }
  const std::vector<std::int32_t>& GetCraftLevelChecks() const { return m_CraftLevelChecks; }
  // The diary counters' goals and the diary's refreshes.
  void SetDiaryGoal(int index, std::int32_t goal) {
    if (index >= 0 && index < static_cast<int>(m_DiaryGoals.size()))
      m_DiaryGoals[static_cast<std::size_t>(index)] = goal;
  }
  std::int32_t GetDiaryGoal(int index) const {
    return index >= 0 && index < static_cast<int>(m_DiaryGoals.size())
               ? m_DiaryGoals[static_cast<std::size_t>(index)]
               : 0;
  }
  std::uint32_t GetDiaryRefreshCount() const { return m_uDiaryRefreshes; }
  // The client-wide status flags (8: the diary's third counter reports).
  void SetClientStatusFlags(std::uint32_t flags) { m_uClientStatusFlags = flags; }

  // Writes "./config/pd.dat" (eight lines: where the player was); another
  // path may be set (empty: nothing is written).
  void WritePositionDump(std::int32_t fromMap, std::int32_t toMap, std::int32_t x, std::int32_t y);
  void SetPositionDumpPath(std::string path) { m_PositionDumpPath = std::move(path); }
  // The record kept from the login server and sent whole by message 410.
  void SetLoginCheckInfo(const std::array<std::uint8_t, 16>& info) { m_LoginCheckInfo = info; }
  bool GetServerCloseNotice() const { return m_bServerCloseNotice != 0; }
  // The hero's cell as the game server last gave it.
  std::int32_t GetHeroCellX() const { return m_iHeroCellX; }
  std::int32_t GetHeroCellY() const { return m_iHeroCellY; }
  // The hero's time gauge: the stamp and its fill in seconds (at most 600).
  std::uint32_t GetGaugeStamp() const { return m_dwGaugeStamp; }
  std::int32_t GetGaugeSeconds() const;
  std::uint32_t GetGameDateWord() const { return m_uGameDate; }
  // The hero's play time in seconds.
  std::int32_t GetPlayTime() const { return m_iPlayTime; }
  // The event scene last started (-1 none).
  std::int32_t GetStartedEventScene() const { return m_iStartedEventScene; }
  // The diary counters (23) of the hero's record.
  std::int16_t GetDiaryCounter(int index) const;
  // The address whose end-of-session notice names no address (empty: none).
  void SetNoticeAddress(std::u16string address) { m_NoticeAddress = std::move(address); }
  // The on-screen message list (the last 32 texts).
  void AddScreenMessage(const std::u16string& text);
  const std::deque<std::u16string>& GetScreenMessages() const { return m_ScreenMessages; }
  // The banner of villages that hold a field object of kind 70.
  bool GetObjectKindBanner() const { return m_bObjectKindBanner; }
  void SwitchObjectKindBanner(std::int32_t village);
  // The village notice's text (at most 255 characters).
  const std::u16string& GetVillageNoticeText() const { return m_VillageNoticeText; }

  // A chat line under a title in the chat window (dialog 4).
  virtual void AddChatLine(const char16_t* title, const char16_t* text, std::int32_t chatKind);
  // True when a process named "PlayVerimonde.exe" runs (compared without
  // regard to case).
  static bool IsPlayProgramRunning();

  // The shortest payload bound to a number (0 for an unbound one).
  std::size_t GetMsgPayloadSize(std::uint16_t number) const { return m_MsgTable.MinPayload(number); }

  // ---- Reserved characters ----
  // One character entry of messages 401 and 402, kept as it arrived.
  static constexpr std::size_t kReservedCharSize = 148;
  static constexpr std::size_t kReservedCharCapacity = 300;
  static constexpr std::uint32_t kReservedCharPaceMs = 100;
  using ReservedChar = std::array<std::uint8_t, kReservedCharSize>;
  // Appends a copy; 0 with the line "PushCharBufferFull" in
  // "Config\ErrorLog.txt" when 300 entries are held.
  int PushCharBuffer(const std::uint8_t* entry);
  // Mode 0: the first entry, once more than 100 ms of frame time passed
  // since the last mode-0 removal; 1: the first entry of the client's own
  // person id; 2: the first entry. 1 when one was taken.
  int PopCharBuffer(ReservedChar& out, std::int32_t mode);
  // Removes the first entry of a CharUnique (the last entry takes its place).
  bool RemoveCharBuffer(std::int32_t charUnique);
  void ClearCharBuffer() { m_uReservedCount = 0; }
  std::size_t GetCharBufferCount() const { return m_uReservedCount; }
  const ReservedChar& GetCharBufferEntry(std::size_t index) const { return m_ReservedChars[index]; }
  // Places buffered entries on the map; 0 before the world settings came
  // or when a character could not be created, 1 otherwise.
  int SetCharReservedChar(std::int32_t mode);
  // The client's own person id (the hero's CharUnique) and the flag set once
  // its person data arrived.
  std::int32_t GetPersonId() const { return m_iHeroPersonId; }
  void SetPersonInfoFlag(bool on) { m_bPersonInfo = on; }
  bool GetPersonInfoFlag() const { return m_bPersonInfo; }
  bool IsBackupWaiting() const { return m_bBackupWaiting; }
  // The pause of the main thread before the own entry loads its map.
  void SetCharLoginPauseMs(std::uint32_t ms) { m_dwCharLoginPauseMs = ms; }

  // ---- Return-code notices ----
  void ServerReturnNotice(const cltServerRtnVal* value, std::int8_t slot);
  // The hero's level the rate limit of codes 486 and 487 reads.
  std::int32_t GetHeroLevel() const;
  std::uint32_t GetLastLimitedNoticeTime() const { return m_dwLastLimitedNotice; }

  // ---- World settings ----
  struct WorldSettings {
    std::int16_t worldValue = 0;
    std::uint8_t worldByte = 0;
    std::array<std::int32_t, 7> values{};
    std::int32_t helperValue = 0;
    std::uint32_t serviceFlags = 0;
    std::int32_t mapValue = 0;
    std::int32_t secondValue = 0;
    bool received = false;
  };
  const WorldSettings& GetWorldSettings() const { return m_WorldSettings; }
  // The server's clock in the SYSTEMTIME layout (eight u16).
  const std::array<std::uint16_t, 8>& GetServerClock() const { return m_ServerClock; }
  // The service code chosen at login (0 none).
  void SetLoginServiceCode(std::int32_t code) { m_iLoginServiceCode = code; }
  struct EventValues {
    std::int16_t first = 0;
    std::int16_t second = 0;
    std::uint8_t on = 0;
  };
  const EventValues& GetEventValues() const { return m_EventValues; }
  bool IsWaitingForPersonData() const { return m_bWaitPersonData; }
  // Whether the game window is the active one (the quit message reads it).
  void SetWindowActive(bool active) { m_bWindowActive = active; }

  // ---- System information ----
  // The machine description of the system report; the process start-up
  // fills it from the system-information object.
  struct SystemReport {
    std::u16string os;
    std::u16string cpu;
    std::int32_t cpuMhz = 0;
    std::int32_t cpuCount = 0;
    std::int32_t totalMb = 0;
    std::int32_t availableMb = 0;
    std::u16string adapter;
    std::array<std::int32_t, 4> driver{};
  };
  using SystemReportSource = std::function<SystemReport()>;
  void SetSystemReportSource(SystemReportSource source) { m_SystemReportSource = std::move(source); }
  // The vertex and pixel shader profile names of the current device (empty
  // when it has none).
  using ShaderProfileSource = std::function<std::pair<std::string, std::string>()>;
  void SetShaderProfileSource(ShaderProfileSource source) { m_ShaderProfileSource = std::move(source); }
  static constexpr std::size_t kSystemReportSize = 800;
  static constexpr std::size_t kShaderReportSize = 768;
  static void WriteSystemReport(const SystemReport& report, std::uint8_t* out);

  // ---- Destinations, diary, bonus time ----
  static constexpr std::size_t kDestinationSlots = 30;
  static constexpr std::size_t kDestinationSize = 16;
  const std::array<std::uint8_t, kDestinationSize>& GetDestination(std::size_t slot) const {
    return m_Destinations[slot];
  }
  // The destination of the hero's automatic walk (map -1: none).
  struct AutoMoveTarget {
    std::int32_t map = -1;
    std::int32_t x = 0;
    std::int32_t y = 0;
  };
  const AutoMoveTarget& GetAutoMoveTarget() const { return m_AutoMoveTarget; }
  // The hero's map: the current map of the map manager (-1 without one).
  std::int32_t GetHeroMap() const;
  static constexpr std::size_t kDiaryEntrySize = 848;
  static constexpr std::size_t kDiaryCapacity = 20;
  std::int32_t GetDiaryCount() const { return m_iDiaryCount; }
  const std::uint8_t* GetDiaryEntry(std::size_t index) const { return m_Diary[index].data(); }
  std::int32_t GetItemGlobalValue() const { return m_iItemGlobalValue; }
  cltClientBonusTimeManager* GetBonusTimeManager() const { return m_pBonusTime.get(); }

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
  // The allocation of one member of the start-up; false leaves the member
  // null, as a failed allocation does.
  virtual bool AllocateMember(const char* label);
  // Releases the owned members in the client's order of release (login
  // procedure, notice lines, input, screen textures, dialogs, sounds,
  // panels, options, then the network worker); members already released
  // are skipped. The destructor runs it; after each release the member's
  // label goes to OnMemberReleased.
  void ReleaseMembers();
  virtual void OnMemberReleased(const char* label);
  void RunGameState(std::int32_t state);
  void WorldStep();
  void KeyInputProcess();
  // The ambient sound of the current map, every 200 frames while the
  // voice channel is silent.
  void AmbientSoundStep();
  bool SendWhisper(std::int32_t personId, std::int32_t charId, const std::u16string& name,
                   const char16_t* text);

  std::int32_t m_iServiceCode;
  std::uint32_t m_dwFrameTime = 0;
  std::uint32_t m_dwFrameDelta = 0;
  volatile std::int32_t m_iGameState = 0;
  std::int32_t m_iClientWidth = 0;
  std::int32_t m_iClientHeight = 0;

  std::unique_ptr<cltLoginProcedure> pclLoginMgr;
  std::unique_ptr<NScreenTextureDraw> pclScreenTexture;
  std::unique_ptr<cltMusic> pclMusic;
  std::unique_ptr<cltDUIManager> m_pDuiManager;
  std::unique_ptr<cltTextMotion> pclTextMotion;
  std::unique_ptr<NDInput> pclInput;
  std::unique_ptr<IPanelDialogHost> m_pPanelHost;
  std::unique_ptr<TPannelManager> pclTPannelManager;
  std::unique_ptr<cltClientConfig> pclConfig;
  std::string m_OptionsPath;
  cltLoginFrontEnd* m_pLoginFrontEnd = nullptr;
  std::unique_ptr<cltLoginHost> m_pLoginHost;
  std::unique_ptr<cltLoginFrontEnd> m_pOwnFrontEnd;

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
  std::uint8_t m_bGameSessionReady = 0;
  std::int32_t m_HeroCharUnique = 0;
  std::uint32_t m_LastGameMsgTime = 0;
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
  std::uint16_t m_uLastLoginPort = 0;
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
  std::int32_t m_GameVersion = 0;

  // Game login.
  std::u16string m_AdapterText;  // 24 characters at most
  std::uint8_t m_uLiteCheck = 0;
  std::int32_t m_iSetupCode = 0;
  bool m_bMinimapFlag = false;
  std::array<std::array<std::uint8_t, kCharListEntrySize>, kCharListEntries> m_CharList{};

  // Game states.
  std::uint8_t m_bInWorld = 0;
  std::uint8_t m_bLogoFlag = 1;
  std::uint8_t m_bQuarterFlag = 1;
  std::uint8_t m_uFadeDirection = 0;
  std::uint8_t m_bLogoPending = 1;
  std::uint32_t m_dwLogoTime = 0;
  float m_fLogoAlpha = 0.0f;
  std::uint32_t m_uLogoSteps = 0;
  std::uint32_t m_dwLastGameKeepAlive = 0;
  std::uint8_t m_bLogoutExpected = 0;
  std::int32_t m_iCountdown = 0;
  std::uint32_t m_dwCountdownTime = 0;
  bool m_bMinimised = false;

  // Services.
  ShortKeys m_ShortKeys{};
  std::string m_ShortKeyPath = kShortKeyFile;
  std::array<cltInputEvent, kInputEventCapacity> m_InputEvents{};
  std::size_t m_uInputEventCount = 0;
  std::int32_t m_iMouseX = 0;
  std::int32_t m_iMouseY = 0;
  std::int32_t m_iLastDragX = -1;
  std::int32_t m_iLastDragY = -1;
  std::int32_t m_iHeroPersonId = 0;
  std::int32_t m_iHeroCharId = 0;
  std::u16string m_HeroName;
  std::int32_t m_iHeroGmGrade = 0;
  std::int32_t m_iLastVoiceGroup = 0;
  std::uint8_t m_bScreenshot = 0;
  std::u16string m_ScreenshotName;  // 260 characters at most
  ScreenshotSaver m_ScreenshotSaver;

  // Battle.
  HeroState m_Hero;
  std::int32_t m_iLastMyTurnCount = 0;

  // Drawing passes.
  std::uint32_t m_uLastDraw1Frame = 0;
  std::uint32_t m_dwPanelTime = 0;
  std::array<PostEffect, 3> m_PostEffects{};
  std::uint32_t m_uRequestedPostProcess = 0;
  std::array<std::uint32_t, 4> m_PassCounts{};

  // Input.
  cltInputEvent m_LastEvent;
  bool m_bEventCame = false;
  std::int32_t m_iLastMoveBits = 0;
  std::uint32_t m_uMoveCount = 0;
  std::int32_t m_iLastTurn = 0;
  std::uint32_t m_uCameraWorkFlags = 0;
  std::array<std::uint8_t, 3> m_HeldMove{};
  std::int32_t m_iInputState = 0;
  std::int32_t m_iHoveredItem = 0;
  std::uint32_t m_dwHoveredItemTime = 0;
  bool m_bHoveredItem = false;
  std::int32_t m_iHoveredCharKind = 0;
  std::uint32_t m_dwHoveredCharTime = 0;
  bool m_bHoveredChar = false;
  InfoEntry m_LastInfoEntry;

  // Message handling.
  std::array<ReservedChar, kReservedCharCapacity> m_ReservedChars{};
  std::size_t m_uReservedCount = 0;
  std::uint32_t m_dwLastReservedPop = 0;
  bool m_bPersonInfo = false;
  bool m_bBackupWaiting = false;
  bool m_bOwnEntry = false;
  std::uint32_t m_dwCharLoginPauseMs = 1000;
  std::unique_ptr<cltCharCommon> m_pHeroChar;
  std::unique_ptr<cltPersonInfo> m_pHeroBackup;
  std::uint32_t m_dwHeroStamp = 0;
  std::uint32_t m_dwLastLimitedNotice = 0;
  WorldSettings m_WorldSettings;
  std::array<std::uint16_t, 8> m_ServerClock{};
  std::int32_t m_iLoginServiceCode = 0;
  EventValues m_EventValues;
  bool m_bWaitPersonData = false;
  bool m_bWindowActive = true;
  SystemReportSource m_SystemReportSource;
  ShaderProfileSource m_ShaderProfileSource;
  std::array<std::array<std::uint8_t, kDestinationSize>, kDestinationSlots> m_Destinations{};
  std::array<std::array<std::uint8_t, kDiaryEntrySize>, kDiaryCapacity> m_Diary{};
  std::int32_t m_iDiaryCount = 0;
  AutoMoveTarget m_AutoMoveTarget;
  std::int32_t m_iItemGlobalValue = 0;
  std::unique_ptr<cltClientBonusTimeManager> m_pBonusTime;
  // The greeting and the session's end.
  std::int32_t m_bServerCloseNotice = 0;
  std::array<std::uint8_t, 16> m_LoginCheckInfo{};
  // World entry and the player's records.
  std::string m_PositionDumpPath = "./config/pd.dat";
  std::int32_t m_iHeroCellX = 0;
  std::int32_t m_iHeroCellY = 0;
  std::uint32_t m_dwGaugeStamp = 0;
  std::uint32_t m_uGameDate = 0;
  std::uint32_t m_dwGameDateStamp = 0;
  std::int32_t m_iPlayTime = 0;
  std::array<std::int16_t, 23> m_DiaryCounters{};
  std::u16string m_NoticeAddress;
  std::deque<std::u16string> m_ScreenMessages;
  bool m_bObjectKindBanner = false;
  std::u16string m_VillageNoticeText;
  std::vector<MonsterInstruct> m_MonsterInstructs;
  std::array<std::uint8_t, 36> m_HeroStatusBlock{};
  std::array<std::uint8_t, 560> m_CommunityBlock{};
  std::int32_t m_iStartedEventScene = -1;
  std::vector<LootBalloon> m_LootBalloons;
  std::vector<std::pair<std::int32_t, std::int32_t>> m_ReplacedBattleChars;
  std::vector<std::int32_t> m_CraftLevelChecks;
  std::array<std::uint8_t, 480> m_MentorBlock{};
  std::uint32_t m_uDiaryRefreshes = 0;
  std::uint32_t m_uClientStatusFlags = 0;
  std::array<std::int32_t, 23> m_DiaryGoals{};
  std::uint32_t m_dwSwimStart = 0;
  std::map<int, std::u16string> m_EmotionNames;
};
