#pragma once
// The login window (33): account and password boxes, the choice of the
// sign-up site (service provider), the remember-account and soft-keyboard
// boxes, the login, cancel, register and credits buttons and the message
// line. It remembers the account and the chosen site between runs
// ("Config/CheckLog.dat", "Config/Log.Dat") and reads the sites from
// "RegistSite/RegistSite.ndt". The password is never written anywhere.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFLoginDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kLogin;
  static constexpr int kAccountBox = 434;
  static constexpr int kPasswordBox = 435;
  static constexpr int kLoginButton = 437;
  static constexpr int kCancelButton = 438;
  static constexpr int kRegisterButton = 439;
  static constexpr int kCreditsButton = 440;
  static constexpr int kSiteBox = 441;
  static constexpr int kRememberBox = 442;
  static constexpr int kSoftKeyboardBox = 446;
  static constexpr std::size_t kAccountLimit = 64;
  static constexpr std::size_t kPasswordLimit = 40;
  static constexpr std::size_t kMaxSites = 10;

  struct Site {
    std::u16string name;
    std::int16_t listing = 0;
    std::int32_t isDefault = 0;
    std::uint8_t code = 0;
  };
  struct Record {
    std::u16string account;
    std::u16string password;
    std::uint8_t providerCode = 0;
  };

  // `folder`: where "Config/" and "RegistSite/" are (the program's folder).
  explicit CFLoginDlg(std::u16string folder = u".");
  ~CFLoginDlg() override;

  void Create() override;
  void Hide() override;
  void OnEvent(int controlId, std::uint32_t event);

  // The state the login procedure reads: 0 nothing, 1 OK, 2 cancel, 3
  // register page; taking 1 turns it back to 0.
  std::int32_t TakeState();
  std::int32_t PeekState() const { return m_iState; }
  Record GetLoginRecord() const { return m_Record; }
  void ShowLoginMessage(const std::u16string* text, bool floating);
  void ShowDefaultMessage();
  void FocusLastEdit() { m_iFocus = m_iLastEdit; }

  // The boxes as the player typed them (cut to their limits).
  void SetAccountText(const std::u16string& text) { m_AccountText = text.substr(0, kAccountLimit); }
  void SetPasswordText(const std::u16string& text) { m_PasswordText = text.substr(0, kPasswordLimit); }
  const std::u16string& GetAccountText() const { return m_AccountText; }
  const std::u16string& GetPasswordText() const { return m_PasswordText; }
  // The site box: the listed sites' names in order and the selected position.
  const std::vector<std::u16string>& GetSiteBoxNames() const { return m_SiteBoxNames; }
  void SelectSitePosition(int position) { m_iSiteBoxPosition = position; }
  int GetSelectedSiteIndex() const { return m_iSelectedSite; }
  const std::vector<Site>& GetSites() const { return m_Sites; }
  bool GetSaveAccount() const { return m_bSaveAccount; }
  void SetRememberTicked(bool on) { m_bRememberTicked = on; }
  bool GetSoftKeyboardFlag() const { return m_bSoftKeyboard; }
  bool IsSoftKeyboardTicked() const { return m_bSoftKeyboardTicked; }
  void SetSoftKeyboardTicked(bool on) { m_bSoftKeyboardTicked = on; }
  bool IsSoftKeyboardBoxShown() const { return m_bSoftKeyboardBoxShown; }
  const std::u16string& GetMessageLine() const { return m_MessageLine; }
  int GetFocus() const { return m_iFocus; }

  // The site list from a "RegistSite.ndt" table (only codes 10 and 11, at
  // most 10); a missing table gives the one default site.
  void LoadSites(const void* bytes, std::size_t size);
  static std::u16string ProviderName(std::uint8_t code);

 private:
  void TryLogin();
  void FillSiteBox();
  void ReadCheckLog();
  void WriteCheckLog(bool softKeyboardDigit) const;
  void ReadLog();
  void WriteLog(const Site& site) const;
  void DefaultSites();
  void SoftKeyboardChanged();
  std::string PathOf(const char16_t* name) const;

  std::u16string m_Folder;
  Record m_Record;
  std::int32_t m_iState = 0;
  std::vector<Site> m_Sites;
  std::vector<std::u16string> m_SiteBoxNames;
  // The site of each position of the site box.
  std::vector<int> m_SiteBoxSites;
  int m_iSiteBoxPosition = -1;
  int m_iSelectedSite = 0;
  bool m_bSaveAccount = false;
  bool m_bSoftKeyboard = false;
  bool m_bHiding = false;
  bool m_bRememberTicked = false;
  bool m_bSoftKeyboardTicked = false;
  bool m_bSoftKeyboardBoxShown = false;
  std::u16string m_AccountText;
  std::u16string m_PasswordText;
  std::u16string m_MessageLine;
  int m_iFocus = kAccountBox;
  int m_iLastEdit = kAccountBox;
};
