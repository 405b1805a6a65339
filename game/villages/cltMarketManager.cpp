#include "game/villages/cltMarketManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "support/FormatParamText.h"
#include "support/ShowMessage.h"
#include "support/TextTables.h"

namespace {

constexpr int kQuestConditionMarket = 16;
constexpr int kTextCapacity = 256;

}  // namespace

cltMarketManager::cltMarketManager(void* owner, int structureKind, const char16_t* name, Services services)
    : cltStructureManager(owner, structureKind, name), services_(std::move(services)) {}

int cltMarketManager::GetSaleSlotCount(int level) {
  if (level < 90) return 12;
  return std::min(16, 13 + (level - 90) / 10);
}

bool cltMarketManager::AppendEntry(const std::uint8_t* entry) {
  if (entry == nullptr || entryCount_ >= kMaxEntries) return false;
  std::memcpy(entries_[static_cast<std::size_t>(entryCount_)].data(), entry, kEntrySize);
  ++entryCount_;
  listChanged_ = true;
  return true;
}

const cltMarketManager::Entry* cltMarketManager::GetEntry(int index) const {
  return index >= 0 && index < entryCount_ ? &entries_[static_cast<std::size_t>(index)] : nullptr;
}

void cltMarketManager::ServerRtnValOperate() {
  ReturnValue& pending = PendingReturn();
  if (pending.kind == kMarketReturnKind) {
    if (cltStructureDialog* dialog = GetDialog(); dialog != nullptr) {
      int sound = 3;
      const char16_t* text = nullptr;
      char16_t formatted[kTextCapacity];
      switch (pending.code) {
        case 1:
          text = GetStructureText(17);
          break;
        case 10:
          text = GetStructureText(7);
          break;
        case 12:
          text = GetStructureText(18);
          break;
        case 13:
          text = GetStructureText(19);
          break;
        case 20:
          text = GetStructureText(8);
          break;
        case 30:
          text = GetStructureText(9);
          break;
        case 40:
          text = GetStructureText(10);
          break;
        case 50:
          text = GetStructureText(11);
          break;
        case 55:
          text = GetStructureText(12);
          break;
        case 60:
          text = GetStructureText(13);
          break;
        case 70:
          text = GetStructureText(14);
          break;
        case 80:
          text = GetStructureText(15);
          break;
        case 90:
          text = GetStructureText(16);
          break;
        case 124:
          sound = 4;
          text = GetGlobalText(178);
          if (services_.marketRequestByValue) services_.marketRequestByValue(requestValue_);
          if (services_.sendQuestProgress) services_.sendQuestProgress(kQuestConditionMarket, requestValue_);
          break;
        case 200:
        case 301:
          text = GetGlobalText(29);
          break;
        case 201:
          FormatParamText(formatted, GetGlobalText(179), u"$itemnum", 10000);
          text = formatted;
          break;
        case 300:
          text = GetNotifyText(266);
          break;
        case 10000:
          text = GetGlobalText(180);
          break;
        default:
          ShowMessage(u"F3dfd", u"Fdsf3effd:%d", pending.code);
          break;
      }
      if (text != nullptr) {
        dialog->ShowExplain(text, false);
        if (services_.playSound) services_.playSound(sound, 0, 0);
      }
    }
    pending = ReturnValue{};
  }
  cltStructureManager::ServerRtnValOperate();
}
