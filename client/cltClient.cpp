#include "client/cltClient.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "client/ProcessGlobals.h"
#include "client/handlers/cltHandlerWindow.h"
#include "client/login/LoginResults.h"
#include "client/login/cltDUILoginFrontEnd.h"
#include "client/login/cltLoginFrontEnd.h"
#include "client/login/cltLoginHost.h"
#include "client/login/cltLoginProcedure.h"
#include "client/net/HostNetworkInfo.h"
#include "client/net/cltMsgReader.h"
#include "client/panel/IPanelDialogHost.h"
#include "client/panel/TPannelManager.h"
#include "game/battle/cltBattleManagerClient.h"
#include "game/char/cltCharCommon.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltOrderManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/map/cltMapManager.h"
#include "n3d/process/NProcessDistributor.h"
#include "n3d/process/NProcessUpdater.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/ITZSocketApi.h"
#include "net/NApplicationDirectory.h"
#include "net/ReadServerIPTable.h"
#include "net/cltMsg.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/LittleEndian.h"
#include "platform/Sync.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "presentation/NDInput.h"
#include "presentation/NScreenTextureDraw.h"
#include "presentation/cltClientBonusTimeManager.h"
#include "presentation/cltClientConfig.h"
#include "presentation/cltMusic.h"
#include "presentation/cltTextMotion.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"
#include "support/cltLogWriter.h"
#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltDUIManager.h"
#include "ui/manager/cltDialogClassRegistry.h"
#include "ui/services/cltCursor.h"
#include "ui/toolkit/CDUIDialog.h"

namespace {

constexpr std::int32_t kClientRunMode = 2;
constexpr int kChatDialogId = 4;
constexpr std::uint16_t kSocketVersion = 0x0202;

// Payload layout of the login result (message 1000).
constexpr std::size_t kResultSize = 976;
constexpr std::size_t kResultAccount = 4;
constexpr std::size_t kResultGrade = 12;
constexpr std::size_t kResultBlockKind = 14;
constexpr std::size_t kResultBlockTime = 18;  // five i32: year, month, day, hour, minute
constexpr std::size_t kResultBlockReason = 38;
constexpr std::size_t kResultBlockReasonChars = (479 - 38) / 2;
constexpr std::size_t kResultHint = 479;
constexpr std::size_t kResultHintChars = (735 - 479) / 2;
constexpr std::size_t kResultWebName = 735;
constexpr std::size_t kResultWebNameChars = 64;
constexpr std::size_t kResultWebText = 863;
constexpr std::size_t kResultWebTextChars = 40;
constexpr std::size_t kResultLoginKey = 943;
constexpr std::size_t kLoginKeyChars = 10;
constexpr std::size_t kResultLoginKind = 975;

// World status update (message 1007): 20 entries of a name and a status.
constexpr std::size_t kWorldStatusEntries = 20;
constexpr std::size_t kWorldStatusEntrySize = 65;
constexpr std::size_t kWorldStatusNameChars = 32;

constexpr std::size_t kAdapterChars = 24;

std::u16string Text(const char16_t* text) {
  return text != nullptr ? std::u16string(text) : std::u16string();
}

// One UTF-16 character folded for a comparison without regard to case
// (Basic Latin and Latin-1 letters).
char16_t FoldCase(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char16_t>(c + 32);
  return c;
}

bool EqualNoCase(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// The conversion letter of the only printf conversion in a template, or 0
// when it has none or more than one ("%%" is no conversion).
char16_t OnlyConversion(const char16_t* templ) {
  char16_t found = 0;
  int count = 0;
  for (const char16_t* p = templ; *p != u'\0'; ++p) {
    if (*p != u'%') continue;
    ++p;
    if (*p == u'%') continue;
    while (*p == u'-' || *p == u'+' || *p == u' ' || *p == u'#' || *p == u'0') ++p;
    while (*p >= u'0' && *p <= u'9') ++p;
    if (*p == u'.') {
      ++p;
      while (*p >= u'0' && *p <= u'9') ++p;
    }
    if (*p == u'\0') return 0;
    found = *p;
    ++count;
  }
  return count == 1 ? found : 0;
}

// A text template of the tables filled with one integer or one text. The
// tables are data: a template whose conversions do not match the value is
// taken as it stands rather than read with the wrong argument.
std::u16string FormatWithInt(const char16_t* templ, std::int32_t value, std::size_t capacity) {
  std::u16string out(capacity, u'\0');
  const char16_t conversion = OnlyConversion(templ);
  if (conversion == u'd' || conversion == u'i') {
    WFormat(out.data(), capacity, templ, value);
  } else {
    WFormat(out.data(), capacity, u"%s", templ);
  }
  out.resize(std::char_traits<char16_t>::length(out.c_str()));
  return out;
}

std::u16string FormatWithText(const char16_t* templ, const char16_t* value, std::size_t capacity) {
  std::u16string out(capacity, u'\0');
  if (OnlyConversion(templ) == u's') {
    WFormat(out.data(), capacity, templ, value);
  } else {
    WFormat(out.data(), capacity, u"%s", templ);
  }
  out.resize(std::char_traits<char16_t>::length(out.c_str()));
  return out;
}

// A text into a fixed field of `chars` UTF-16 characters (zero-filled; a
// text that fills the field has no terminator, as the server reads it).
void PutText(std::uint8_t* p, const std::u16string& text, std::size_t chars) {
  const std::size_t n = std::min(text.size(), chars);
  for (std::size_t i = 0; i < n; ++i) platform::le::WriteU16(p + 2 * i, static_cast<std::uint16_t>(text[i]));
}

// The panel manager's view of the client's windows.
class ClientPanelHost : public IPanelDialogHost {
 public:
  explicit ClientPanelHost(cltClient& client) : client_(client) {}
  CDUIDialog* GetDialog(int dialogId) override { return client_.GetDialog(dialogId); }
  CDUIDialog* FindDialog(int dialogId) override {
    return client_.GetDuiManager() != nullptr ? client_.GetDuiManager()->GetDialogById(dialogId) : nullptr;
  }
  void CreateDialog(int dialogId, int subIndex) override { client_.CreateDialog(dialogId, subIndex); }

 private:
  cltClient& client_;
};

// What the login procedure needs of the client.
class ClientLoginHost : public cltLoginHost {
 public:
  explicit ClientLoginHost(cltClient& client) : client_(client) {}
  int SendLoginMsg(const cltMsg& message) override { return client_.SendLoginMsg(message); }
  bool IsLoginReady() override { return client_.IsLoginReady(); }
  void CloseLoginConnection() override { client_.CloseLoginConnection(); }
  std::u16string LoginAdapterText() override {
    ITZSession* session = client_.GetLoginSession();
    return session != nullptr ? GetAdapterAddressText(session->LocalAddressText()) : std::u16string();
  }
  std::int32_t GameVersion() override { return client_.GetGameVersion(); }
  std::uint32_t FrameTime() override { return client_.GetFrameTime(); }
  std::uint32_t TickCount() override { return platform::TimeGetTime(); }
  bool GetReloginMark(std::uint32_t& tick) override {
    tick = client_.GetReloginGuardTick();
    return client_.GetReloginGuard() != 0;
  }
  void SetReloginMark(std::uint32_t tick) override { client_.SetReloginGuard(1, tick); }
  bool IsWebLaunch() override { return g_bWebLaunch != 0; }
  std::u16string LaunchText() override {
    return g_pwszLaunchParam != nullptr ? std::u16string(g_pwszLaunchParam) : std::u16string();
  }
  void Pause(std::uint32_t ms) override {
    if (client_.GetResetPauseMs() != 0) platform::SleepMs(ms);
  }
  void RequestLeaveServer(std::int32_t mode) override { client_.ReturnToLogin(mode); }
  void SetFrontEndStep(std::int32_t step) override { client_.SetGameState(step); }
  cltLoginFrontEnd* FrontEnd() override { return client_.GetLoginFrontEnd(); }

 private:
  cltClient& client_;
};

}  // namespace

namespace {

// The renderer start of the process (main thread only).
cltClient::RendererStart& RendererStartHook() {
  static cltClient::RendererStart start;
  return start;
}

}  // namespace

cltClient::cltClient(const char16_t* className, platform::WindowHandle window, void* instance,
                     std::int32_t runMode, std::int32_t serviceCode)
    : cltCommonLogic(className, window, instance, runMode, serviceCode),
      m_iServiceCode(serviceCode),
      m_pSendBuffer(new std::uint8_t[kSendBufferSize]) {
  // Short keys: entry 0 is -1, keys 1..9 hold slots 0..8 until the file says otherwise.
  m_ShortKeys[0] = -1;
  for (std::size_t k = 1; k < kShortKeyCount; ++k) m_ShortKeys[k] = static_cast<std::int32_t>(k - 1);
  LoadShortKeys(m_ShortKeyPath);
  m_pBonusTime = std::make_unique<cltClientBonusTimeManager>();
  RegisterClientMsgMap();
}

cltClient::~cltClient() {
  // The hero object belongs to the client; the character manager forgets it.
  if (m_pHeroChar && pclCM != nullptr) pclCM->LinkChar(cltCharManager::kHeroID, nullptr);
  ReleaseMembers();
}

void cltClient::ReleaseMembers() {
  // The sessions belong to the pool: only the pointers go.
  m_pGameSession = nullptr;
  m_pLoginSession = nullptr;
  // The login windows work on the login procedure and the dialog manager,
  // so they go before both.
  m_pLoginFrontEnd = nullptr;
  if (m_pOwnFrontEnd) m_pOwnFrontEnd.reset();
  const auto release = [this](auto& member, const char* label) {
    if (!member) return;
    member.reset();
    OnMemberReleased(label);
  };
  release(pclLoginMgr, "pclLoginMgr");
  release(pclTextMotion, "pclTextMotion");
  release(pclInput, "pclInput");
  release(pclScreenTexture, "pclScreenTexture");
  release(m_pDuiManager, "m_pDuiManager");
  release(pclMusic, "pclMusic");
  release(pclTPannelManager, "pclTPannelManager");
  m_pPanelHost.reset();
  release(pclConfig, "pclConfig");
  // The input events are cleared; the worker stops before the sessions it
  // serves go away with the pool.
  m_uInputEventCount = 0;
  release(m_pNetWorker, "m_pNetWorker");
}

void cltClient::OnMemberReleased(const char*) {}

bool cltClient::Init() {
  // Options: the resolution the adapter offers, the login-server row.
  if (AllocateMember("pclConfig")) pclConfig = std::make_unique<cltClientConfig>();
  if (pclConfig) {
    pclConfig->Load(m_OptionsPath.empty() ? cltClientConfig::kDefaultPath : m_OptionsPath);
    pclConfig->CheckResolution([](std::int32_t w, std::int32_t h) { return w > 0 && h > 0; });
    m_iFrontServerRow = pclConfig->GetFrontServer();
  }
  // The screen size is the main window's client area.
  int width = 0;
  int height = 0;
  platform::ClientSize(m_hWnd, width, height);
  if (width <= 0 || height <= 0) {
    ShowMessage(u"ashfd", u"Create : %d, %d", width, height);
    g_dwQuitRequestTime = 1;
    return false;
  }
  m_iClientWidth = width;
  m_iClientHeight = height;

  // The renderer and the worlds; a failed start has told the player why.
  if (RendererStart& start = RendererStartHook(); start && !start(m_hWnd)) {
    g_dwQuitRequestTime = 1;
    return false;
  }

  // The screen textures, with the logo pictures; the game state starts at
  // the logo.
  SetGameState(kGameStateLogo);
  if (AllocateMember("pclScreenTexture")) pclScreenTexture = std::make_unique<NScreenTextureDraw>();
  Checkpoint("pclScreenTexture");
  if (pclScreenTexture) {
    static const char* const kLogoPictures[] = {"Logo/Background.tga", "Logo/Logo.tga",
                                                "Logo/Quarter1.tga",   "Logo/Quarter2.tga",
                                                "Logo/Quarter3.tga",   "Logo/Quarter4.tga"};
    for (int i = 0; i < 6; ++i) pclScreenTexture->LoadTexture(23 + i, kLogoPictures[i]);
  }

  // The login procedure holds the login state that the network steps
  // read, so it exists before the network starts.
  if (AllocateMember("pclLoginMgr")) pclLoginMgr = std::make_unique<cltLoginProcedure>();
  // The common start-up creates the game-data managers in their fixed order
  // and, at its place in that order, the network objects (InitNetwork).
  if (!CreateManagers()) {
    g_dwQuitRequestTime = 1;
    return false;
  }
  // Orders from the server go to the characters of the character manager.
  if (pclOrderManager != nullptr) pclOrderManager->SetCharManager(pclCM);
  if (AllocateMember("pclMusic")) pclMusic = std::make_unique<cltMusic>();
  Checkpoint("pclMusic");
  StartNetwork();
  if (AllocateMember("m_pDuiManager")) m_pDuiManager = std::make_unique<cltDUIManager>();
  // The game windows the message handlers reach, made by dialog id.
  if (m_pDuiManager) {
    // Windows whose class is registered are made by the registry.
    m_pDuiManager->SetDialogFactory([](int dialogId, int) -> CDUIDialog* {
      const DialogIdEntry* entry = FindDialogIdEntry(dialogId);
      if (entry != nullptr && cltDialogClassRegistry::Find(entry->m_nClassId) != nullptr) {
        return cltDialogClassRegistry::Make(*entry);
      }
      return cltHandlerWindow::Make(dialogId);
    });
  }
  Checkpoint("m_pDuiManager");
  Checkpoint("CreateBaseInterface");
  SetBaseDialogFlags();
  Checkpoint("pclLoginMgr");
  if (AllocateMember("pclTextMotion")) pclTextMotion = std::make_unique<cltTextMotion>();
  Checkpoint("pclTextMotion");
  if (AllocateMember("pclInput")) pclInput = std::make_unique<NDInput>();
  Checkpoint("pclInput");
  m_pPanelHost = std::make_unique<ClientPanelHost>(*this);
  if (AllocateMember("pclTPannelManager"))
    pclTPannelManager = std::make_unique<TPannelManager>(m_pPanelHost.get());
  Checkpoint("pclTPannelManager");

  // These four are used without a test once the start succeeded.
  if (!pclMusic || !pclLoginMgr || !m_pDuiManager || !pclScreenTexture) {
    g_dwQuitRequestTime = 1;
    return false;
  }
  pclLoginMgr->SetLeaveHook([this](std::int32_t mode) { ReturnToLogin(mode); });
  m_pLoginHost = std::make_unique<ClientLoginHost>(*this);
  pclLoginMgr->SetHost(m_pLoginHost.get());
  m_pOwnFrontEnd = std::make_unique<cltDUILoginFrontEnd>(*m_pDuiManager, *pclLoginMgr, pclTextMotion.get(),
                                                         pclMusic.get());
  if (m_pLoginFrontEnd == nullptr) m_pLoginFrontEnd = m_pOwnFrontEnd.get();

  // What the login and the game login hand on from the common start-up.
  SetGameVersion(GetDataVersion());
  SetLiteCheck(m_bLite != 0 ? 1 : 0);
  SetSetupCode(GetSetupNameIndex());

  platform::ShowAppWindow(m_hWnd, platform::sw::Show);
  m_iLastDragX = -1;
  m_iLastDragY = -1;
  return true;
}

bool cltClient::AllocateMember(const char* /*label*/) { return true; }

void cltClient::SetRendererStart(RendererStart start) { RendererStartHook() = std::move(start); }

void cltClient::SetLoginFrontEnd(cltLoginFrontEnd* frontEnd) {
  m_pLoginFrontEnd = frontEnd != nullptr ? frontEnd : m_pOwnFrontEnd.get();
}

void cltClient::SetBaseDialogFlags() {
  if (!m_pDuiManager) return;
  static const int kIds[] = {2,   3,   4,   6,   7,   13,  26,  31,  33,  34,  35,  103, 104, 105,
                             106, 107, 108, 109, 110, 111, 112, 140, 275, 281, 317, 319, 408};
  for (int id : kIds)
    m_pDuiManager->AddFlags(id, cltDUIManager::kCreateOnDemand | cltDUIManager::kHideOnClose);
}

namespace {

// The client's two updaters of the main list; each calls the client
// through the process-wide pointer.
class PreGameLogicUpdater : public NProcessUpdater {
 public:
  PreGameLogicUpdater() : NProcessUpdater("UpdatePreGameLogic") {}
  void Execute(float /*time*/) override {
    if (pclClient != nullptr) pclClient->UpdatePreGameLogic();
  }
};

class GameLogicUpdater : public NProcessUpdater {
 public:
  GameLogicUpdater() : NProcessUpdater("UpdateGameLogic") {}
  void Execute(float /*time*/) override {
    if (pclClient != nullptr) pclClient->UpdateGameLogic();
  }
};

}  // namespace

void cltClient::RegisterUpdaters() {
  NProcessDistributor* distributor = NProcessDistributor::Get();
  if (distributor == nullptr) return;
  distributor->AddUpdater(new PreGameLogicUpdater());
  distributor->AddUpdater(new GameLogicUpdater());
}

void cltClient::RegisterAfterRenderUpdater() {
  // The after-render list holds no world updaters.
}

// ---------------------------------------------------------------------------
// Network

void cltClient::InitNetwork() {
  std::uint16_t version = 0;
  const int error = ITZSocketApi::Startup(version);
  if (error != 0) {
    ShowMessage(u"void cltClient::InitNetwork()", u"f8j3:%d", error);
    return;
  }
  if (version != kSocketVersion) {
    ITZSocketApi::Cleanup();
    return;
  }
  m_bNetworkCreated = m_SessionPool.Create(&m_SessionTable, kSessionCount, kRingSize, kRingSize,
                                           ITZRecvRing::kLengthLittleEndian);
}

bool cltClient::StartNetwork() {
  m_pGameSession = m_SessionTable.GetSession(kGameSessionIndex);
  m_pLoginSession = m_SessionTable.GetSession(kLoginSessionIndex);
  if (!m_bNetworkCreated) return false;
  m_pNetWorker = std::make_unique<ITZNetOverlapped>();
  return m_pNetWorker->StartThread(&m_SessionTable);
}

void cltClient::NetworkOperation() { NetworkPump(); }

void cltClient::NetworkPump() {
  // Nothing to serve before the character manager, the login procedure
  // and the sessions exist.
  if (pclCM == nullptr || !pclLoginMgr || !m_bNetworkCreated) return;
  m_SessionTable.DeliverEvents();
  const std::int32_t loginState = GetLoginState();
  if (loginState <= 9 && (pclLoginMgr->GetQueueFlag() || loginState <= 7)) LoginConnect();
  if (GetLoginState() >= cltLoginProcedure::kWorldChosen) GameConnect();
}

bool cltClient::GameConnect() {
  if (m_pGameSession == nullptr || !pclLoginMgr) return true;
  if (m_pGameSession->GetState() == ITZSession::kIdle && GetLoginState() == cltLoginProcedure::kWorldChosen) {
    // The chosen world's address in the system code page, in 20 bytes.
    std::string host = platform::Utf16ToAnsi(pclLoginMgr->GetSelectedWorldAddress());
    if (host.size() > 19) host.resize(19);
    ITZSession* session =
        m_SessionTable.Connect(kGameSessionIndex, host.c_str(), pclLoginMgr->GetSelectedWorldPort());
    if (session != nullptr && session == m_pGameSession) {
      session->StoreLocalAddress();
      pclLoginMgr->SetLoginState(cltLoginProcedure::kGameConnected);
      m_bGameSessionReady = 0;
    }
  }
  if (m_pGameSession->GetState() == ITZSession::kEstablished) {
    ITZRecvRing* ring = m_pGameSession->RecvRing();
    // Messages that arrive while these are handled wait for the next frame.
    const std::int32_t count = ring->Count();
    for (std::int32_t i = 0; i < count; ++i) {
      const std::uint8_t* message = ring->Peek();
      if (message == nullptr) break;
      DoMsg(message, 1);
      ring->Pop();
    }
  }
  return true;
}

int cltClient::SendMsg(const cltMsg& message) {
  if (m_bGameSessionReady == 0 || m_pGameSession == nullptr) return 0;
  const std::size_t length =
      m_pGameSession->Scrambler()->Encode(message, m_pSendBuffer.get(), kSendBufferSize);
  if (length == 0) return 0;
  return m_pGameSession->SendRing()->Push(m_pSendBuffer.get(), length) == 1 ? 1 : 0;
}

int cltClient::SendLoginMsg(const cltMsg& message) {
  if (m_bLoginReady == 0 || m_pLoginSession == nullptr) return 0;
  const std::size_t length =
      m_pLoginSession->Scrambler()->Encode(message, m_pSendBuffer.get(), kSendBufferSize);
  if (length == 0) return 0;
  return m_pLoginSession->SendRing()->Push(m_pSendBuffer.get(), length) == 1 ? 1 : 0;
}

std::int32_t cltClient::GetGameSessionState() const {
  return m_pGameSession != nullptr ? m_pGameSession->GetState() : ITZSession::kIdle;
}

bool cltClient::IsGameServerId(std::int32_t unique) const {
  return m_HeroCharUnique != 0 && m_HeroCharUnique == unique;
}

// ---------------------------------------------------------------------------
// Login server

std::int32_t cltClient::GetLoginState() const {
  return pclLoginMgr ? pclLoginMgr->GetLoginState() : cltLoginProcedure::kIdle;
}

void cltClient::SetLoginPortRange(std::uint16_t base, std::uint16_t span) {
  m_uLoginPortBase = base;
  m_uLoginPortSpan = span != 0 ? span : 1;
}

bool cltClient::LoginConnect() {
  const std::uint32_t now = m_dwFrameTime;
  if (!m_bAddressCycleStarted) {
    m_bAddressCycleStarted = true;
    m_dwAddressCycleStart = now;
  }
  if (m_pLoginSession == nullptr || !pclLoginMgr) return true;

  if (m_pLoginSession->GetState() == ITZSession::kIdle) {
    const std::int32_t loginState = GetLoginState();
    // The connection was lost or refused: the player starts again.
    if (loginState > cltLoginProcedure::kConnectWanted && loginState < cltLoginProcedure::kGameConnected) {
      pclLoginMgr->SetLoginState(cltLoginProcedure::kIdle);
    }
    if (loginState == cltLoginProcedure::kConnectWanted && now - m_dwLastConnectTry > kLoginRetryMs) {
      TryLoginConnect(now);
    }
  }

  if (m_pLoginSession->GetState() == ITZSession::kEstablished) {
    // One login message per frame.
    ITZRecvRing* ring = m_pLoginSession->RecvRing();
    if (const std::uint8_t* message = ring->Peek()) {
      DoFrontMsg(message);
      ring->Pop();
    }

    if (GetLoginState() >= cltLoginProcedure::kGameConnected) {
      if (!pclLoginMgr->GetQueueFlag()) {
        CloseLoginSession();
      } else if (!pclLoginMgr->GetQueueReportFlag()) {
        if (m_pLoginFrontEnd != nullptr && m_pLoginFrontEnd->HasWorldList()) {
          std::uint8_t world[2];
          platform::le::WriteU16(world, static_cast<std::uint16_t>(m_pLoginFrontEnd->ChosenWorldNumber()));
          SendLoginMsg(cltMsg(kMsgLoginQueueWorld, 2, world));
          pclLoginMgr->SetQueueReportFlag(true);
        } else {
          pclLoginMgr->SetQueueFlag(false);
          CloseLoginSession();
        }
      }
    }

    if (GetLoginState() >= cltLoginProcedure::kNoticeReceived) {
      const std::uint32_t since = now - m_dwLastLoginKeepAlive;
      const std::uint32_t distance = since > 0x80000000u ? 0u - since : since;
      if (m_dwLastLoginKeepAlive == 0 || distance >= kLoginKeepAliveMs) {
        m_dwLastLoginKeepAlive = now;
        SendLoginMsg(cltMsg(kMsgLoginKeepAliveFirst, 0, nullptr));
        SendLoginMsg(cltMsg(kMsgLoginKeepAliveSecond, 0, nullptr));
      }
    }
  }
  return true;
}

void cltClient::TryLoginConnect(std::uint32_t now) {
  m_dwLastConnectTry = now;
  char primary[kServerAddressSize] = {};
  char alternative[kServerAddressSize] = {};
  if (ReadServerIPTable(primary, alternative, m_iFrontServerRow, m_ServerIPTablePath) == 0) {
    SetLoginStatus(Text(GetNotifyText(187)));
    return;
  }
  // Each cycle tries the primary address for 10 seconds, then the
  // alternative one for 10 seconds.
  const std::uint32_t elapsed = now - m_dwAddressCycleStart;
  const char* host = primary;
  if (elapsed >= kPrimaryAddressMs && alternative[0] != '\0') host = alternative;
  if (elapsed > kAddressCycleMs) m_dwAddressCycleStart = now;

  const std::int32_t port = m_uLoginPortBase + std::rand() % m_uLoginPortSpan;
  m_uLastLoginPort = static_cast<std::uint16_t>(port);
  ITZSession* session = m_SessionTable.Connect(kLoginSessionIndex, host, port);
  if (session != nullptr && session == m_pLoginSession) {
    SetLoginStatus(Text(GetNotifyText(185)));
    session->StoreLocalAddress();
    pclLoginMgr->SetLoginState(cltLoginProcedure::kLoginConnected);
    m_bLoginReady = 0;
  } else {
    SetLoginStatus(Text(GetNotifyText(186)));
  }
}

void cltClient::SetLoginStatus(const std::u16string& text) {
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->SetLoginStatus(text);
}

void cltClient::MinimiseAndQuitWhenLaunched() {
  if (g_bWebLaunch == 0) return;
  platform::ShowAppWindow(m_hWnd, platform::sw::Minimize);
  // A frame time of 0 would read as "no quit requested".
  g_dwQuitRequestTime = m_dwFrameTime != 0 ? m_dwFrameTime : 1;
}

void cltClient::CloseLoginConnection() { CloseLoginSession(); }

void cltClient::CloseLoginSession() {
  if (m_pLoginSession != nullptr) m_SessionTable.CloseSession(m_pLoginSession);
}

void cltClient::CloseGameSession() {
  if (m_pGameSession != nullptr) m_SessionTable.CloseSession(m_pGameSession);
}

void cltClient::DoFrontMsg(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.HasHeader() || !pclLoginMgr) return;
  cltLoginFrontEnd* const front = m_pLoginFrontEnd;
  const std::int32_t loginState = GetLoginState();

  switch (reader.Number()) {
    case kMsgLoginResult:
      HandleLoginResult(reader);
      break;

    case kMsgLoginNotice: {
      std::u16string text;
      reader.ReadText(0, reader.PayloadSize() / 2, text);
      if (front != nullptr) front->ShowServerNotice(text);
      if (loginState < cltLoginProcedure::kNoticeReceived) {
        pclLoginMgr->SetLoginState(cltLoginProcedure::kNoticeReceived);
      }
      break;
    }

    case kMsgLoginWorldList:
      // A list whose count does not match its length is dropped.
      if (pclLoginMgr->StoreWorldList(reader.Payload(), reader.PayloadSize())) {
        pclLoginMgr->SetLoginState(cltLoginProcedure::kWorldListReceived);
      }
      break;

    case kMsgLoginBusy:
      SetLoginStatus(Text(GetNotifyText(184)));
      break;

    case kMsgLoginWorldStatus: {
      if (!reader.Has(0, kWorldStatusEntries * kWorldStatusEntrySize)) break;
      if (front == nullptr || !front->HasWorldList()) break;
      for (std::size_t e = 0; e < kWorldStatusEntries; ++e) {
        std::u16string name;
        std::uint8_t status = 0;
        reader.ReadText(e * kWorldStatusEntrySize, kWorldStatusNameChars, name);
        reader.ReadU8(e * kWorldStatusEntrySize + 2 * kWorldStatusNameChars, status);
        const std::size_t rows = front->WorldRowCount();
        for (std::size_t row = 0; row < rows; ++row) {
          if (EqualNoCase(front->WorldRowName(row), name)) {
            front->SetWorldRowStatus(row, status);
          } else if (front->WorldRowStatus(row) == -1) {
            front->SetWorldRowStatus(row, 0);
          }
        }
      }
      front->MarkWorldListChanged();
      break;
    }

    case kMsgLoginQueue: {
      if (loginState != cltLoginProcedure::kWorldListReceived) break;
      std::int32_t result = 0;
      std::uint8_t first = 0;
      std::uint8_t second = 0;
      if (!reader.ReadI32(0, result) || !reader.ReadU8(4, first) || !reader.ReadU8(5, second)) break;
      m_QueueRecord = QueueRecord{1, first, second, m_dwFrameTime};
      if (result == login_result::kQueueEnterNow && second != 0) {
        if (front != nullptr) front->EnterChosenWorldNow();
      } else if (result == login_result::kQueueNotice) {
        if (front != nullptr) {
          front->ShowNotifyMsg(Text(GetInterfaceText(2710)), Text(GetInterfaceText(2996)));
        }
      } else {
        if (front != nullptr) front->ShowQueuePosition(result, m_dwFrameTime);
        pclLoginMgr->SetQueueFlag(true);
      }
      break;
    }

    case kMsgLoginQueueUpdate: {
      if (loginState != cltLoginProcedure::kWorldListReceived) break;
      std::int32_t value = 0;
      std::uint8_t first = 0;
      std::uint8_t second = 0;
      if (!reader.ReadI32(0, value) || !reader.ReadU8(4, first) || !reader.ReadU8(5, second)) break;
      m_QueueRecord = QueueRecord{1, first, second, m_dwFrameTime};
      if (front == nullptr) break;
      if (second != 0) {
        front->EnterChosenWorldNow();
      } else {
        front->ShowQueuePosition(value, m_dwFrameTime);
      }
      break;
    }

    case kMsgLoginQueueEnd:
      if (loginState < cltLoginProcedure::kWorldListReceived) break;
      if (front != nullptr) front->CloseQueueWindow();
      pclLoginMgr->SetQueueFlag(false);
      CloseLoginSession();
      break;

    case kMsgLoginWorldStates:
      if (loginState != cltLoginProcedure::kWorldListReceived) break;
      pclLoginMgr->UpdateWorldStates(reader.Payload(), reader.PayloadSize());
      break;

    case kMsgSecondPassRegist: {
      std::int32_t result = 0;
      if (!reader.ReadI32(0, result)) break;
      if (result == login_result::kSecondPassRefused || result == login_result::kSecondPassRefusedQuit) {
        if (front != nullptr) {
          front->ShowNotifyMsg(Text(GetMessageBoxText(333)), Text(GetMessageBoxText(334)));
        }
        if (result == login_result::kSecondPassRefusedQuit) {
          g_dwQuitRequestTime = m_dwFrameTime != 0 ? m_dwFrameTime : 1;
        }
      } else if (result == login_result::kSecondPassRegistered) {
        if (!reader.Has(4, 2 * kLoginKeyChars)) break;
        reader.ReadText(4, kLoginKeyChars, m_LoginKey);
        LeaveLoginForWorldList();
      }
      break;
    }

    case kMsgSecondPassConfirm: {
      std::int32_t result = 0;
      if (!reader.ReadI32(40, result)) break;
      const std::u16string title = Text(GetMessageBoxText(335));
      int textKey = 0;
      if (result == login_result::kSecondPassWrong) textKey = 337;
      if (result == login_result::kSecondPassWrongAgain) textKey = 338;
      if (result == login_result::kSecondPassLocked) textKey = 339;
      if (textKey != 0) {
        if (front != nullptr) front->ShowNotifyMsg(title, Text(GetMessageBoxText(textKey)));
      } else if (result == login_result::kSecondPassConfirmed) {
        if (!reader.Has(44, 2 * kLoginKeyChars)) break;
        reader.ReadText(44, kLoginKeyChars, m_LoginKey);
        LeaveLoginForWorldList();
      }
      break;
    }

    case kMsgAccountAnswer: {
      std::int32_t result = 0;
      if (!reader.ReadI32(0, result)) break;
      if (result == login_result::kAccountAccepted) {
        if (!reader.Has(4, 2 * kLoginKeyChars)) break;
        reader.ReadText(4, kLoginKeyChars, m_LoginKey);
        if (front != nullptr) {
          front->AddNoticeLine(Text(GetNotifyText(649)), 3);
          front->PlaySound(4);
        }
        break;
      }
      int key = 1155;
      if (result == login_result::kAccountServerError) key = 576;
      if (result == login_result::kAccountRefused || result == login_result::kAccountRefusedOther) key = 575;
      if (result == login_result::kAccountRefusedSecond) key = 578;
      if (result == login_result::kAccountRefusedFourth) key = 1154;
      if (front != nullptr) {
        front->AddNoticeLine(Text(GetMessageBoxText(key)), 1);
        front->PlaySound(3);
      }
      break;
    }

    case kMsgSecurityCard: {
      std::int32_t result = 0;
      if (!reader.ReadI32(0, result)) break;
      if (result == login_result::kCardAccepted) {
        if (!reader.Has(4, 2 * kLoginKeyChars)) break;
        if (front != nullptr) front->CloseSecurityCard();
        reader.ReadText(4, kLoginKeyChars, m_LoginKey);
        LeaveLoginForWorldList();
      } else if (result == login_result::kCardAskCells) {
        std::int32_t cells[3] = {0, 0, 0};
        if (!reader.ReadI32(24, cells[0]) || !reader.ReadI32(28, cells[1]) || !reader.ReadI32(32, cells[2])) {
          break;
        }
        if (front != nullptr) {
          front->AddNoticeLine(Text(GetInterfaceText(2697)), 1);
          front->PlaySound(3);
          front->ShowSecurityCardCells(cells[0], cells[1], cells[2]);
        }
      } else if (result == login_result::kCardBackToLogin) {
        if (front != nullptr) {
          front->AddNoticeLine(Text(GetInterfaceText(2700)), 1);
          front->PlaySound(3);
          front->SecurityCardBackToLogin();
        }
      }
      break;
    }

    case kMsgLoginSeeds: {
      std::uint8_t a = 0;
      std::uint8_t b = 0;
      if (!reader.ReadU8(2, a) || !reader.ReadU8(4, b)) break;
      if (m_pLoginSession == nullptr) break;
      m_pLoginSession->Scrambler()->SetSeeds(a, b);
      m_bLoginReady = 1;
      break;
    }

    default:
      ShowMessage(u"fds974jjkfd", u"fdoi7jh3:%d", static_cast<int>(reader.Number()));
      break;
  }
}

void cltClient::HandleLoginResult(const cltMsgReader& reader) {
  // The result has a fixed layout; a shorter one is dropped whole.
  if (!reader.Has(0, kResultSize)) return;
  std::int32_t result = 0;
  std::int32_t account = 0;
  std::int16_t grade = 0;
  std::uint8_t kind = 0;
  reader.ReadI32(0, result);
  reader.ReadI32(kResultAccount, account);
  reader.ReadI16(kResultGrade, grade);
  reader.ReadU8(kResultLoginKind, kind);
  std::u16string webName;
  std::u16string webText;
  reader.ReadText(kResultWebName, kResultWebNameChars, webName);
  reader.ReadText(kResultWebText, kResultWebTextChars, webText);

  if (account > 0) {
    m_iAccountNumber = account;
    m_iAccountGrade = grade;
  }
  const bool keep = kind == 12 ? !webName.empty() : !webText.empty();
  if (keep) {
    m_WebLoginName = webName;
    m_WebLoginText = webText;
    m_uLoginKind = kind;
  }
  if (kind == 20) {
    m_WebLoginName = webName;
    m_uLoginKind = kind;
  }

  if (result != login_result::kAccepted && pclLoginMgr->GetReturnStep() != 0 &&
      pclLoginMgr->CheckReturnTimeout(m_dwFrameTime)) {
    // An automatic re-login that the server refused ends at the login screen.
    pclLoginMgr->SetReturnStep(0);
    ReturnToLogin(0);
    return;
  }

  cltLoginFrontEnd* const front = m_pLoginFrontEnd;
  switch (result) {
    case login_result::kAccepted:
      reader.ReadText(kResultLoginKey, kLoginKeyChars, m_LoginKey);
      LeaveLoginForWorldList();
      return;
    case login_result::kRegisterSecondPass:
      if (front != nullptr) {
        front->HideLoginWindow();
        front->OpenSecondPassRegist();
      }
      break;
    case login_result::kConfirmSecondPass:
      if (front != nullptr) {
        std::u16string hint;
        reader.ReadText(kResultHint, kResultHintChars, hint);
        front->HideLoginWindow();
        front->OpenSecondPassConfirm(hint);
      }
      break;
    case login_result::kNoAnswer:
    case login_result::kNoAnswerRefusal:
    case login_result::kNoAnswerClosed:
      break;
    case login_result::kRefused: {
      const std::u16string text = Text(GetInterfaceText(977));
      if (m_iServiceCode == 2) {
        platform::ShowAppWindow(m_hWnd, platform::sw::Minimize);
        if (front != nullptr) front->OpenServiceWebPage(0);
      }
      if (g_bWebLaunch != 0) g_dwQuitRequestTime = m_dwFrameTime != 0 ? m_dwFrameTime : 1;
      SetLoginStatus(text);
      break;
    }
    case login_result::kRefusedAndClosed:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(Text(GetInterfaceText(977)));
      if (front != nullptr) front->ClearLoginPending();
      m_iReloginGuard = 0;
      CloseLoginSession();
      break;
    case login_result::kRefusedNotice:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(Text(GetMessageBoxText(206)));
      break;
    case login_result::kAccountBlocked:
      HandleAccountBlocked(reader);
      break;
    case login_result::kRefusedWithBox:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(Text(GetMessageBoxText(212)));
      if (front != nullptr) front->ShowMsgBox(Text(GetMessageBoxText(726)), Text(GetMessageBoxText(727)), 6);
      break;
    case login_result::kRefusedWithSecondBox:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(Text(GetMessageBoxText(1151)));
      if (front != nullptr)
        front->ShowMsgBox(Text(GetMessageBoxText(1152)), Text(GetMessageBoxText(1153)), 6);
      break;
    case login_result::kWrongVersion:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(FormatWithInt(GetNotifyText(9), m_GameVersion, 512));
      break;
    case login_result::kRefusedNotify:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(Text(GetNotifyText(675)));
      break;
    case login_result::kClosedText706:
    case login_result::kClosedText705:
    case login_result::kClosedText704:
      SetLoginStatus(Text(GetMessageBoxText(result == login_result::kClosedText706   ? 706
                                            : result == login_result::kClosedText705 ? 705
                                                                                     : 704)));
      if (front != nullptr) front->ClearLoginPending();
      m_iReloginGuard = 0;
      CloseLoginSession();
      break;
    case login_result::kAskWithBox:
      if (front != nullptr) front->ShowMsgBox(Text(GetMessageBoxText(728)), Text(GetMessageBoxText(729)), 7);
      break;
    default:
      MinimiseAndQuitWhenLaunched();
      SetLoginStatus(FormatWithInt(GetMessageBoxText(213), result, 256));
      break;
  }
  m_iReloginGuard = 0;
}

void cltClient::HandleAccountBlocked(const cltMsgReader& reader) {
  constexpr std::size_t kCapacity = 512;
  std::int32_t kind = 0;
  std::int32_t when[5] = {0, 0, 0, 0, 0};
  reader.ReadI32(kResultBlockKind, kind);
  for (std::size_t i = 0; i < 5; ++i) reader.ReadI32(kResultBlockTime + 4 * i, when[i]);
  std::u16string reason;
  reader.ReadText(kResultBlockReason, kResultBlockReasonChars, reason);

  std::u16string text = Text(GetMessageBoxText(207));
  switch (kind) {
    case 0:
      break;
    case 1:
    case 3:
    case 4:
    case 9: {
      char16_t until[kCapacity] = {};
      FormatParamText(until, GetMessageBoxText(208), u"$year", when[0], u"$month", when[1], u"$day", when[2],
                      u"$hour", when[3], u"$min", when[4]);
      text += until;
      text += FormatWithText(GetMessageBoxText(209), reason.c_str(), kCapacity);
      break;
    }
    case 2:
      text += Text(GetMessageBoxText(210));
      text += FormatWithText(GetMessageBoxText(209), reason.c_str(), kCapacity);
      break;
    default:
      ShowMessage(u"fdf2jdsf", u"fdf93jf:%d", kind);
      break;
  }
  if (kind != 4) text += Text(GetMessageBoxText(211));
  if (text.size() > kCapacity - 1) text.resize(kCapacity - 1);
  MinimiseAndQuitWhenLaunched();
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->ShowNotifyMsg(Text(GetMessageBoxText(340)), text);
  SetLoginStatus(Text(GetMessageBoxText(207)));
}

void cltClient::LeaveLoginForWorldList() {
  pclLoginMgr->SetLoginState(cltLoginProcedure::kAccepted);
  SetLoginStatus(Text(GetNotifyText(185)));
  m_bGrade100 = m_iAccountGrade >= 100 ? 1 : 0;
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->CloseSecondPassWindows();
}

// ---------------------------------------------------------------------------
// Game login

bool cltClient::OpenLoginDialog() {
  if (m_iRunMode != kClientRunMode) return true;
  if (!pclLoginMgr || pclLoginMgr->GetWorldCount() == 0) return false;
  return m_pLoginFrontEnd != nullptr && m_pLoginFrontEnd->OpenWorldList();
}

bool cltClient::EnterGame() {
  if (m_iRunMode != kClientRunMode) return true;
  if (!pclLoginMgr) return false;
  if (!cltLoginProcedure::WorldAdmitsAccount(pclLoginMgr->GetSelectedWorldKind(), m_iAccountGrade)) {
    return false;
  }
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->HideWorldList();
  pclLoginMgr->SetLoginState(cltLoginProcedure::kWorldChosen);
  m_bMinimapFlag = true;
  return true;
}

int cltClient::SendGameLogin() {
  if (m_iRunMode != kClientRunMode) return 1;
  if (m_HeroCharUnique == 0 || m_bGameSessionReady == 0 || !pclLoginMgr) return 0;
  pclLoginMgr->SetLoginState(cltLoginProcedure::kGameLoginSent);
  if (m_AdapterText.empty() && m_pGameSession != nullptr) {
    m_AdapterText = GetAdapterAddressText(m_pGameSession->LocalAddressText());
    if (m_AdapterText.size() > kAdapterChars) m_AdapterText.resize(kAdapterChars);
  }
  std::uint8_t payload[kGameLoginPayloadSize] = {};
  platform::le::WriteI32(payload + 0, m_iAccountNumber);
  PutText(payload + 4, m_WebLoginName, 64);
  PutText(payload + 132, m_WebLoginText, 40);
  payload[212] = m_uLiteCheck;
  payload[213] = m_uLoginKind;
  PutText(payload + 214, m_AdapterText, kAdapterChars);
  PutText(payload + 262, m_LoginKey, kLoginKeyChars);
  platform::le::WriteU16(payload + 282, static_cast<std::uint16_t>(GetSystemDefaultLanguageId()));
  platform::le::WriteI32(payload + 284, m_iSetupCode);
  SendMsg(cltMsg(kMsgGameLogin, kGameLoginPayloadSize, payload));
  return 1;
}

bool cltClient::ResetLoginRetry() {
  if (m_iRunMode != kClientRunMode) return true;
  m_iReloginGuard = 0;
  return true;
}

int cltClient::IsCharListReady() {
  if (m_iRunMode != kClientRunMode) return 1;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    if (m_CharList[slot][0] != slot) return 0;
  }
  return m_pLoginFrontEnd != nullptr && m_pLoginFrontEnd->OpenCharacterSelect() ? 1 : 0;
}

std::uint8_t* cltClient::CharListEntry(std::size_t index) {
  return index < kCharListEntries ? m_CharList[index].data() : nullptr;
}

// ---------------------------------------------------------------------------
// Return to the login screen

void cltClient::ReturnToLogin(std::int32_t mode) {
  const std::int32_t state = GetGameSessionState();
  if (m_pGameSession != nullptr && (state == ITZSession::kConnected || state == ITZSession::kEstablished)) {
    // The server ends the connection; the reset follows its close.
    cltMsg message;
    message.InitWithInt(kMsgGameLeave, mode);
    SendMsg(message);
    return;
  }
  ResetToLoginScreen();
  if (pclLoginMgr) pclLoginMgr->SetReturnStep(mode);
}

void cltClient::ResetToLoginScreen() {
  CloseGameSession();
  CloseLoginSession();
  m_iAccountNumber = 0;
  m_QueueRecord = QueueRecord{};
  m_bLoginReady = 0;
  m_bGameSessionReady = 0;
  for (auto& entry : m_CharList) entry.fill(0);
  m_WebLoginName.clear();
  m_WebLoginText.clear();
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->ResetForLoginScreen();
  if (m_pDuiManager) {
    // The login windows exist afterwards, whatever closed them before.
    for (int id : {33, 31, 34, 35, 37}) {
      if (m_pDuiManager->GetDialogById(id) == nullptr) CreateDialog(id, 0);
    }
    static const int kClosed[] = {600, 484, 392, 388, 259, 29,  169, 170,
                                  171, 393, 395, 415, 430, 431, 421, 122};
    for (int id : kClosed) CloseDialog(id);
    if (pclTPannelManager) pclTPannelManager->ClosePanels();
    CloseDialog(256);
    static const int kClosedAfterChat[] = {36,  314, 156, 235, 236, 220, 221, 408,
                                           409, 414, 411, 410, 412, 413, 56,  126};
    for (int id : kClosedAfterChat) CloseDialog(id);
    m_pDuiManager->FlushClosedDialogs();
    for (int id : {142, 143, 440, 441, 443, 300, 301, 451, 452, 444}) CloseDialog(id);
    m_pDuiManager->FlushClosedDialogs();
    static const int kClosedLast[] = {297, 298, 318, 477, 299, 254, 571, 596,
                                      602, 609, 594, 4,   612, 622, 531, 623};
    for (int id : kClosedLast) CloseDialog(id);
    m_pDuiManager->FlushClosedDialogs();
  }
  m_uRequestedPostProcess = 0;
  for (PostEffect& effect : m_PostEffects) {
    if (effect.created && effect.enabled) {
      effect.enabled = false;
      ++effect.changes;
    }
  }
  // The main loop stands still for the pause.
  if (m_dwResetPauseMs != 0) platform::SleepMs(m_dwResetPauseMs);
  SetGameState(kGameStateWaitLogin);
  if (pclLoginMgr) pclLoginMgr->SetLoginState(cltLoginProcedure::kIdle);
}

void cltClient::AddChatText(const char16_t* speaker, std::int32_t value, const char16_t* text,
                            std::int32_t chatKind) {
  if (speaker == nullptr || text == nullptr) return;
  if (auto* chat = dynamic_cast<cltHandlerWindow*>(GetDialog(kChatDialogId))) {
    chat->CallText("AddChatText " + std::to_string(chatKind) + " " + std::to_string(value),
                   std::u16string(speaker) + u"|" + text);
  }
}

void cltClient::AddChatLine(const char16_t* title, const char16_t* text, std::int32_t chatKind) {
  if (title == nullptr || text == nullptr) return;
  if (auto* chat = dynamic_cast<cltHandlerWindow*>(GetDialog(kChatDialogId))) {
    chat->CallText("AddChatLine " + std::to_string(chatKind), std::u16string(title) + u"|" + text);
  }
}

std::int32_t cltClient::GetGameState() const { return m_iGameState; }

std::int32_t cltClient::SetGameState(std::int32_t state) {
  return platform::InterlockedExchange32(&m_iGameState, state);
}

// ---------------------------------------------------------------------------
// Game states

int cltClient::OnSizeChange(std::int32_t sizeType, std::uint32_t /*packedSize*/) {
  m_bMinimised = sizeType == 1;
  return 1;
}

void cltClient::PlayQueuedSound() {
  if (!pclMusic) return;
  const std::int32_t effect = pclMusic->PopEffectSound();
  if (effect != 0) pclMusic->PlayEffect(effect);
}

void cltClient::UpdatePreGameLogic() {
  if (GetGameState() == kGameStateLogo && m_bLogoPending != 0 && pclConfig &&
      pclConfig->GetFirstByte() != 0) {
    if (pclMusic) pclMusic->SetVoiceVolume(static_cast<float>(pclConfig->GetEffectVolume() + 1) / 5.0f, true);
    PlaySound(32, 0, 0);
    PlayQueuedSound();
    m_bLogoPending = 0;
  }
  PlayQueuedSound();
  if (m_bLogoFlag != 0 || m_bQuarterFlag != 0) LogoStep();
}

void cltClient::LogoStep() {
  NScreenTextureDraw* tex = pclScreenTexture.get();
  if (tex == nullptr) return;
  const std::uint32_t now = m_dwFrameTime;
  constexpr int kBackground = 23;
  constexpr int kLogo = 24;
  constexpr int kFirstQuarter = 25;
  if (m_bLogoFlag != 0 && !tex->IsShown(kBackground)) {
    tex->Show(kBackground, 0, 0, m_iClientWidth, m_iClientHeight);
    std::int32_t w = 0;
    std::int32_t h = 0;
    tex->GetTextureSize(kLogo, w, h);
    tex->Show(kLogo, (1024 - w) / 2, (768 - h) / 2, w, h);
    tex->MarkForDraw(kBackground);
    tex->MarkForDraw(kLogo);
    m_dwLogoTime = now;
    m_uFadeDirection = 0;
  } else if (m_bLogoFlag != 0) {
    if (now - m_dwLogoTime > 20) {
      tex->SetAlpha(kLogo, m_fLogoAlpha);
      m_dwLogoTime = now;
      ++m_uLogoSteps;
      if (m_uFadeDirection == 0) {
        m_fLogoAlpha += 0.02f;
        // The sum of fifty steps lands a hair below 1 in f32.
        if (m_fLogoAlpha >= 1.0f - 1e-4f) m_uFadeDirection = 1;
      } else {
        m_fLogoAlpha -= 0.04f;
        if (m_fLogoAlpha <= 1e-4f) {
          tex->Release(kLogo);
          tex->Release(kBackground);
          m_bLogoFlag = 0;
        }
      }
    }
  } else {
    if (!tex->IsShown(kFirstQuarter)) {
      tex->Release(kLogo);
      tex->Release(kBackground);
    }
    if (m_bQuarterFlag != 0 && !tex->IsShown(kFirstQuarter)) {
      static const std::int32_t kAt[4][2] = {{0, 0}, {512, 0}, {0, 384}, {512, 384}};
      for (int i = 0; i < 4; ++i) {
        std::int32_t w = 0;
        std::int32_t h = 0;
        tex->GetTextureSize(kFirstQuarter + i, w, h);
        tex->Show(kFirstQuarter + i, kAt[i][0], kAt[i][1], w, h);
        tex->MarkForDraw(kFirstQuarter + i);
      }
      m_dwLogoTime = now;
    } else if (m_bQuarterFlag != 0 && now - m_dwLogoTime > 4000) {
      m_bQuarterFlag = 0;
      for (int i = 0; i < 4; ++i) tex->Release(kFirstQuarter + i);
      if (pclConfig) pclConfig->ApplyAll();
      SetGameState(kGameStateWaitLogin);
    }
  }
  GameDraw10();
}

void cltClient::UpdateGameLogic() {
  const std::uint32_t since = m_dwFrameTime - m_dwLastGameKeepAlive;
  const std::uint32_t distance = since > 0x80000000u ? 0u - since : since;
  if (distance >= 40000 && GetLoginState() >= cltLoginProcedure::kGameConnected) {
    SendMsg(cltMsg(msg_number::kGameKeepAlive, 0, nullptr));
    m_dwLastGameKeepAlive = m_dwFrameTime;
  }
  RunGameState(GetGameState());
}

void cltClient::WorldStep() { GameAction(m_bInWorld); }

void cltClient::RunGameState(std::int32_t state) {
  switch (state) {
    case 0:
      LogoStep();
      break;
    case 1:
      if (pclCM != nullptr && pclCM->IsValidID(cltCharManager::kHeroID)) break;
      m_LastGameMsgTime = 0;
      m_bInWorld = 0;
      SetGameState(2);
      break;
    case 2:
      SetGameState(ResetLoginRetry() ? 3 : kGameStateClosing);
      break;
    case 3: {
      const std::int32_t step = pclLoginMgr ? pclLoginMgr->Action() : 0;
      if (m_bLogoFlag == 0 && m_bQuarterFlag == 0) WorldStep();
      if (step == 1) SetGameState(4);
      if (step == -1) SetGameState(kGameStateClosing);
      break;
    }
    case 4:
      WorldStep();
      if (OpenLoginDialog()) SetGameState(5);
      break;
    case 5:
      WorldStep();
      if (pclLoginMgr && pclLoginMgr->WaitWorldChoice()) SetGameState(6);
      break;
    case 6:
      if (EnterGame()) {
        CloseDialog(36);
        SetGameState(7);
      }
      break;
    case 7: {
      WorldStep();
      const int sent = SendGameLogin();
      if (sent == 1) SetGameState(8);
      if (sent == -1) platform::DestroyAppWindow(m_hWnd);
      break;
    }
    case 8:
      WorldStep();
      if (IsCharListReady() == 1) {
        if (pclBattleManager != nullptr) pclBattleManager->SetMode(4);
        for (int slot : {0, 5, 6}) pclScreenTexture->Release(slot);
        pclScreenTexture->Show(7, 0, 0, m_iClientWidth, m_iClientHeight);
        pclScreenTexture->SetAlpha(7, 0.75f);
        SetGameState(9);
      }
      break;
    case 9:
      WorldStep();
      if (pclLoginMgr && pclLoginMgr->WaitCharacterChoice() == 0) {
        CloseDialog(600);
        pclScreenTexture->Release(7);
        SetGameState(kGameStateInWorld);
      }
      break;
    case kGameStateInWorld:
      GsGame();
      break;
    case kGameStateClosing:
      if (m_hWnd != nullptr && platform::IsAppWindow(m_hWnd)) platform::DestroyAppWindow(m_hWnd);
      break;
    default:
      break;
  }
}

void cltClient::GsGame() {
  if (m_bInWorld == 0) {
    for (int id : {31, 33, 34, 35, 37}) CloseDialog(id);
    if (m_pDuiManager) {
      m_pDuiManager->HideDialog(257);
      m_pDuiManager->HideDialog(536);
    }
    CloseDialog(36);
  }
  m_bInWorld = 1;
  WorldStep();
}

int cltClient::ClientAction1() {
  if (m_bInWorld != 0 && (pclMapManager == nullptr)) return 0;
  GameDraw();
  return 1;
}

void cltClient::StartCountdown(std::int32_t count) {
  m_iCountdown = count;
  m_dwCountdownTime = m_dwFrameTime != 0 ? m_dwFrameTime : 1;
}

int cltClient::ClientAction2() {
  if (m_bInWorld != 0) {
    if (pclMapManager == nullptr) return 0;
    AmbientSoundStep();
    // Queued characters come onto the map one per 100 ms.
    SetCharReservedChar(0);
  }
  // The dialogs' timed actions and the cursor chosen for this frame come
  // before the post-processing step.
  if (m_pDuiManager) m_pDuiManager->Action(m_dwFrameTime);
  if (pclCursor != nullptr) pclCursor->Action(0, m_bInWorld);
  GamePostProcess();
  // The countdown to the login screen: one chat line a second.
  if (m_dwCountdownTime != 0 && m_dwFrameTime - m_dwCountdownTime > 999) {
    if (m_iCountdown > 0) {
      AddChatText(u"", 0, FormatWithInt(GetNotifyText(1056), m_iCountdown, 260).c_str(), 0);
      --m_iCountdown;
      m_dwCountdownTime = m_dwFrameTime;
    } else {
      m_iCountdown = 0;
      m_dwCountdownTime = 0;
      ReturnToLogin(0);
    }
  }
  // A hero that vanished from the world sends the client back to the login screen.
  if (GetGameState() == kGameStateInWorld &&
      (pclCM == nullptr || !pclCM->IsValidID(cltCharManager::kHeroID))) {
    ReturnToLogin(0);
    if (m_bLogoutExpected != 1) {
      ShowNotifyMsg(Text(GetMessageBoxText(590)), Text(GetMessageBoxText(591)), 1);
    }
  }
  return 1;
}

void cltClient::AmbientSoundStep() {
  if (!pclMusic || pclMapManager == nullptr) return;
  const std::uint32_t frame = GetFrameCounter();
  if (frame <= 100 || frame % 200 != 0 || pclMusic->IsVoicePlaying()) return;
  pclMusic->StopVoice();
  const std::int32_t group = std::max(0, pclMapManager->GetSoundGroup(pclMapManager->GetCurrentMap()));
  const cltMusic::SoundGroup* sounds = pclMusic->GetAmbientGroup(group);
  if (sounds == nullptr || sounds->names.empty()) return;
  pclMusic->PlayVoice(sounds->names[static_cast<std::size_t>(std::rand()) % sounds->names.size()], 1);
}

// ---------------------------------------------------------------------------
// Dialogs

CDUIDialog* cltClient::GetDialog(int dialogId) {
  return m_pDuiManager ? m_pDuiManager->GetOrCreateDialog(dialogId) : nullptr;
}

std::uint8_t cltClient::CreateDialog(int dialogId, int subIndex) {
  if (!m_pDuiManager) return 0;
  return static_cast<std::uint8_t>(m_pDuiManager->CreateDialog(dialogId, subIndex) ? 1 : 0);
}

bool cltClient::CloseDialog(int dialogId) {
  if (dialogId < 0 || dialogId > 1624 || !m_pDuiManager) return false;
  if (GetDialog(dialogId) == nullptr) return false;
  m_pDuiManager->CloseDialog(dialogId);
  return true;
}

void cltClient::ShowNotifyMsg(const std::u16string& title, const std::u16string& text,
                              std::uint8_t /*mode*/) {
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->ShowNotifyMsg(title, text);
}

// ---------------------------------------------------------------------------
// Services

void cltClient::PlaySound(std::int32_t effect, std::int32_t a, std::int32_t b) {
  if (pclMusic) pclMusic->PushEffectSound(effect, a, b);
}

void cltClient::PlayRandomVoice(std::int32_t mapIndex, std::int32_t group) {
  if (!pclMusic) return;
  if (group <= 0) {
    if (m_Hero.battleIndex >= 0) {
      group = 20;
    } else if (mapIndex < 0) {
      group = m_iLastVoiceGroup;
    } else {
      group = pclMapManager != nullptr ? pclMapManager->GetSoundGroup(mapIndex) : 0;
    }
  }
  if (group < 0) group = 0;
  m_iLastVoiceGroup = group;
  const cltMusic::SoundGroup* sounds = pclMusic->GetVoiceGroup(group);
  if (sounds == nullptr || sounds->names.empty()) return;
  const std::string& name = sounds->names[static_cast<std::size_t>(std::rand()) % sounds->names.size()];
  if (pclMusic->IsVoicePlaying() && pclMusic->GetVoiceName() == name) return;
  pclMusic->StopVoice();
  pclMusic->PlayVoice(name, sounds->flag);
}

std::u16string cltClient::MakeScreenshotName(const platform::DateTime& when) {
  char16_t name[260] = {};
  WFormat(name, 260, u"ScreenShot\\Verimonde_%04d%02d%02d_%02d%02d%02d%03hu.jpg", when.year, when.month,
          when.day, when.hour, when.minute, when.second, static_cast<unsigned short>(when.milliseconds));
  return name;
}

bool cltClient::RequestScreenshot() {
  if (!m_ScreenshotSaver) return false;
  const std::u16string name = MakeScreenshotName(platform::LocalDateTime());
  const std::string relative = platform::Utf16ToUtf8(name);
  std::string path = relative;
  if (NApplicationDirectory* folder = NApplicationDirectory::GetInstance()) {
    char resolved[NApplicationDirectory::kPathSize] = {};
    if (folder->ResolvePath(relative.c_str(), resolved, NApplicationDirectory::kPathSize) != 0)
      path = resolved;
  }
  if (!m_ScreenshotSaver(path)) return false;
  m_ScreenshotName = name;
  m_bScreenshot = 1;
  return true;
}

void cltClient::ReportScreenshot() {
  if (m_bScreenshot == 0 || m_ScreenshotName.empty()) return;
  const std::u16string folder = platform::Utf8ToUtf16(platform::CurrentDirectory());
  char16_t text[256] = {};
  SafeFormat(text, 256, GetMessageBoxText(218), {folder.c_str(), m_ScreenshotName.c_str()});
  ShowNotifyMsg(Text(GetMessageBoxText(219)), text, 1);
  m_bScreenshot = 0;
  m_ScreenshotName.clear();
}

void cltClient::PlayCreditVoiceA() {
  if (!pclMusic) return;
  pclMusic->StopVoice();
  PlayRandomVoice(0, 90);
}

void cltClient::PlayCreditVoiceB() {
  if (!pclMusic) return;
  pclMusic->StopVoice();
  PlayRandomVoice(-1, 10);
}

bool cltClient::ReadShortKeys(const std::uint8_t* bytes, std::size_t size, ShortKeys& keys) {
  if (bytes == nullptr || size != 4 * kShortKeyCount) return false;
  for (std::size_t i = 0; i < kShortKeyCount; ++i) keys[i] = platform::le::ReadI32(bytes + 4 * i);
  return true;
}

void cltClient::LoadShortKeys(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return;
  std::uint8_t bytes[4 * kShortKeyCount + 1] = {};
  const std::size_t got = std::fread(bytes, 1, sizeof bytes, file);
  std::fclose(file);
  ReadShortKeys(bytes, got, m_ShortKeys);
}

int cltClient::SetShortKey(std::int32_t key, std::int32_t slot) {
  if (key < 1 || key > 9) return 0;
  for (std::size_t k = 1; k < kShortKeyCount; ++k) {
    if (m_ShortKeys[k] == slot) m_ShortKeys[k] = -1;
  }
  m_ShortKeys[static_cast<std::size_t>(key)] = slot;
  for (std::size_t k = 1; k < kShortKeyCount; ++k) {
    if (m_ShortKeys[k] != -1) continue;
    for (std::int32_t candidate = 0; candidate <= 8; ++candidate) {
      if (FindShortKey(candidate) == 0) {
        m_ShortKeys[k] = candidate;
        break;
      }
    }
  }
  std::FILE* file = std::fopen(m_ShortKeyPath.c_str(), "wb");
  if (file == nullptr) return 0;
  std::uint8_t bytes[4 * kShortKeyCount];
  for (std::size_t i = 0; i < kShortKeyCount; ++i) platform::le::WriteI32(bytes + 4 * i, m_ShortKeys[i]);
  const bool ok = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
  std::fclose(file);
  return ok ? 1 : 0;
}

std::int32_t cltClient::FindShortKey(std::int32_t slot) const {
  for (std::size_t k = 1; k < kShortKeyCount; ++k) {
    if (m_ShortKeys[k] == slot) return static_cast<std::int32_t>(k);
  }
  return 0;
}

std::int32_t cltClient::GetShortKey(std::int32_t key) const {
  return key >= 0 && key < static_cast<std::int32_t>(kShortKeyCount)
             ? m_ShortKeys[static_cast<std::size_t>(key)]
             : -1;
}

void cltClient::PushInputEvent(const cltInputEvent& event) {
  if (m_uInputEventCount >= kInputEventCapacity) return;
  if (m_uInputEventCount > 0 && event.left == -1 && event.right == -1 && event.value == 0) {
    cltInputEvent& last = m_InputEvents[m_uInputEventCount - 1];
    if (last.left == -1 && last.right == -1 && last.doubleClick == -1 && last.value == 0) {
      last = event;
      return;
    }
  }
  m_InputEvents[m_uInputEventCount++] = event;
}

bool cltClient::PopInputEvent(cltInputEvent& out) {
  if (m_uInputEventCount == 0) return false;
  out = m_InputEvents[0];
  for (std::size_t i = 1; i < m_uInputEventCount; ++i) m_InputEvents[i - 1] = m_InputEvents[i];
  --m_uInputEventCount;
  return true;
}

void cltClient::SetMousePosition(std::int32_t x, std::int32_t y) {
  m_iMouseX = x;
  m_iMouseY = y;
  if (GetGameState() != kGameStateInWorld) return;
  cltInputEvent event;
  event.kind = 1;
  event.x = static_cast<std::int16_t>(x);
  event.y = static_cast<std::int16_t>(y);
  PushInputEvent(event);
}

bool cltClient::IsNearLastDrag(std::uint32_t packedPosition) const {
  if (m_iLastDragX == -1 && m_iLastDragY == -1) return true;
  const std::int32_t x = static_cast<std::int16_t>(packedPosition & 0xFFFFu);
  const std::int32_t y = static_cast<std::int16_t>(packedPosition >> 16);
  return std::max(std::abs(x - m_iLastDragX), std::abs(y - m_iLastDragY)) <= 14;
}

void cltClient::SetHeroIdentity(std::int32_t personId, std::int32_t charId, std::u16string name,
                                std::int32_t gmGrade) {
  m_iHeroPersonId = personId;
  m_iHeroCharId = charId;
  m_HeroName = std::move(name);
  m_iHeroGmGrade = gmGrade;
}

bool cltClient::SendWhisper(std::int32_t personId, std::int32_t charId, const std::u16string& name,
                            const char16_t* text) {
  std::uint8_t payload[576] = {};
  platform::le::WriteI32(payload + 0, personId);
  platform::le::WriteI16(payload + 4, static_cast<std::int16_t>(charId));
  PutText(payload + 6, name, 24);
  if (text != nullptr) PutText(payload + 54, Text(text), 256);
  SendMsg(cltMsg(msg_number::kWhisper, sizeof payload, payload));
  return true;
}

bool cltClient::RequestWhisperById(std::int32_t personId, const char16_t* text, const char16_t* /*name*/) {
  if (personId <= 0) return false;
  if (m_iHeroGmGrade < 100 && personId == m_iHeroPersonId) {
    if (pclTextMotion) pclTextMotion->SetLineforText(GetNotifyText(379), 0, 1);
    return false;
  }
  return SendWhisper(personId, 0, std::u16string(), text);
}

bool cltClient::RequestWhisperByCharId(std::int32_t charId, const char16_t* text, const char16_t* /*name*/) {
  if (charId < 1 || charId > 3499) return false;
  if (m_iHeroGmGrade < 100 && charId == m_iHeroCharId) {
    if (pclTextMotion) pclTextMotion->SetLineforText(GetNotifyText(379), 0, 1);
    return false;
  }
  return SendWhisper(0, charId, std::u16string(), text);
}

int cltClient::RequestWhisperByName(const char16_t* name, const char16_t* text) {
  if (name == nullptr || name[0] == u'\0') return 0;
  if (m_iHeroGmGrade < 100 && Text(name) == m_HeroName) {
    if (pclTextMotion) pclTextMotion->SetLineforText(GetNotifyText(379), 0, 1);
    return 0;
  }
  return SendWhisper(0, 0, Text(name), text) ? 1 : 0;
}

int cltClient::SetCharListEntry(const std::uint8_t* record, std::size_t size) {
  if (record == nullptr || size < kCharListEntrySize) return 0;
  const std::size_t index = record[0];
  if (index >= kCharListEntries) return 0;
  std::memcpy(m_CharList[index].data(), record, kCharListEntrySize);
  return 1;
}

int cltClient::ClearCharListEntry(const std::uint8_t* record, std::size_t size) {
  if (record == nullptr || size < 3) return 0;
  const std::int32_t index = static_cast<std::int8_t>(record[2]);
  if (index < 0 || index > 2) return 0;
  m_CharList[static_cast<std::size_t>(index)].fill(0);
  return 1;
}

// ---------------------------------------------------------------------------
// Battle

bool cltClient::StartBattle(const std::uint8_t* record, std::size_t size) {
  if (record == nullptr || size < kBattleStartSize || pclBattleManager == nullptr) return false;
  const std::int32_t kind = platform::le::ReadI32(record + 8);
  if ((kind == 3 || kind == 13) && pclTextMotion) pclTextMotion->SetLineforText(GetNotifyText(383), 0, 1);
  m_Hero.battleIndex = 0;
  cltBattleManagerClient& battle = *pclBattleManager;
  battle.m_uBattleMode = record[0];
  cltBattleManagerClient::TurnManager& turn = battle.GetTurnManager();
  turn.kindBlock.assign(record + 8, record + 32);
  for (std::size_t i = 0; i < 4; ++i) turn.values[i] = platform::le::ReadI16(record + 32 + 2 * i);
  turn.started = true;
  for (std::int32_t side = 0; side < cltBattleManagerClient::kSides; ++side) {
    SetBattleTeam(0, side, record + 48 + static_cast<std::size_t>(side) * kSideBlockSize, kSideBlockSize);
  }
  battle.SetMode(1);
  turn.sideValues[0] = platform::le::ReadI32(record + 40);
  turn.sideValues[1] = platform::le::ReadI32(record + 44);
  battle.m_iValueA = platform::le::ReadI16(record + 2);
  battle.m_iValueB = platform::le::ReadI16(record + 4);
  if (m_pDuiManager) {
    m_pDuiManager->HideDialog(256);
    CloseDialog(228);
    // The battle window opens.
    if (CreateDialog(571, 0) != 0) {
      if (auto* window = m_pDuiManager->GetDialogById(571)) window->SetVisibleFlag(true);
    }
  }
  return true;
}

void cltClient::SetBattleTeam(std::int32_t /*battleIndex*/, std::int32_t side, const std::uint8_t* block,
                              std::size_t size) {
  if (side < 0 || side >= cltBattleManagerClient::kSides || block == nullptr || size < kSideBlockSize) return;
  if (pclBattleManager == nullptr) return;
  const std::int32_t unique = platform::le::ReadI32(block);
  if (unique <= 0) return;
  const auto s = static_cast<std::size_t>(side);
  pclBattleManager->GetTurnManager().sideBlocks[s].assign(block, block + kSideBlockSize);
  // The player's own record keeps its data.
  if (unique == m_HeroCharUnique) return;
  pclBattleManager->m_PersonBlocks[s].assign(block, block + kSideBlockSize);
}

bool cltClient::OnTurnOver(const std::uint8_t* record, std::size_t size) {
  if (record == nullptr || size < kTurnOverSize || pclBattleManager == nullptr) return false;
  const std::int16_t sideToMove = platform::le::ReadI16(record);
  if (sideToMove < 0 || sideToMove >= cltBattleManagerClient::kSides) return false;
  cltBattleManagerClient& battle = *pclBattleManager;
  cltBattleManagerClient::TurnManager& turn = battle.GetTurnManager();
  const std::int16_t turnNumber = platform::le::ReadI16(record + 12);
  const std::uint8_t playFlag = record[14];
  turn.sideToMove = sideToMove;
  turn.turnNumber = turnNumber;
  turn.turnTime = m_dwFrameTime;
  battle.m_iTurnState = 0;
  turn.sideValues[0] = platform::le::ReadI32(record + 4);
  turn.sideValues[1] = platform::le::ReadI32(record + 8);

  std::int32_t heroSide = -1;
  for (std::size_t s = 0; s < static_cast<std::size_t>(cltBattleManagerClient::kSides); ++s) {
    const auto& block = turn.sideBlocks[s];
    if (block.size() >= 4 && m_HeroCharUnique != 0 &&
        platform::le::ReadI32(block.data()) == m_HeroCharUnique) {
      heroSide = static_cast<std::int32_t>(s);
    }
  }
  std::int32_t count = 0;
  for (std::int32_t side = sideToMove; side < cltBattleManagerClient::kSides; side += 2) {
    const std::uint16_t mask = platform::le::ReadU16(record + 16 + 2 * static_cast<std::size_t>(side / 2));
    auto& marks = battle.m_ActionMarks[static_cast<std::size_t>(side)];
    for (std::size_t i = 0; i < static_cast<std::size_t>(cltBattleManagerClient::kMercenaries); ++i) {
      const bool set = (mask & (1u << i)) != 0;
      marks[i] = set ? 0 : 1;
      if (set && side == heroSide) ++count;
    }
  }
  if (count > 0) m_iLastMyTurnCount = count;
  ProgramLogWriter().Print("Config\\BattleLog.txt", u"----TurnOver-----  TurnNum:%d",
                           static_cast<int>(turnNumber));
  battle.RunFirstTurnStep();
  ProgramLogWriter().Print("Config\\BattleLog.txt", u"----TurnOver2-----  TurnNum:%d",
                           static_cast<int>(turnNumber));
  battle.RunSecondTurnStep();
  if (battle.m_uBattleMode == 1) {
    battle.SetAutoMode(1);
    return true;
  }
  if (playFlag == 1) {
    battle.m_iHeroSideToMove = heroSide >= 0 && (sideToMove % 2) == (heroSide % 2) ? 1 : 0;
  } else {
    battle.m_iHeroSideToMove = 1;
  }
  return true;
}

int cltClient::SendTurnNumber() {
  if (pclBattleManager == nullptr) return 0;
  std::uint8_t payload[2];
  platform::le::WriteI16(payload, pclBattleManager->GetTurnManager().turnNumber);
  return SendMsg(cltMsg(msg_number::kTurnNumber, 2, payload));
}

// ---------------------------------------------------------------------------
// Drawing passes

void cltClient::GameDraw() {
  GameDraw1();
  if (m_bMinimised) return;
  GameDraw2();
  GameDraw4();
  GameDraw10();
}

bool cltClient::GameDraw1() {
  if (m_bInWorld == 1 && pclMapManager == nullptr) return false;
  if (m_uiFrameCounter < 3 || m_uiFrameCounter == m_uLastDraw1Frame) return false;
  m_uLastDraw1Frame = m_uiFrameCounter;
  ++m_PassCounts[0];
  return true;
}

bool cltClient::GameDraw2() {
  if (m_bInWorld == 1 && pclMapManager == nullptr) return false;
  ++m_PassCounts[1];
  return true;
}

bool cltClient::GameDraw4() {
  if (m_bInWorld == 1 && pclMapManager == nullptr) return false;
  ++m_PassCounts[2];
  return true;
}

void cltClient::GameDraw10() {
  if (m_iRunMode == kClientRunMode && m_bInWorld != 0) {
    const std::uint32_t since = m_dwFrameTime - m_dwPanelTime;
    const std::uint32_t distance = since > 0x80000000u ? 0u - since : since;
    if (distance > 1000) m_dwPanelTime = m_dwFrameTime;
  }
  ++m_PassCounts[3];
}

std::uint32_t cltClient::GamePostProcess() {
  std::uint32_t bits = 0;
  float intensity = 1.0f;
  if (pclCM != nullptr && pclCM->IsValidID(cltCharManager::kHeroID)) {
    const bool inBattle = m_Hero.battleIndex >= 0;
    const bool onBattleField = m_Hero.battleFieldIndex >= 0;
    if (!onBattleField && !inBattle && m_Hero.life < 1) bits |= 1u | 2u | 4u;
    if (inBattle && m_Hero.syncope) {
      bits |= 2u;
      intensity = 0.5f;
    }
    if ((m_Hero.status & 256u) != 0) {
      bits |= 2u;
      intensity = 0.8f;
    }
    bits |= m_uRequestedPostProcess;
  }
  for (std::size_t i = 0; i < m_PostEffects.size(); ++i) {
    PostEffect& effect = m_PostEffects[i];
    if (!effect.created) continue;
    const bool wanted = (bits & (1u << i)) != 0;
    if (i == 1 && wanted) effect.intensity = intensity;
    if (effect.enabled != wanted) {
      effect.enabled = wanted;
      ++effect.changes;
    }
  }
  return bits;
}

// ---------------------------------------------------------------------------
// Input

int cltClient::InputOperation() {
  CheckInputOperation();
  return 0;
}

void cltClient::CheckInputOperation() {
  cltInputEvent event;
  m_bEventCame = PopInputEvent(event);
  if (m_bEventCame) {
    m_iMouseX = event.x;
    m_iMouseY = event.y;
    m_LastEvent = event;
  } else {
    m_LastEvent = cltInputEvent{};
  }
  if (GetGameState() == kGameStateInWorld) KeyInputProcess();
  if (pclInput) pclInput->BeginFrame();
}

void cltClient::SetHoveredItem(std::int32_t itemUnique) {
  m_iHoveredItem = itemUnique;
  m_dwHoveredItemTime = m_dwFrameTime;
  m_bHoveredItem = true;
}

void cltClient::SetHoveredCharKind(std::int32_t kind) {
  m_iHoveredCharKind = kind;
  m_dwHoveredCharTime = m_dwFrameTime;
  m_bHoveredChar = true;
}

void cltClient::OpenInfoEntry(std::int32_t kind, std::int32_t index) {
  m_LastInfoEntry = InfoEntry{kind, index};
}

void cltClient::KeyInputProcess() {
  m_iLastMoveBits = 0;
  m_iLastTurn = 0;
  NDInput* input = pclInput.get();
  if (input == nullptr) return;
  const bool free = m_Hero.battleIndex < 0 && m_Hero.battleFieldIndex < 0;
  if (free && !input->IsKeyDown(56)) {
    std::int32_t bits =
        (m_HeldMove[0] != 0 ? 0x10 : 0) | (m_HeldMove[1] != 0 ? 4 : 0) | (m_HeldMove[2] != 0 ? 0x40 : 0);
    bool pressed = false;
    // Key, second key, move bits, camera-work flag, turn value.
    struct MoveKey {
      int key;
      int alternative;
      std::int32_t bits;
      std::uint32_t cameraFlag;
      std::int32_t turn;
    };
    static const MoveKey kMoveKeys[] = {
        {17, 121, 0x10, 1, 0}, {16, 0, 4, 4, 0},    {18, 0, 0x40, 8, 0},
        {31, 126, 1, 2, 0},    {30, 123, 0, 16, 4}, {32, 124, 0, 32, 64},
    };
    for (const MoveKey& k : kMoveKeys) {
      if (!input->IsKeyDown(k.key) && (k.alternative == 0 || !input->IsKeyDown(k.alternative))) continue;
      bits |= k.bits;
      m_uCameraWorkFlags |= k.cameraFlag;
      if (k.turn != 0) m_iLastTurn = k.turn;
      pressed = true;
    }
    if (bits != 0) {
      m_iLastMoveBits = bits;
      ++m_uMoveCount;
    }
    if (pressed) {
      m_HeldMove[1] = 0;
      m_HeldMove[2] = 0;
      m_iInputState = 2;
    }
  }
  // C opens the information of what was hovered in the last 500 ms.
  if (input->IsKeyPressed(46)) {
    if (m_bHoveredItem && m_dwFrameTime - m_dwHoveredItemTime < 500) {
      OpenInfoEntry(0, m_iHoveredItem);
    } else if (m_bHoveredChar && m_dwFrameTime - m_dwHoveredCharTime < 500) {
      OpenInfoEntry(1, m_iHoveredCharKind);
    }
  }
  if (m_bHoveredItem && m_dwFrameTime - m_dwHoveredItemTime > 499) m_bHoveredItem = false;
  if (m_bHoveredChar && m_dwFrameTime - m_dwHoveredCharTime > 499) m_bHoveredChar = false;
}
