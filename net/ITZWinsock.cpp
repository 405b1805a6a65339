#include "net/ITZWinsock.h"

#include <atomic>
#include <mutex>

#include "net/ITZWinsock_DefaultProcedure.h"

namespace ITZWinsock {
namespace {

struct Holder {
  std::mutex lock;
  std::unique_ptr<Procedure> procedure;
  std::atomic<Procedure*> current{nullptr};
};

Holder& TheHolder() {
  static Holder holder;
  return holder;
}

// Serves while the holder holds nothing (during process exit).
ITZWinsock_DefaultProcedure g_fallback;

}  // namespace

Procedure& GetProcedure() {
  Holder& holder = TheHolder();
  Procedure* current = holder.current.load(std::memory_order_acquire);
  if (current != nullptr) return *current;
  std::lock_guard<std::mutex> guard(holder.lock);
  if (holder.current.load(std::memory_order_relaxed) == nullptr) {
    holder.procedure = std::make_unique<ITZWinsock_DefaultProcedure>();
    holder.current.store(holder.procedure.get(), std::memory_order_release);
  }
  current = holder.current.load(std::memory_order_relaxed);
  return current != nullptr ? *current : g_fallback;
}

std::unique_ptr<Procedure> SetProcedure(std::unique_ptr<Procedure> procedure) {
  Holder& holder = TheHolder();
  std::lock_guard<std::mutex> guard(holder.lock);
  std::unique_ptr<Procedure> previous = std::move(holder.procedure);
  holder.procedure = procedure ? std::move(procedure) : std::make_unique<ITZWinsock_DefaultProcedure>();
  holder.current.store(holder.procedure.get(), std::memory_order_release);
  return previous;
}

}  // namespace ITZWinsock
