#include "dialogs/frontend/CFLoginDlg.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/FrontEndSupport.h"
#include "dialogs/frontend/cltFrontEndHost.h"
#include "dialogs/frontend/cltURLInfo.h"
#include "platform/FileSystem.h"
#include "platform/Text.h"
#include "support/FormatParamText.h"
#include "support/NDataTable.h"

namespace {

constexpr std::uint32_t kEventClick = 0x0101;
constexpr std::uint32_t kEventSelect = 0x0201;
constexpr std::uint32_t kEventCheck = 0x0401;
constexpr std::uint32_t kEventReturn = 0x0601;
constexpr std::uint32_t kEventTab = 0x0603;
constexpr std::uint32_t kEventFocus = 0x0606;
constexpr std::int32_t kShowNormal = 1;
constexpr std::size_t kStoredAccount = 63;
constexpr std::size_t kStoredPassword = 39;

}  // namespace

CFLoginDlg::CFLoginDlg(std::u16string folder) : m_Folder(std::move(folder)) {
  m_nID = kDialogId;
  cltFrontEndHost* host = frontend::Host();
  m_iState = host != nullptr && host->IsWebLaunch() ? 1 : 0;
  ReadCheckLog();
  std::vector<std::uint8_t> bytes;
  if (platform::ReadWholeFile(PathOf(u"RegistSite/RegistSite.ndt"), bytes)) {
    LoadSites(bytes.data(), bytes.size());
  } else {
    DefaultSites();
  }
  m_iSelectedSite = 0;
}

CFLoginDlg::~CFLoginDlg() {
  if (IsVisible()) WriteCheckLog(m_bSoftKeyboard);
}

std::string CFLoginDlg::PathOf(const char16_t* name) const {
  std::u16string path = m_Folder;
  if (!path.empty() && path.back() != u'/' && path.back() != u'\\') path += u'/';
  return platform::Utf16ToUtf8(path + name);
}

std::u16string CFLoginDlg::ProviderName(std::uint8_t code) {
  switch (code) {
    case 0:
      return frontend::InterfaceText(200);
    case 1:
      return u"\uD398\uB85C\uC6E8";
    case 10:
      return u"Sorvik";
    case 12:
      return u"Qyx";
    case 20:
      return u"Dalux";
    case 30:
      return u"Tiberly";
    case 40:
      return u"Quorven";
    case 50:
      return u"Pelricor";
    case 70:
      return u"Tamsel";
    case 100:
      return u"Zell";
    default:
      return {};
  }
}

void CFLoginDlg::DefaultSites() {
  m_Sites.clear();
  m_Sites.push_back(Site{frontend::InterfaceText(200), 1, 1, 0});
}

void CFLoginDlg::LoadSites(const void* bytes, std::size_t size) {
  NDataTable table;
  if (!table.OpenMemory(bytes, size)) {
    DefaultSites();
    return;
  }
  std::int32_t code = 0;
  std::int32_t listing = 0;
  std::int32_t isDefault = 0;
  const NDataColumn columns[] = {
      {NDataColumn::kInt32, &code, 4},
      {NDataColumn::kInt32, &listing, 4},
      {NDataColumn::kInt32, &isDefault, 4},
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  m_Sites.clear();
  while (m_Sites.size() < kMaxSites && table.ReadRow()) {
    if (code != 10 && code != 11) continue;
    m_Sites.push_back(Site{ProviderName(static_cast<std::uint8_t>(code)), static_cast<std::int16_t>(listing),
                           isDefault, static_cast<std::uint8_t>(code)});
  }
}

void CFLoginDlg::ReadCheckLog() {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(PathOf(u"Config/CheckLog.dat"), bytes)) return;
  if (!bytes.empty()) m_bSaveAccount = bytes[0] == '1';
  if (bytes.size() > 1) m_bSoftKeyboard = bytes[1] == '1';
}

void CFLoginDlg::WriteCheckLog(bool softKeyboardDigit) const {
  char text[8];
  const int n = std::snprintf(text, sizeof text, "%d%d", m_bSaveAccount ? 1 : 0, softKeyboardDigit ? 1 : 0);
  platform::WriteWholeFile(PathOf(u"Config/CheckLog.dat"), text, static_cast<std::size_t>(n));
}

void CFLoginDlg::ReadLog() {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(PathOf(u"Config/Log.Dat"), bytes)) return;
  // A word (at most 63 characters), then a number, each after blanks.
  std::size_t i = 0;
  auto blank = [&](std::uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (i < bytes.size() && blank(bytes[i])) ++i;
  std::string word;
  while (i < bytes.size() && !blank(bytes[i]) && word.size() < kStoredAccount)
    word.push_back(static_cast<char>(bytes[i++]));
  if (word.empty()) return;
  m_Record.account = platform::AnsiToUtf16(word);
  while (i < bytes.size() && blank(bytes[i])) ++i;
  std::string number;
  if (i < bytes.size() && bytes[i] == '-') number.push_back(static_cast<char>(bytes[i++]));
  while (i < bytes.size() && bytes[i] >= '0' && bytes[i] <= '9' && number.size() < 9)
    number.push_back(static_cast<char>(bytes[i++]));
  if (number.empty() || number == "-") return;
  const int code = std::stoi(number);
  m_Record.providerCode = static_cast<std::uint8_t>(code);
  if (code != 10 && code != 11) return;
  for (std::size_t s = 0; s < m_Sites.size(); ++s) {
    if (m_Sites[s].code != code) continue;
    m_iSelectedSite = static_cast<int>(s);
    const auto at = std::find(m_SiteBoxSites.begin(), m_SiteBoxSites.end(), static_cast<int>(s));
    m_iSiteBoxPosition = at != m_SiteBoxSites.end() ? static_cast<int>(at - m_SiteBoxSites.begin()) : -1;
    break;
  }
}

void CFLoginDlg::WriteLog(const Site& site) const {
  std::string text = m_bSaveAccount ? platform::Utf16ToAnsi(m_AccountText) : std::string();
  text += "\n" + std::to_string(site.code) + "\n";
  platform::WriteWholeFile(PathOf(u"Config/Log.Dat"), text.data(), text.size());
}

void CFLoginDlg::FillSiteBox() {
  m_SiteBoxNames.clear();
  m_SiteBoxSites.clear();
  for (std::size_t s = 0; s < m_Sites.size(); ++s) {
    if (m_Sites[s].listing <= 0) continue;
    m_SiteBoxNames.push_back(m_Sites[s].name);
    m_SiteBoxSites.push_back(static_cast<int>(s));
  }
  int chosen = 0;
  for (std::size_t s = 0; s < m_Sites.size(); ++s) {
    if (m_Sites[s].isDefault > 0) chosen = static_cast<int>(s);
  }
  m_iSelectedSite = chosen;
  const auto at = std::find(m_SiteBoxSites.begin(), m_SiteBoxSites.end(), chosen);
  m_iSiteBoxPosition = at != m_SiteBoxSites.end() ? static_cast<int>(at - m_SiteBoxSites.begin()) : -1;
}

void CFLoginDlg::Create() {
  SetCreated(true);
  m_bSoftKeyboardBoxShown = false;
  m_bSoftKeyboardTicked = false;
  m_bRememberTicked = m_bSaveAccount;
  FillSiteBox();
  WriteCheckLog(m_bSoftKeyboard);
  cltFrontEndHost* host = frontend::Host();
  auto* keyboard =
      host != nullptr ? dynamic_cast<CFSoftKeyboardDlg*>(host->GetDialog(dialog_id::kSoftKeyboard)) : nullptr;
  if (keyboard != nullptr && keyboard->IsUsable()) {
    m_bSoftKeyboardBoxShown = true;
    if (m_bSoftKeyboard) {
      m_bSoftKeyboardTicked = true;
      SoftKeyboardChanged();
    }
  }
  ReadLog();
  cltDialogBase::Hide();
}

std::int32_t CFLoginDlg::TakeState() {
  const std::int32_t state = m_iState;
  if (state == 1) m_iState = 0;
  return state;
}

void CFLoginDlg::SoftKeyboardChanged() {
  cltFrontEndHost* host = frontend::Host();
  auto* keyboard =
      host != nullptr ? dynamic_cast<CFSoftKeyboardDlg*>(host->GetDialog(dialog_id::kSoftKeyboard)) : nullptr;
  if (keyboard == nullptr || !keyboard->IsUsable()) return;
  if (m_bSoftKeyboardTicked) {
    if (!m_bHiding) m_bSoftKeyboard = true;
    keyboard->Open();
  } else {
    if (!m_bHiding) m_bSoftKeyboard = false;
    keyboard->Hide();
  }
}

void CFLoginDlg::OnEvent(int controlId, std::uint32_t event) {
  cltFrontEndHost* host = frontend::Host();
  if ((controlId == kAccountBox || controlId == kPasswordBox) && event == kEventReturn) {
    TryLogin();
  } else if (controlId == kAccountBox && event == kEventTab) {
    m_iFocus = kPasswordBox;
  } else if (controlId == kPasswordBox && event == kEventTab) {
    m_iFocus = kAccountBox;
  } else if ((controlId == kAccountBox || controlId == kPasswordBox) && event == kEventFocus) {
    m_iLastEdit = controlId;
    m_iFocus = controlId;
  } else if (controlId == kLoginButton && event == kEventClick) {
    TryLogin();
  } else if (controlId == kCancelButton && event == kEventClick) {
    m_iState = 2;
    Hide();
  } else if (controlId == kRegisterButton && event == kEventClick) {
    m_iState = 3;
    if (host != nullptr && host->URLInfo() != nullptr) host->URLInfo()->OpenURL(1, kShowNormal);
  } else if (controlId == kCreditsButton && event == kEventClick) {
    cltDialogBase* credits = host != nullptr ? host->GetDialog(dialog_id::kCredits) : nullptr;
    Hide();
    if (credits != nullptr) credits->Open();
  } else if (controlId == kSiteBox && event == kEventSelect) {
    if (m_iSiteBoxPosition < 0 || m_iSiteBoxPosition >= static_cast<int>(m_SiteBoxSites.size())) return;
    // The box lists only some sites: its position maps back to its site.
    m_iSelectedSite = m_SiteBoxSites[static_cast<std::size_t>(m_iSiteBoxPosition)];
    std::u16string line;
    for (const Site& site : m_Sites) {
      if (site.listing <= 0) continue;
      char16_t text[1024];
      FormatParamText(text, frontend::NotifyText(460).c_str(), u"where", site.name.c_str(), u"what",
                      site.name.c_str());
      line += text;
    }
    if (line.size() > 1023) line.resize(1023);
    m_MessageLine = line;
  } else if (controlId == kRememberBox && event == kEventCheck) {
    m_bSaveAccount = m_bRememberTicked;
  } else if (controlId == kSoftKeyboardBox && event == kEventCheck) {
    SoftKeyboardChanged();
  }
}

void CFLoginDlg::TryLogin() {
  if (m_AccountText.empty() || m_PasswordText.empty()) {
    m_AccountText.clear();
    m_PasswordText.clear();
    const std::u16string text = frontend::TextMgrText(3378);
    ShowLoginMessage(&text, true);
    m_iState = 0;
    return;
  }
  if (m_iSelectedSite < 0 || m_iSelectedSite >= static_cast<int>(m_Sites.size())) return;
  const Site& site = m_Sites[static_cast<std::size_t>(m_iSelectedSite)];
  m_Record.account = m_AccountText.substr(0, kStoredAccount);
  m_Record.password = m_PasswordText.substr(0, kStoredPassword);
  if (site.listing <= 0) return;
  WriteLog(site);
  m_Record.providerCode = site.code;
  m_AccountText.clear();
  std::fill(m_PasswordText.begin(), m_PasswordText.end(), u'\0');
  m_PasswordText.clear();
  m_iState = 1;
}

void CFLoginDlg::ShowLoginMessage(const std::u16string* text, bool floating) {
  cltFrontEndHost* host = frontend::Host();
  const bool web = host != nullptr && host->IsWebLaunch();
  if (!IsVisible()) {
    WriteCheckLog(m_bSoftKeyboard);
    m_bSoftKeyboardTicked = m_bSoftKeyboard;
    SoftKeyboardChanged();
  }
  if (!web) Show(true);
  if (text != nullptr) {
    m_MessageLine = *text;
    m_iFocus = kPasswordBox;
    if (web && floating && host != nullptr) host->ShowFloatingText(*text, 1);
  }
  if (m_bSaveAccount) {
    if (m_Record.account.size() > 2) {
      m_AccountText = m_Record.account;
      m_iFocus = kPasswordBox;
    }
  } else {
    m_iFocus = kAccountBox;
  }
}

void CFLoginDlg::ShowDefaultMessage() { m_MessageLine = frontend::NotifyText(200); }

void CFLoginDlg::Hide() {
  if (!IsVisible()) return;
  cltDialogBase::Hide();
  WriteCheckLog(m_bSoftKeyboard || m_bSoftKeyboardTicked);
  if (m_bSoftKeyboard && m_bSoftKeyboardBoxShown) {
    m_bHiding = true;
    m_bSoftKeyboardTicked = false;
    SoftKeyboardChanged();
    m_bHiding = false;
  }
}
