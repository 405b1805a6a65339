#include "net/tests/server/TestNetClient.h"

#include <chrono>

#include "net/ITZRecvRing.h"
#include "net/ITZSendRing.h"
#include "net/ITZSendScrambler.h"
#include "net/ITZSession.h"
#include "net/ITZSocketApi.h"
#include "net/cltMsg.h"
#include "platform/Thread.h"

namespace nettest {

void RecordingPerson::OnOpened() {
  ITZPerson::OnOpened();
  lastThread.store(platform::CurrentThreadId());
  opened.fetch_add(1);
}

void RecordingPerson::OnClosed() {
  ITZPerson::OnClosed();
  lastThread.store(platform::CurrentThreadId());
  closed.fetch_add(1);
}

TestNetClient::TestNetClient(std::int32_t sessionCount, std::int32_t ringSize, Engine engine)
    : sessionCount_(sessionCount), ringSize_(ringSize), engine_(engine), sendBuffer_(65000) {}

TestNetClient::~TestNetClient() { StopWorker(); }

bool TestNetClient::Start() {
  std::uint16_t version = 0;
  if (ITZSocketApi::Startup(version) != 0) return false;
  const bool made = pool_.Create(&table_, sessionCount_, ringSize_, ringSize_, 0,
                                 [](std::int32_t) { return std::make_unique<RecordingPerson>(); });
  if (!made) return false;
  if (engine_ == Engine::kCompletionPort) {
    port_ = std::make_unique<ITZNetIOCP>();
    return port_->Start(&table_);
  }
  worker_ = std::make_unique<ITZNetOverlapped>();
  return worker_->StartThread(&table_);
}

void TestNetClient::StopWorker() {
  worker_.reset();
  port_.reset();
}

void TestNetClient::Frame() { table_.DeliverEvents(); }

bool TestNetClient::RunUntil(const std::function<bool()>& condition, std::uint32_t timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    Frame();
    if (condition()) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    platform::SleepMs(1);
  }
}

ITZSession* TestNetClient::Connect(std::int32_t index, const char* host, std::int32_t port,
                                   std::uint32_t timeoutMs) {
  ITZSession* connected = nullptr;
  RunUntil(
      [&] {
        connected = table_.Connect(index, host, port);
        return connected != nullptr;
      },
      timeoutMs);
  return connected;
}

bool TestNetClient::Send(std::int32_t index, const cltMsg& message) {
  ITZSession* session = Session(index);
  if (session == nullptr) return false;
  const std::size_t length = session->Scrambler()->Encode(message, sendBuffer_.data(), sendBuffer_.size());
  if (length == 0) return false;
  return session->SendRing()->Push(sendBuffer_.data(), length) == 1;
}

std::vector<std::vector<std::uint8_t>> TestNetClient::TakeMessages(std::int32_t index) {
  std::vector<std::vector<std::uint8_t>> messages;
  ITZSession* session = Session(index);
  if (session == nullptr) return messages;
  ITZRecvRing* ring = session->RecvRing();
  const std::int32_t count = ring->Count();
  for (std::int32_t i = 0; i < count; ++i) {
    const std::uint8_t* message = ring->Peek();
    if (message == nullptr) break;
    const std::size_t length = cltMsg::LengthOf(message);
    messages.emplace_back(message, message + length);
    ring->Pop();
  }
  return messages;
}

ITZSession* TestNetClient::Session(std::int32_t index) const { return table_.GetSession(index); }

RecordingPerson* TestNetClient::Person(std::int32_t index) const {
  return static_cast<RecordingPerson*>(pool_.GetPerson(index + 1));
}

}  // namespace nettest
