#include "launcher/patch/tests/LighttpdServer.h"

#include <atomic>
#include <filesystem>

#include "launcher/patch/tests/PatchTestSupport.h"
#include "platform/FileSystem.h"
#include "platform/Socket.h"
#include "platform/Thread.h"

namespace patchtest {

namespace {

std::atomic<int> g_serverCount{0};

// A Unix path as this build's file functions take it: itself natively,
// Wine's drive Z: under Windows.
std::string Native(const std::string& unixPath) {
#ifdef _WIN32
  std::string out = "Z:" + unixPath;
  for (char& c : out) {
    if (c == '/') c = '\\';
  }
  return out;
#else
  return unixPath;
#endif
}

std::uint16_t FreePort() {
  platform::TcpSocket probe;
  if (!probe.Listen("127.0.0.1", 0)) return 0;
  return probe.LocalPort();
}

}  // namespace

LighttpdServer::LighttpdServer() {
  unixFolder_ = std::string(VM_PATCH_HTTP_DIR) + "/server_" + std::to_string(platform::CurrentProcessId()) +
                "_" + std::to_string(++g_serverCount);
  std::error_code ignored;
  std::filesystem::remove_all(Native(unixFolder_), ignored);
  std::filesystem::create_directories(Native(UnixRoot()), ignored);
}

LighttpdServer::~LighttpdServer() {
  Stop();
  std::error_code ignored;
  std::filesystem::remove_all(Native(unixFolder_), ignored);
}

std::string LighttpdServer::Root() const { return Native(UnixRoot()); }

std::string LighttpdServer::BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

void LighttpdServer::Put(const std::string& relative, const std::string& bytes) const {
  WriteFile(Root() + "/" + relative, bytes);
}

void LighttpdServer::Remove(const std::string& relative) const {
  platform::RemoveFile(Root() + "/" + relative);
}

bool LighttpdServer::Answers() const {
  platform::TcpSocket probe;
  return probe.Connect("127.0.0.1", port_, 1000);
}

bool LighttpdServer::Start() {
  platform::SocketStartup();
  const std::string script = std::string(VM_TEST_DATA_DIR) + "/serve-lighttpd.sh";
  // A port found free may be taken before the server binds it: try again.
  for (int attempt = 0; attempt < 3; ++attempt) {
    port_ = FreePort();
    if (port_ == 0) return false;
    WriteFile(Native(UnixControl()), "run");
    const std::string line = platform::JoinCommandLine(
        std::vector<std::string>{script, UnixRoot(), std::to_string(port_), UnixControl()});
    wrapper_ = platform::Process::Start(Native(script), line);
    if (!wrapper_) return false;
    for (int i = 0; i < 100; ++i) {
      if (Answers()) return true;
      platform::SleepMs(50);
    }
    Stop();
  }
  return false;
}

void LighttpdServer::Stop() {
  if (!wrapper_) return;
  platform::RemoveFile(Native(UnixControl()));
  wrapper_->Wait(10000);
  wrapper_.reset();
  // Under Wine the wrapper is a Unix process out of reach: the closed port
  // tells that the server has gone.
  for (int i = 0; i < 100 && Answers(); ++i) platform::SleepMs(50);
}

}  // namespace patchtest
