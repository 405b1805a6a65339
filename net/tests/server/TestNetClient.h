#pragma once
// The client's side of the socket library as tests drive it: a session pool
// with a network engine (the client's worker or the launcher's completion
// port), and a frame step that delivers the connection events and
// takes received messages on the calling (main) thread.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "net/ITZNetIOCP.h"
#include "net/ITZNetOverlapped.h"
#include "net/ITZPerson.h"
#include "net/ITZSessionPool.h"
#include "net/ITZSessionTable.h"

class cltMsg;
class ITZSession;

namespace nettest {

// An owner that counts its notifications and notes the thread they ran on.
class RecordingPerson : public ITZPerson {
 public:
  void OnOpened() override;
  void OnClosed() override;
  std::atomic<int> opened{0};
  std::atomic<int> closed{0};
  std::atomic<std::uint32_t> lastThread{0};
};

class TestNetClient {
 public:
  static constexpr std::int32_t kRingSize = 240000;

  enum class Engine { kWorker, kCompletionPort };

  explicit TestNetClient(std::int32_t sessionCount = 2, std::int32_t ringSize = kRingSize,
                         Engine engine = Engine::kWorker);
  ~TestNetClient();
  TestNetClient(const TestNetClient&) = delete;
  TestNetClient& operator=(const TestNetClient&) = delete;

  // Makes the pool and starts the engine.
  bool Start();
  void StopWorker();
  ITZNetIOCP* CompletionPort() const { return port_.get(); }

  // One frame of the main thread: deliver the opened and closed events.
  void Frame();
  // Runs frames (1 ms apart) until the condition holds; false on time-out.
  bool RunUntil(const std::function<bool()>& condition, std::uint32_t timeoutMs);
  // Repeats the connect step every frame until it returns the session.
  ITZSession* Connect(std::int32_t index, const char* host, std::int32_t port, std::uint32_t timeoutMs);

  // Scrambles the message with the session's scrambler and pushes it.
  bool Send(std::int32_t index, const cltMsg& message);
  // Takes every complete message now in the session's receive ring.
  std::vector<std::vector<std::uint8_t>> TakeMessages(std::int32_t index);

  ITZSession* Session(std::int32_t index) const;
  RecordingPerson* Person(std::int32_t index) const;
  ITZSessionTable& Table() { return table_; }
  ITZSessionPool& Pool() { return pool_; }

 private:
  std::int32_t sessionCount_;
  std::int32_t ringSize_;
  Engine engine_;
  // Destroyed in reverse: the engine first, then the table, then the pool.
  ITZSessionPool pool_;
  ITZSessionTable table_;
  std::unique_ptr<ITZNetOverlapped> worker_;
  std::unique_ptr<ITZNetIOCP> port_;
  std::vector<std::uint8_t> sendBuffer_;
};

}  // namespace nettest
