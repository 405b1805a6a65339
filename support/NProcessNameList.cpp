#include "support/NProcessNameList.h"

#include "platform/Process.h"

#include <algorithm>
#include <cstring>

namespace {

NProcessNameList::SnapshotSource g_source = &platform::RunningProcessNames;

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool EqualNoCase(const char16_t* a, const std::u16string& b) {
  std::size_t i = 0;
  for (; a[i] != 0 && i < b.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return a[i] == 0 && i == b.size();
}

}  // namespace

NProcessNameList::NProcessNameList(int capacity) : capacity_(std::max(capacity, 0)) {
  names_.reset(new char16_t[static_cast<std::size_t>(capacity_) * kNameLength + 1]);
  std::memset(names_.get(), 0, (static_cast<std::size_t>(capacity_) * kNameLength + 1) * sizeof(char16_t));
}

bool NProcessNameList::Add(const char16_t* name) {
  if (count_ >= capacity_ || name == nullptr) return false;
  char16_t* slot = names_.get() + static_cast<std::size_t>(count_) * kNameLength;
  std::size_t n = 0;
  while (n < kNameLength - 1 && name[n] != 0) {
    slot[n] = name[n];
    ++n;
  }
  slot[n] = 0;
  ++count_;
  return true;
}

bool NProcessNameList::IsAnyRunning() const {
  if (g_source == nullptr) return false;
  std::vector<std::u16string> running;
  if (!g_source(running)) return false;
  return IsAnyRunning(running);
}

bool NProcessNameList::IsAnyRunning(const std::vector<std::u16string>& running) const {
  for (const std::u16string& process : running) {
    for (int i = 0; i < count_; ++i) {
      if (EqualNoCase(names_.get() + static_cast<std::size_t>(i) * kNameLength, process)) return true;
    }
  }
  return false;
}

void NProcessNameList::SetSnapshotSource(SnapshotSource source) { g_source = source; }
