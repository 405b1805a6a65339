#include "launcher/app/ClientStarter.h"

#include <vector>

#include "platform/FileSystem.h"
#include "platform/MessageBox.h"
#include "platform/Process.h"
#include "platform/Sync.h"
#include "platform/Text.h"
#include "support/LauncherFileFunctions.h"
#include "support/NLogFileW.h"
#include "support/WideFormat.h"

namespace {

bool IsPlainFileName(std::u16string_view name) {
  if (name.empty() || name.size() >= 260) return false;
  if (name.find_first_of(u"\\/:") != std::u16string_view::npos) return false;
  return IsContainedRelativePath(name);
}

bool StartsWithFolder(std::u16string_view path, std::u16string_view folder) {
  if (folder.empty() || path.size() <= folder.size()) return false;
  if (AsciiLower(path.substr(0, folder.size())) != AsciiLower(folder)) return false;
  return folder.back() == u'\\' || path[folder.size()] == u'\\';
}

}  // namespace

ClientStarter::ClientStarter(CreateProcessFn createProcess) : createProcess_(std::move(createProcess)) {}

bool ClientStarter::ClientRunning() { return platform::NamedMutex::Open("Verimonde.Client") != nullptr; }

std::u16string ClientStarter::CommandLineFor(std::u16string_view arguments) {
  if (arguments.empty()) return {};
  std::u16string line = u"###";
  line += arguments;
  if (line.size() > kCommandCapacity - 1) line.resize(kCommandCapacity - 1);
  return line;
}

std::u16string ClientStarter::ClientPathFor(std::u16string_view launcherFolder, std::u16string_view folder,
                                            std::u16string_view fileName) {
  if (!IsPlainFileName(fileName) || launcherFolder.empty()) return {};
  std::u16string base(folder);
  const bool absolute =
      (base.size() >= 2 && base[1] == u':') || (!base.empty() && (base[0] == u'\\' || base[0] == u'/'));
  if (!absolute) base = CombinePathW(launcherFolder, base);
  NormalizePathW(base);
  std::u16string root(launcherFolder);
  NormalizePathW(root);
  while (root.size() > 1 && root.back() == u'\\') root.pop_back();
  std::u16string path = CombinePathW(base, fileName);
  NormalizePathW(path);
  if (!StartsWithFolder(path, root)) return {};
  return path;
}

bool ClientStarter::StartGame(const Request& request) {
  std::u16string path = ClientPathFor(request.launcherFolder, request.installPath, request.fileName);
  if (ClientRunning()) {
    platform::ShowMessageBox(request.owner, request.runningText, u"", platform::mb::IconInformation);
    // The running client's window stays where it is.
    return false;
  }
  std::u16string line = CommandLineFor(request.arguments);
  bool started = false;
  for (;;) {
    started = !path.empty() && createProcess_ && createProcess_(path, line, request.launcherFolder);
    if (started) break;
    char16_t text[2048];
    WFormat(text, 2048, u"%s cannot start!(Param:%s)", path.c_str(), line.c_str());
    platform::ShowMessageBox(request.owner, text, request.errorCaption, platform::mb::IconError);
    if (retried_) break;
    retried_ = true;
    path = ClientPathFor(request.launcherFolder, u".", request.fileName);
    line = CommandLineFor(request.arguments);
  }
  if (request.logParameters) {
    NLogFileW log;
    if (log.Open(kStartLog, false)) {
      char16_t text[4096];
      WFormat(text, 4096, u"App: %s Param: [%s]\r\n", path.c_str(), line.c_str());
      log.Write(text);
      log.Close();
    }
  }
  return started;
}
