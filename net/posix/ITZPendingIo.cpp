#include "net/posix/ITZPendingIo.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <vector>

#include "net/ITZSocketApi.h"
#include "net/posix/ITZPosixErrors.h"

namespace {

constexpr std::uint32_t kMaxBuffers = 4;

struct ThreadToken;

struct Operation {
  std::uint64_t id;
  int fd;
  bool isSend;
  bool aborted;
  iovec buffers[kMaxBuffers];
  std::uint32_t bufferCount;
  ITZWinsock::IoRecord* record;
  ITZWinsock::CompletionRoutine routine;
  const ThreadToken* owner;  // null for an operation of a port
  const void* port;
  std::uintptr_t key;
  int wakeFd;
};

struct Binding {
  int fd;
  const void* port;
  std::uintptr_t key;
  int wakeFd;
};

struct Registry {
  std::mutex lock;
  std::vector<Operation> operations;
  std::vector<Binding> bindings;
  std::uint64_t nextId = 1;
};

void Wake(int fd) {
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
}

void Drain(int fd) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

// Never destroyed: threads may end (and purge their entries) during exit.
Registry& TheRegistry() {
  static Registry* registry = new Registry;
  return *registry;
}

// Identifies the posting thread; when the thread ends its operations go too,
// as a thread's pending completions do on Windows.
struct ThreadToken {
  ~ThreadToken() {
    Registry& registry = TheRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::erase_if(registry.operations, [this](const Operation& op) { return op.owner == this; });
  }
};

thread_local ThreadToken t_token;

struct Completion {
  ITZWinsock::CompletionRoutine routine;
  ITZWinsock::IoRecord* record;
  std::uint32_t error;
  std::uint32_t bytes;
  std::uintptr_t key;
};

// Carries out one operation without blocking; false when it would block.
bool Perform(Operation& op, Completion& done) {
  msghdr header{};
  header.msg_iov = op.buffers;
  header.msg_iovlen = op.bufferCount;
  ssize_t result;
  do {
    result = op.isSend ? ::sendmsg(op.fd, &header, MSG_DONTWAIT | MSG_NOSIGNAL)
                       : ::recvmsg(op.fd, &header, MSG_DONTWAIT);
  } while (result < 0 && errno == EINTR);
  if (result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return false;
  done.routine = op.routine;
  done.record = op.record;
  done.key = op.key;
  if (result < 0) {
    done.error = static_cast<std::uint32_t>(ITZPosixErrors::FromErrno(errno));
    done.bytes = 0;
  } else {
    done.error = 0;
    done.bytes = static_cast<std::uint32_t>(result);
  }
  return true;
}

// Whose operations a wait serves: a thread's own, or a port's.
struct Waiter {
  const ThreadToken* thread;
  const void* port;
  bool Serves(const Operation& op) const { return port != nullptr ? op.port == port : op.owner == thread; }
};

// One wait: polls the waiter's operations (and `wakeFd` when there is one)
// for up to `timeout` ms (-1: no limit), then carries out those that can
// proceed and takes out the aborted ones, adding their completions.
void Round(const Waiter& waiter, int wakeFd, int timeout, std::vector<Completion>& completions) {
  Registry& registry = TheRegistry();
  std::vector<pollfd> fds;
  std::vector<std::uint64_t> ids;
  if (wakeFd >= 0) {
    fds.push_back(pollfd{wakeFd, POLLIN, 0});
    ids.push_back(0);
  }
  bool abortedWaiting = false;
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    for (const Operation& op : registry.operations) {
      if (!waiter.Serves(op)) continue;
      if (op.aborted) {
        abortedWaiting = true;
        continue;
      }
      fds.push_back(pollfd{op.fd, static_cast<short>(op.isSend ? POLLOUT : POLLIN), 0});
      ids.push_back(op.id);
    }
  }
  int ready = ::poll(fds.empty() ? nullptr : fds.data(), fds.size(), abortedWaiting ? 0 : timeout);
  if (ready < 0) ready = 0;  // interrupted: treat as an empty wait
  if (wakeFd >= 0 && fds[0].revents != 0) Drain(wakeFd);
  if (ready == 0 && !abortedWaiting) return;

  std::lock_guard<std::mutex> guard(registry.lock);
  auto& ops = registry.operations;
  for (std::size_t i = 0; i < ops.size();) {
    Operation& op = ops[i];
    if (!waiter.Serves(op)) {
      ++i;
      continue;
    }
    if (op.aborted) {
      completions.push_back(Completion{op.routine, op.record, ITZWinsock::kErrOperationAborted, 0, op.key});
      ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    bool signalled = false;
    for (std::size_t k = 0; k < ids.size(); ++k) {
      if (ids[k] == op.id) {
        signalled = fds[k].revents != 0;
        break;
      }
    }
    Completion done{};
    if (signalled && Perform(op, done)) {
      completions.push_back(done);
      ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    ++i;
  }
}

}  // namespace

int ITZPendingIo::Post(ITZWinsock::SocketHandle socket, bool isSend, ITZWinsock::Buffer* buffers,
                       std::uint32_t bufferCount, ITZWinsock::IoRecord* record,
                       ITZWinsock::CompletionRoutine routine) {
  if (socket < 0) {
    ITZSocketApi::SetLastError(ITZWinsock::kErrNotSocket);
    return ITZWinsock::kSocketError;
  }
  if (buffers == nullptr || bufferCount == 0 || bufferCount > kMaxBuffers || record == nullptr) {
    ITZSocketApi::SetLastError(ITZWinsock::kErrInvalid);
    return ITZWinsock::kSocketError;
  }
  Operation op{};
  op.fd = static_cast<int>(socket);
  op.isSend = isSend;
  op.aborted = false;
  op.bufferCount = bufferCount;
  for (std::uint32_t i = 0; i < bufferCount; ++i) {
    op.buffers[i].iov_base = buffers[i].data;
    op.buffers[i].iov_len = buffers[i].length;
  }
  op.record = record;
  op.routine = routine;
  op.owner = &t_token;
  op.port = nullptr;
  op.key = 0;
  op.wakeFd = -1;
  Registry& registry = TheRegistry();
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    if (routine == nullptr) {
      for (const Binding& binding : registry.bindings) {
        if (binding.fd != op.fd) continue;
        op.owner = nullptr;
        op.port = binding.port;
        op.key = binding.key;
        op.wakeFd = binding.wakeFd;
        break;
      }
    }
    op.id = registry.nextId++;
    registry.operations.push_back(op);
    if (op.port != nullptr) Wake(op.wakeFd);
  }
  ITZSocketApi::SetLastError(ITZWinsock::kErrIoPending);
  return ITZWinsock::kSocketError;
}

int ITZPendingIo::CloseSocket(ITZWinsock::SocketHandle socket) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  // Under the lock, so no operation of this descriptor is carried out after
  // it is closed and the number perhaps handed to a new socket.
  for (Operation& op : registry.operations) {
    if (op.fd != socket) continue;
    op.aborted = true;
    if (op.port != nullptr) Wake(op.wakeFd);
  }
  std::erase_if(registry.bindings, [socket](const Binding& binding) { return binding.fd == socket; });
  const int result = ::close(static_cast<int>(socket));
  if (result != 0) {
    ITZSocketApi::SetLastError(ITZPosixErrors::FromErrno(errno));
    return ITZWinsock::kSocketError;
  }
  return 0;
}

void ITZPendingIo::Wait(std::uint32_t milliseconds) {
  std::vector<Completion> completions;
  Round(Waiter{&t_token, nullptr}, -1, static_cast<int>(milliseconds), completions);
  for (const Completion& done : completions) {
    if (done.routine != nullptr) done.routine(done.error, done.bytes, done.record, 0);
  }
}

void ITZPendingIo::Bind(ITZWinsock::SocketHandle socket, const void* port, std::uintptr_t key, int wakeFd) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  const int fd = static_cast<int>(socket);
  std::erase_if(registry.bindings, [fd](const Binding& binding) { return binding.fd == fd; });
  registry.bindings.push_back(Binding{fd, port, key, wakeFd});
}

void ITZPendingIo::WaitPort(const void* port, int wakeRead, std::vector<PortCompletion>& done) {
  std::vector<Completion> completions;
  Round(Waiter{nullptr, port}, wakeRead, -1, completions);
  for (const Completion& c : completions) done.push_back(PortCompletion{c.error, c.bytes, c.key, c.record});
}

void ITZPendingIo::Unbind(const void* port) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  std::erase_if(registry.operations, [port](const Operation& op) { return op.port == port; });
  std::erase_if(registry.bindings, [port](const Binding& binding) { return binding.port == port; });
}
