#include "game/char/cltIDManager.h"

#include "game/char/CharServices.h"
#include "support/cltLogWriter.h"

cltIDManager::cltIDManager(int capacity, int firstID)
    : capacity_(capacity < 0 ? 0 : (capacity > kEntries ? kEntries : capacity)),
      firstID_(firstID),
      entries_(std::make_unique<Entry[]>(kEntries)),
      live_(std::make_unique<int[]>(static_cast<std::size_t>(capacity_ > 0 ? capacity_ : 1))) {}

int cltIDManager::AddChar(int id, int kind, bool isPlayer) {
  const char* log = CurrentCharServices().errorLog;
  const int stored = id >= 0 && id < kEntries ? entries_[id].kind : 0;
  if (liveCount_ >= capacity_) {
    ProgramLogWriter().Print(log, u"cltIDManager::AddChar(OverCharOrderIndex)  id:%d kind1:%d kind2:%d", id,
                             stored, kind);
    return -1;
  }
  if (id < 0 || id >= capacity_) {
    ProgramLogWriter().Print(log, u"cltIDManager::AddChar(UnValidID)  id:%d kind1:%d kind2:%d", id, stored,
                             kind);
    return -1;
  }
  if (entries_[id].kind != 0) {
    ProgramLogWriter().Print(log, u"cltIDManager::AddChar  id:%d kind1:%d kind2:%d", id, stored, kind);
    return -1;
  }
  entries_[id].kind = kind;
  entries_[id].isPlayer = isPlayer ? 1 : 0;
  if (isPlayer) ++playerCount_;
  live_[liveCount_] = id;
  return liveCount_++;
}

int cltIDManager::RemoveChar(int id) {
  if (liveCount_ == 0 || id < 0 || id >= capacity_) return 0;
  for (int n = 0; n < liveCount_; ++n) {
    if (live_[n] != id) continue;
    live_[n] = live_[liveCount_ - 1];
    live_[liveCount_ - 1] = 0;
    --liveCount_;
    if (entries_[id].isPlayer != 0) --playerCount_;
    entries_[id] = Entry{};
    return 1;
  }
  return 0;
}

void cltIDManager::SetKind(int id, int kind) {
  if (id >= 0 && id < capacity_) entries_[id].kind = kind;
}

int cltIDManager::FindFreeID() const {
  for (int id = firstID_ > 0 ? firstID_ : 0; id < capacity_; ++id) {
    if (entries_[id].kind == 0) return id;
  }
  return 0;
}
