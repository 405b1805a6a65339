#include "launcher/patch/ITZNetIOCP.h"

#include "net/ITZNetOverlapped.h"
#include "net/ITZSocketApi.h"

ITZNetIOCP::ITZNetIOCP() = default;

ITZNetIOCP::~ITZNetIOCP() { worker_.reset(); }

bool ITZNetIOCP::Start(ITZSessionTable* table) {
  if (worker_) return true;
  std::uint16_t version = 0;
  if (ITZSocketApi::Startup(version) != 0) return false;
  auto worker = std::make_unique<ITZNetOverlapped>();
  if (!worker->StartThread(table)) return false;
  worker_ = std::move(worker);
  return true;
}

bool ITZNetIOCP::IsRunning() const { return worker_ && worker_->IsRunning(); }
