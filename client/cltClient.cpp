#include "client/cltClient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "client/ProcessGlobals.h"
#include "client/login/LoginResults.h"
#include "client/login/cltLoginFrontEnd.h"
#include "client/login/cltLoginProcedure.h"
#include "client/net/HostNetworkInfo.h"
#include "client/net/cltMsgReader.h"
#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/ITZSocketApi.h"
#include "net/ReadServerIPTable.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/Sync.h"
#include "platform/Text.h"
#include "platform/Thread.h"
#include "support/FormatParamText.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"
#include "support/WideFormat.h"

namespace {

constexpr std::int32_t kClientRunMode = 2;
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

}  // namespace

cltClient::cltClient(const char16_t* className, platform::WindowHandle window, void* instance,
                     std::int32_t runMode, std::int32_t serviceCode)
    : cltCommonLogic(className, window, instance, runMode, serviceCode),
      m_iServiceCode(serviceCode),
      m_pSendBuffer(new std::uint8_t[kSendBufferSize]) {
  RegisterClientMsgMap();
}

cltClient::~cltClient() {
  // The worker stops before the sessions it serves go away.
  m_pNetWorker.reset();
  m_pGameSession = nullptr;
  m_pLoginSession = nullptr;
}

bool cltClient::Init() {
  // The screen size is the main window's client area until the display
  // options take part in the start.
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
  // The login procedure holds the login state that the network steps
  // read, so it exists before the network starts.
  pclLoginMgr = std::make_unique<cltLoginProcedure>();
  // The common start-up creates the game-data managers in their fixed order
  // and, at its place in that order, the network objects (InitNetwork).
  if (!CreateManagers()) {
    g_dwQuitRequestTime = 1;
    return false;
  }
  StartNetwork();
  platform::ShowAppWindow(m_hWnd, platform::sw::Show);
  return true;
}

void cltClient::RegisterUpdaters() {
  // The main list holds no game-logic updaters.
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
  // Nothing to serve before the login procedure and the sessions exist.
  if (!pclLoginMgr || !m_bNetworkCreated) return;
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
      m_bGameReady = 0;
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
  if (m_bGameReady == 0 || m_pGameSession == nullptr) return 0;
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
  return m_iHeroUnique != 0 && m_iHeroUnique == unique;
}

void cltClient::RegisterClientMsgMap() {
  m_MsgTable.Clear();
  // The table binds no game-server message handlers: every game-server
  // message goes to the table's default.
}

int cltClient::DispatchMsg(const std::uint8_t* message, std::int32_t source) {
  return m_MsgTable.Dispatch(*this, message, source);
}

void cltClient::DoMsg(const std::uint8_t* message, std::int32_t source) {
  m_dwLastGameMsgTime = m_dwFrameTime;
  if (DispatchMsg(message, source) != 0) return;
  const cltMsgReader reader(message);
  switch (reader.Number()) {
    case kMsgGameHello: {
      // The hero unique and the seeds of the game session's scrambler.
      std::int32_t unique = 0;
      std::uint8_t a = 0;
      std::uint8_t b = 0;
      if (!reader.ReadI32(0, unique) || !reader.ReadU8(4, a) || !reader.ReadU8(5, b)) return;
      if (m_pGameSession == nullptr) return;
      m_iHeroUnique = unique;
      m_pGameSession->Scrambler()->SetSeeds(a, b);
      m_bGameReady = 1;
      break;
    }
    default:
      break;
  }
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
      } else if (front != nullptr) {
        front->ShowQueuePosition(result, m_dwFrameTime);
      }
      pclLoginMgr->SetQueueFlag(true);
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
      pclLoginMgr->CheckReturnTimeout()) {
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
      SetLoginStatus(FormatWithInt(GetNotifyText(9), m_iGameVersion, 512));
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
  if (m_iHeroUnique == 0 || m_bGameReady == 0 || !pclLoginMgr) return 0;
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
  m_bGameReady = 0;
  for (auto& entry : m_CharList) entry.fill(0);
  m_WebLoginName.clear();
  m_WebLoginText.clear();
  if (m_pLoginFrontEnd != nullptr) m_pLoginFrontEnd->ResetForLoginScreen();
  // The main loop stands still for the pause.
  if (m_dwResetPauseMs != 0) platform::SleepMs(m_dwResetPauseMs);
  SetGameState(kGameStateWaitLogin);
  if (pclLoginMgr) pclLoginMgr->SetLoginState(cltLoginProcedure::kIdle);
}

void cltClient::AddChatText(const char16_t* speaker, std::int32_t /*value*/, const char16_t* text,
                            std::int32_t /*chatKind*/) {
  if (speaker == nullptr || text == nullptr) return;
  // The client holds no dialog manager, so there is no chat window
  // (dialog 4) to add the line to: the line is dropped.
}

std::int32_t cltClient::GetGameState() const { return m_iGameState; }

std::int32_t cltClient::SetGameState(std::int32_t state) {
  return platform::InterlockedExchange32(&m_iGameState, state);
}
