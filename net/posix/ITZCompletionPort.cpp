// A completion port over the library's pending-operation list: the waiting
// thread polls the sockets bound to the port, carries out their operations
// and hands out one packet at a time. Packets of its own wait in a queue; a
// pipe wakes the waiting thread when a packet or an operation arrives.
#include "net/ITZCompletionPort.h"

#include <fcntl.h>
#include <unistd.h>

#include <deque>
#include <mutex>
#include <vector>

#include "net/posix/ITZPendingIo.h"

struct ITZCompletionPort::State {
  int wake[2] = {-1, -1};
  std::mutex lock;
  std::deque<Packet> queue;
};

ITZCompletionPort::ITZCompletionPort() : state_(std::make_unique<State>()) {}

ITZCompletionPort::~ITZCompletionPort() { Close(); }

bool ITZCompletionPort::Create(std::uint32_t) {
  if (IsOpen()) return true;
  return ::pipe2(state_->wake, O_NONBLOCK | O_CLOEXEC) == 0;
}

bool ITZCompletionPort::IsOpen() const { return state_->wake[0] >= 0; }

bool ITZCompletionPort::Bind(ITZWinsock::SocketHandle socket, std::uintptr_t key, std::uint32_t& error) {
  error = 0;
  if (!IsOpen() || socket == ITZWinsock::kInvalidSocket) {
    error = static_cast<std::uint32_t>(ITZWinsock::kErrNotSocket);
    return false;
  }
  ITZPendingIo::Bind(socket, this, key, state_->wake[1]);
  return true;
}

void ITZCompletionPort::Wait(Packet& packet) {
  std::vector<ITZPendingIo::PortCompletion> done;
  for (;;) {
    {
      std::lock_guard<std::mutex> guard(state_->lock);
      for (const ITZPendingIo::PortCompletion& completion : done) {
        Packet result;
        result.ok = completion.error == 0;
        result.error = completion.error;
        result.bytes = completion.bytes;
        result.key = completion.key;
        result.record = completion.record;
        state_->queue.push_back(result);
      }
      done.clear();
      if (!state_->queue.empty()) {
        packet = state_->queue.front();
        state_->queue.pop_front();
        return;
      }
    }
    ITZPendingIo::WaitPort(this, state_->wake[0], done);
  }
}

bool ITZCompletionPort::Post(std::uint32_t bytes, std::uintptr_t key, ITZWinsock::IoRecord* record) {
  if (!IsOpen()) return false;
  std::lock_guard<std::mutex> guard(state_->lock);
  Packet packet;
  packet.ok = true;
  packet.bytes = bytes;
  packet.key = key;
  packet.record = record;
  state_->queue.push_back(packet);
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(state_->wake[1], &byte, 1);
  return true;
}

void ITZCompletionPort::Close() {
  if (!IsOpen()) return;
  ITZPendingIo::Unbind(this);
  ::close(state_->wake[0]);
  ::close(state_->wake[1]);
  state_->wake[0] = state_->wake[1] = -1;
  std::lock_guard<std::mutex> guard(state_->lock);
  state_->queue.clear();
}
