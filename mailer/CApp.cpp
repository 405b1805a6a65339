#include "mailer/CApp.h"

#include <string>

#include "mailer/ErrorReport.h"
#include "mailer/MailerSettings.h"
#include "mailer/MySMTP.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "platform/appframe/AppSockets.h"

namespace {

// The drive and folder of a program file's full path ("." when it has none).
std::string FolderOf(std::string_view path) {
  const std::size_t cut = path.find_last_of("\\/");
  if (cut == std::string_view::npos) return ".";
  // A program in a root folder ("/x", "C:\\x") keeps the root's separator.
  if (cut == 0 || path[cut - 1] == ':') return std::string(path.substr(0, cut + 1));
  return std::string(path.substr(0, cut));
}

bool EqualsIgnoringCase(std::u16string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char16_t x = a[i];
    char16_t y = static_cast<unsigned char>(b[i]);
    if (x >= u'A' && x <= u'Z') x = static_cast<char16_t>(x - u'A' + u'a');
    if (y >= u'A' && y <= u'Z') y = static_cast<char16_t>(y - u'A' + u'a');
    if (x != y) return false;
  }
  return true;
}

// A broken installation is the one thing the mailer reports: without its
// settings it cannot do its work at all.
void ReportSettingsProblem(const std::string& problem) {
  platform::DebugOutput("ReportMailer: " + problem + "\n");
  platform::ShowMessageBox(nullptr, platform::Utf8ToUtf16(problem + " Nothing was sent."), CApp::kTitle,
                           platform::mb::Ok | platform::mb::IconError);
}

}  // namespace

CApp::CApp() = default;
CApp::~CApp() = default;

bool CApp::InitInstance() {
  // The start code is the text after the last blank of the whole command line.
  const std::u16string& commandLine = CommandLine();
  const std::size_t blank = commandLine.rfind(u' ');
  if (blank == std::u16string::npos) return false;
  const std::u16string_view startCode = std::u16string_view(commandLine).substr(blank + 1);

  const std::string folder = FolderOf(ModuleFileName());
  MailerSettings settings;
  std::string problem;
  const bool loaded = settings.Load(folder + "/" + std::string(MailerSettings::kFileName), problem);
  // The start code is compared before anything else is looked at: a wrong
  // one ends the run in silence, whatever else the settings lack. Only a file
  // without a start code leaves nothing to compare, and is reported.
  if (!settings.startCode.empty() && !EqualsIgnoringCase(startCode, settings.startCode)) return false;
  if (!loaded) {
    ReportSettingsProblem(problem);
    return false;
  }

  // Every file the mailer uses is named relative to its own folder.
  if (!platform::ChangeDirectory(folder)) return false;

  std::string_view attachment;
  std::string_view subject;
  std::string_view firstLine = ErrorReport::kTitle;
  if (platform::FileExists(kCrashLog)) {
    attachment = kCrashLog;
    subject = "Verimonde";
  } else if (platform::FileExists(kPureCallLog)) {
    attachment = kPureCallLog;
    subject = "Verimonde_Pure";
    firstLine = ErrorReport::kPureCallTitle;
  } else {
    return false;
  }

  ErrorReport report(firstLine);
  report.AddVersionFile(kVersionFile);
  report.AddPositionFile(kPositionFile);

  if (!platform::appframe::InitAppSockets()) return false;

  job_ = std::make_unique<MySMTP>();
  if (!job_->SetParameters(settings.server, settings.senderName, settings.senderAddress,
                           settings.recipientName, settings.recipientAddress, subject, attachment)) {
    return false;
  }
  job_->SetServerLogin(settings.port, settings.loginUser, settings.loginPassword);
  job_->SetBody(report.Text());

  // After a failed send the job stays until the application ends, and every
  // file stays for the next run.
  if (job_->Send()) {
    const bool attachmentMailed = job_->AttachmentLoaded();
    job_.reset();
    // Both logs go, whichever was mailed, except a log whose content could not
    // be read into the mail: deleting that one would lose it unreported.
    for (const std::string_view log : {kCrashLog, kPureCallLog}) {
      if (log == attachment && !attachmentMailed) continue;
      platform::RemoveFile(log);
    }
    platform::RemoveFile(kPositionFile);
  }
  return false;
}
