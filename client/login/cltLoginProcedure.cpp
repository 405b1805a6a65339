#include "client/login/cltLoginProcedure.h"

#include <algorithm>
#include <cstring>

#include "client/login/cltLoginFrontEnd.h"
#include "client/login/cltLoginHost.h"
#include "game/common/MessageNumbers.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/Sync.h"
#include "presentation/login/PasswordDigest.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

std::u16string TextAt(const std::uint8_t* p, std::size_t maxChars) {
  std::u16string text;
  for (std::size_t i = 0; i < maxChars; ++i) {
    const char16_t c = static_cast<char16_t>(platform::le::ReadU16(p + 2 * i));
    if (c == u'\0') break;
    text.push_back(c);
  }
  return text;
}

// Writes at most chars - 1 characters, zero-filling the field.
void PutField(std::uint8_t* p, const std::u16string& text, std::size_t chars) {
  std::memset(p, 0, 2 * chars);
  const std::size_t n = std::min(text.size(), chars - 1);
  for (std::size_t i = 0; i < n; ++i) platform::le::WriteU16(p + 2 * i, text[i]);
}

void Wipe(std::u16string& text) {
  std::fill(text.begin(), text.end(), u'\0');
  text.clear();
}

// Provider codes whose password goes out as typed.
bool SendsPlainPassword(std::uint8_t code) {
  return code == 1 || code == 20 || code == 30 || code == 40 || code == 70;
}

}  // namespace

cltLoginProcedure::cltLoginProcedure() {
  // The chosen world starts with an empty name and kind 6.
  platform::le::WriteU16(m_Selected.data() + kWorldKindOffset, 6);
  Reset();
}

cltLoginProcedure::~cltLoginProcedure() { WipeSecrets(); }

cltLoginFrontEnd* cltLoginProcedure::Front() const {
  return m_pHost != nullptr ? m_pHost->FrontEnd() : nullptr;
}

void cltLoginProcedure::WipeSecrets() {
  Wipe(m_Account);
  Wipe(m_PasswordField);
}

void cltLoginProcedure::Reset() {
  SetLoginState(kIdle);
  m_bRequestStarted = false;
  m_bLoginSent = false;
  m_bWorldListSent = false;
  m_bDoneSent = false;
  WipeSecrets();
  m_AdapterText.clear();
  m_uProviderCode = 0;
  m_Worlds.Clear();
  m_bQueue = false;
  m_bQueueReported = false;
  m_bQuit = false;
  m_bWorldChosen = false;
  m_bEnterRequested = false;
}

void cltLoginProcedure::SetCurrentStep(std::int32_t step, std::uint32_t startTime) {
  m_iCurrentStep = step;
  m_dwStepStart = startTime;
}

bool cltLoginProcedure::CheckReturnTimeout(std::uint32_t frameTime) {
  if (m_iReturnStep == 0 || m_iCurrentStep > m_iReturnStep) return false;
  if (m_dwStepStart != 0 && frameTime - m_dwStepStart > kReturnStepTimeoutMs) {
    if (m_Leave) m_Leave(0);
  }
  return true;
}

void cltLoginProcedure::StartRequest() {
  m_bRequestStarted = true;
  m_bLoginSent = false;
  m_bWorldListSent = false;
  m_bDoneSent = false;
  m_bWorldChosen = false;
  m_bEnterRequested = false;
  SetLoginState(kConnectWanted);
}

void cltLoginProcedure::ShowNotify(int textId, bool floating) {
  cltLoginFrontEnd* front = Front();
  if (front == nullptr) return;
  const char16_t* text = GetNotifyText(textId);
  const std::u16string shown = text != nullptr ? std::u16string(text) : std::u16string();
  front->ShowLoginMessage(&shown, floating);
}

std::int32_t cltLoginProcedure::Action() {
  if (m_bQuit) return -1;
  if (m_pHost == nullptr) return 0;
  cltLoginFrontEnd* front = Front();
  m_iCurrentStep = 1;
  m_dwStepStart = m_pHost->FrameTime();

  const std::int32_t dialogState = front != nullptr ? front->TakeLoginDialogState() : 0;
  switch (dialogState) {
    case 0:
      // An automatic return starts the login by itself.
      if (m_iReturnStep >= 1 && !m_bRequestStarted) {
        if (front != nullptr) front->ShowLoadingScreen();
        StartRequest();
        m_pHost->Pause(kPauseMs);
      }
      break;
    case 1: {
      if (m_iReturnStep < 1) {
        // A second OK soon after an attempt only says how long ago it was.
        const std::uint32_t tick = m_pHost->TickCount();
        std::uint32_t mark = 0;
        if (m_pHost->GetReloginMark(mark) && tick - mark < kReloginGuardMs) {
          char16_t text[256];
          const char16_t* templ = GetNotifyText(201);
          SafeFormat(text, 256, templ != nullptr ? templ : u"", {static_cast<int>((tick - mark) / 1000)});
          const std::u16string shown(text);
          if (front != nullptr) front->ShowLoginMessage(&shown, true);
          return 0;
        }
        m_pHost->SetReloginMark(tick);
        const std::int32_t state = GetLoginState();
        if (state == kConnectWanted || state == kLoginConnected) {
          m_pHost->CloseLoginConnection();
          m_pHost->Pause(kPauseMs);
        }
        cltLoginRecord record = front != nullptr ? front->GetLoginRecord() : cltLoginRecord{};
        WipeSecrets();
        m_Account = record.account.substr(0, kStoredAccountChars);
        m_uProviderCode = record.providerCode;
        if (SendsPlainPassword(m_uProviderCode) || record.password.empty()) {
          m_PasswordField = record.password.substr(0, kPlainPasswordChars);
        } else {
          m_PasswordField = MakePasswordDigest(record.password, record.password.size());
        }
        Wipe(record.password);
      }
      StartRequest();
      return 0;
    }
    case 2:
      return -1;
    case 3:
      if (front != nullptr && !front->IsLoginWindowShown()) ShowNotify(202, false);
      break;
    default:
      break;
  }

  if (!m_bRequestStarted) return 0;

  if (!m_bLoginSent && GetLoginState() == kLoginConnected && m_pHost->IsLoginReady()) {
    m_bLoginSent = true;
    const std::uint8_t dialogCode = m_uProviderCode;
    if (m_pHost->IsWebLaunch()) m_uProviderCode = kWebLaunchProvider;
    const std::u16string adapter = m_pHost->LoginAdapterText();
    if (m_AdapterText.empty()) m_AdapterText = adapter.substr(0, kAdapterChars - 1);
    if (dialogCode != kSilentProvider) {
      cltMsg message;
      BuildLoginRequest(message, m_uProviderCode);
      m_pHost->SendLoginMsg(message);
      ShowNotify(203, false);
    }
  }

  if (!m_bWorldListSent && GetLoginState() == kAccepted) {
    m_bWorldListSent = true;
    m_pHost->SendLoginMsg(cltMsg(msg_number::kLoginWorldListRequest, 0, nullptr));
    ShowNotify(204, false);
  }

  const std::int32_t state = GetLoginState();
  if (!m_bDoneSent && (state == kNoticeReceived || state == kWorldListReceived)) {
    m_bDoneSent = true;
    m_pHost->SendLoginMsg(cltMsg(msg_number::kLoginFrontEndDone, 0, nullptr));
    if (front != nullptr) front->HideLoginWindow();
    return 1;
  }
  return 0;
}

void cltLoginProcedure::BuildLoginRequest(cltMsg& message, std::uint8_t providerCode) {
  std::array<std::uint8_t, kLoginPayloadSize> payload{};
  std::uint8_t* p = payload.data();
  PutField(p + 0, m_Account, kAccountChars);
  PutField(p + 128, m_PasswordField, kPasswordChars);
  const std::u16string adapter = m_pHost != nullptr ? m_pHost->LoginAdapterText() : m_AdapterText;
  PutField(p + 208, adapter, kAdapterChars);
  PutField(p + 248, m_pHost != nullptr ? m_pHost->LaunchText() : std::u16string(), kLaunchChars);
  platform::le::WriteU32(p + 768,
                         static_cast<std::uint32_t>(m_pHost != nullptr ? m_pHost->GameVersion() : 0));
  p[772] = 0;
  p[773] = providerCode;
  // This build has no login component: its text stays empty.
  PutField(p + 774, std::u16string(), kComponentChars);
  message = cltMsg(msg_number::kLoginRequest, static_cast<std::int32_t>(payload.size()), payload.data());
  std::fill(payload.begin(), payload.end(), 0);
}

bool cltLoginProcedure::WaitWorldChoice() {
  if (GetLoginState() < kWorldListReceived) return false;
  cltLoginFrontEnd* front = Front();
  m_iCurrentStep = 2;
  m_dwStepStart = m_pHost != nullptr ? m_pHost->FrameTime() : 0;
  if (front != nullptr) front->EnsureWorldList();
  if (m_iReturnStep >= 2) {
    if (m_pHost != nullptr) m_pHost->Pause(kPauseMs);
    // The client's enter-game step refuses a world the account may not enter.
    if (front != nullptr && front->IsWorldAllowed(m_Selected)) front->ShowWorldEntered(m_Selected);
    return true;
  }
  return m_bWorldChosen || (front != nullptr && front->IsWorldChosen());
}

std::int32_t cltLoginProcedure::WaitCharacterChoice() {
  cltLoginFrontEnd* front = Front();
  m_iCurrentStep = 3;
  m_dwStepStart = m_pHost != nullptr ? m_pHost->FrameTime() : 0;
  if (m_bCharacterNotice) {
    if (front != nullptr) {
      const char16_t* title = GetMessageBoxText(841);
      const char16_t* text = GetMessageBoxText(839);
      front->ShowNotifyMsg(title != nullptr ? title : u"", text != nullptr ? text : u"");
    }
    m_bCharacterNotice = false;
  }
  if (m_iReturnStep >= 3) {
    if (front != nullptr && front->HasCharacterSelect()) {
      if (m_pHost != nullptr) m_pHost->Pause(kPauseMs);
      front->EnterGameFromCharacterSelect();
      if (front->TakeCharacterEntered() || m_bEnterRequested) {
        m_bEnterRequested = false;
        m_iCurrentStep = 4;
        m_dwStepStart = 0;
        return 0;
      }
    }
    return 1;
  }
  const bool entered = (front != nullptr && front->TakeCharacterEntered()) || m_bEnterRequested;
  if (entered) {
    m_bEnterRequested = false;
    if (front != nullptr) front->HideNotifyDialog();
    return 0;
  }
  return 1;
}

std::int32_t cltLoginProcedure::GetLoginState() const {
  return platform::InterlockedExchangeAdd32(const_cast<volatile std::int32_t*>(&m_iLoginState), 0);
}

std::int32_t cltLoginProcedure::SetLoginState(std::int32_t state) {
  return platform::InterlockedExchange32(&m_iLoginState, state);
}

void cltLoginProcedure::SetReturnStep(std::int32_t step) {
  if (step < 0 || step > 3) {
    // The return step keeps its value.
    m_iCurrentStep = 0;
    Reset();
    return;
  }
  cltLoginFrontEnd* front = Front();
  m_bCharacterNotice = false;
  if (step == 0) {
    Reset();
  } else {
    m_bRequestStarted = false;
    if (step >= 2) {
      if (m_pHost != nullptr) m_pHost->SetFrontEndStep(2);
      if (front != nullptr) front->TakeCharacterEntered();
    }
  }
  m_iReturnStep = step;
  m_iCurrentStep = 0;
  m_dwStepStart = 0;
  if (front != nullptr) front->ShowLoadingScreen();
  if (m_pHost != nullptr) m_pHost->Pause(kPauseMs);
}

bool cltLoginProcedure::StoreWorldList(const std::uint8_t* payload, std::size_t size) {
  return m_Worlds.SetFromMessage(payload, size);
}

bool cltLoginProcedure::UpdateWorldStates(const std::uint8_t* payload, std::size_t size) {
  if (GetLoginState() != kWorldListReceived) return false;
  return m_Worlds.UpdateStatus(payload, size);
}

bool cltLoginProcedure::SelectWorldById(std::int32_t worldId) {
  if (worldId < 0) return false;
  bool found = false;
  WorldRecord record{};
  const std::size_t count = m_Worlds.Count();
  for (std::size_t i = 1; i <= count; ++i) {
    if (!m_Worlds.GetRecord(i, record)) break;
    if (static_cast<std::uint16_t>(WorldId(record)) == static_cast<std::uint16_t>(worldId)) {
      m_Selected = record;
      found = true;
    }
  }
  if (found) m_bWorldChosen = true;
  return found;
}

void cltLoginProcedure::SelectWorld(const WorldRecord& record) {
  m_Selected = record;
  m_bWorldChosen = true;
}

std::int32_t cltLoginProcedure::GetSelectedWorldId() const { return WorldId(m_Selected); }

std::u16string cltLoginProcedure::GetSelectedWorldAddress() const {
  return TextAt(m_Selected.data() + kWorldAddressOffset, kWorldAddressLength);
}

std::uint16_t cltLoginProcedure::GetSelectedWorldPort() const {
  return platform::le::ReadU16(m_Selected.data() + kWorldPortOffset);
}

std::int32_t cltLoginProcedure::GetSelectedWorldKind() const { return WorldKind(m_Selected); }

std::int32_t cltLoginProcedure::WorldId(const WorldRecord& record) {
  return platform::le::ReadI32(record.data() + kWorldIdOffset);
}

std::u16string cltLoginProcedure::WorldKey(const WorldRecord& record) {
  return TextAt(record.data() + kWorldKeyOffset, kWorldKeyLength);
}

std::u16string cltLoginProcedure::WorldName(const WorldRecord& record) {
  return TextAt(record.data() + kWorldNameOffset, kWorldNameLength);
}

std::int32_t cltLoginProcedure::WorldKind(const WorldRecord& record) {
  return platform::le::ReadU16(record.data() + kWorldKindOffset);
}

bool cltLoginProcedure::WorldAdmitsAccount(std::int32_t kind, std::int32_t accountLevel) {
  switch (kind) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 8:
      return true;
    case 4:
    case 6:
    case 7:
      return accountLevel >= 100;
    default:
      return false;
  }
}
