#include "dialogs/frontend/FrontEndDialogs.h"

#include "dialogs/frontend/CFBackToLoginDlg.h"
#include "dialogs/frontend/CFLoginDlg.h"
#include "dialogs/frontend/CFNewSelectWorldListDlg.h"
#include "dialogs/frontend/CFSecondPassConfirmDlg.h"
#include "dialogs/frontend/CFSecondPassInitDlg.h"
#include "dialogs/frontend/CFSecondPassRegistDlg.h"
#include "dialogs/frontend/CFSecurityCardDlg.h"
#include "dialogs/frontend/CFSoftKeyboardDlg.h"
#include "dialogs/frontend/CFWaitPersonDlg.h"
#include "ui/manager/cltDialogClassRegistry.h"

namespace {

std::u16string& Folder() {
  static std::u16string folder = u".";
  return folder;
}

std::u16string& Language() {
  static std::u16string language = u"eng";
  return language;
}

template <class T>
cltDialogBase* MakePlain(const DialogIdEntry&) {
  return new T();
}

cltDialogBase* MakeLogin(const DialogIdEntry&) { return new CFLoginDlg(Folder()); }
cltDialogBase* MakeSoftKeyboard(const DialogIdEntry&) { return new CFSoftKeyboardDlg(Folder(), Language()); }

}  // namespace

void RegisterFrontEndDialogs(const std::u16string& folder, const std::u16string& language) {
  Folder() = folder;
  Language() = language;
  cltDialogClassRegistry::Register(CFLoginDlg::kDialogId, &MakeLogin);
  cltDialogClassRegistry::Register(CFSoftKeyboardDlg::kDialogId, &MakeSoftKeyboard);
  cltDialogClassRegistry::Register(CFNewSelectWorldListDlg::kDialogId, &MakePlain<CFNewSelectWorldListDlg>);
  cltDialogClassRegistry::Register(CFSecondPassConfirmDlg::kDialogId, &MakePlain<CFSecondPassConfirmDlg>);
  cltDialogClassRegistry::Register(CFSecondPassRegistDlg::kDialogId, &MakePlain<CFSecondPassRegistDlg>);
  cltDialogClassRegistry::Register(CFSecondPassInitDlg::kDialogId, &MakePlain<CFSecondPassInitDlg>);
  cltDialogClassRegistry::Register(CFSecurityCardDlg::kDialogId, &MakePlain<CFSecurityCardDlg>);
  cltDialogClassRegistry::Register(CFWaitPersonDlg::kDialogId, &MakePlain<CFWaitPersonDlg>);
  cltDialogClassRegistry::Register(CFBackToLoginDlg::kDialogId, &MakePlain<CFBackToLoginDlg>);
}
