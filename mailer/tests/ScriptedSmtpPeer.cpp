#include "ScriptedSmtpPeer.h"

#include "platform/Clock.h"

namespace {

constexpr std::uint32_t kReadTimeoutMs = 5000;

}  // namespace

std::vector<ScriptedSmtpPeer::Step> ScriptedSmtpPeer::LoginSteps() {
  return {Say("220 test ready\r\n"),
          Hear(),
          Say("250 test\r\n"),
          Hear(),
          Say("334 VXNlcm5hbWU6\r\n"),
          Hear(),
          Say("334 UGFzc3dvcmQ6\r\n"),
          Hear(),
          Say("235 2.7.0 Authentication successful\r\n")};
}

ScriptedSmtpPeer::ScriptedSmtpPeer(std::vector<Step> script) : script_(std::move(script)) {
  if (!listener_.Listen("127.0.0.1", 0)) return;
  port_ = listener_.LocalPort();
  thread_ = platform::Thread::Create([this] { return Run(); });
  if (thread_) thread_->Resume();
}

ScriptedSmtpPeer::~ScriptedSmtpPeer() {
  if (thread_) thread_->Wait();
}

std::vector<std::string> ScriptedSmtpPeer::Received() {
  if (thread_) thread_->Wait();
  std::lock_guard<std::mutex> lock(mutex_);
  return received_;
}

bool ScriptedSmtpPeer::ReadUntil(platform::TcpSocket& peer, const std::string& marker, std::string& out) {
  const std::uint32_t start = platform::TimeGetTime();
  for (;;) {
    const std::size_t at = pending_.find(marker);
    if (at != std::string::npos) {
      out = pending_.substr(0, at);
      pending_.erase(0, at + marker.size());
      return true;
    }
    const std::uint32_t waited = platform::TimeGetTime() - start;
    if (waited >= kReadTimeoutMs || !peer.WaitReadable(kReadTimeoutMs - waited)) return false;
    char chunk[4096];
    const int got = peer.Receive(chunk, sizeof(chunk));
    if (got <= 0) return false;
    pending_.append(chunk, static_cast<std::size_t>(got));
  }
}

std::uint32_t ScriptedSmtpPeer::Run() {
  platform::TcpSocket peer = listener_.Accept(kReadTimeoutMs);
  if (!peer.IsOpen()) return 1;
  for (const Step& step : script_) {
    std::string line;
    switch (step.kind) {
      case Step::Reply:
        if (step.delayMs > 0) platform::SleepMs(step.delayMs);
        if (!peer.SendAll(step.text.data(), step.text.size())) return 2;
        break;
      case Step::ReadLine:
        if (!ReadUntil(peer, "\r\n", line)) return 3;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          received_.push_back(line);
        }
        break;
      case Step::ReadData:
        if (!ReadUntil(peer, "\r\n.\r\n", line)) return 4;
        {
          std::lock_guard<std::mutex> lock(mutex_);
          received_.push_back(line + "\r\n.");
        }
        break;
      case Step::Close:
        peer.Close();
        return 0;
    }
  }
  // Whatever else the client sends before it closes.
  std::string line;
  while (ReadUntil(peer, "\r\n", line)) {
    std::lock_guard<std::mutex> lock(mutex_);
    received_.push_back(line);
  }
  return 0;
}
