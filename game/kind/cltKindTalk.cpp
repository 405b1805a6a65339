#include "game/kind/cltKindTalk.h"

bool cltKindTalk::AddTalk(const char16_t* text) {
  if (text == nullptr || *text == 0 || count_ >= kMaxTalks) return false;
  talks_[count_++] = text;
  return true;
}
