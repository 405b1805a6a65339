#pragma once
// The error-report mailer's application object. All its work happens in
// InitInstance: check the start code, gather the crash log, version and
// position of the failed client, mail them to the report mailbox and, once
// the server has accepted the mail, delete the crash files so the same
// failure is not reported twice. It shows nothing and always ends.
#include <memory>
#include <string_view>

#include "platform/appframe/CWinApp.h"

class MySMTP;

class CApp : public platform::appframe::CWinApp {
 public:
  static constexpr std::string_view kCrashLog = "Verimonde.log";
  static constexpr std::string_view kPureCallLog = "Verimonde_Pure.log";
  static constexpr std::string_view kVersionFile = "./PatchInfo/Patch.dat";
  static constexpr std::string_view kPositionFile = "./Config/pd.dat";
  static constexpr std::u16string_view kTitle = u"ReportMailer";

  CApp();
  ~CApp() override;

  // Always false: the application ends right after it.
  bool InitInstance() override;

 private:
  std::unique_ptr<MySMTP> job_;  // the mail job, once the mail is assembled
};
