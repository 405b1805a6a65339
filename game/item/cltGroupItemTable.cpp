#include "game/item/cltGroupItemTable.h"

#include <vector>

#include "platform/FileSystem.h"

namespace {

constexpr std::int32_t kMaxUnique = 29999;

std::int32_t ReadInt32(const std::uint8_t* p) {
  return static_cast<std::int32_t>(
      static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
      (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24));
}

void ReadRecord(const std::uint8_t* p, cltItemGroup& group) {
  char16_t name[cltGroupItemTable::kNameUnits + 1] = {};
  for (std::size_t i = 0; i < cltGroupItemTable::kNameUnits; ++i)
    name[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
  group.SetName(name);
  for (int b = 0; b < cltItemGroup::kBracketCount; ++b) {
    const std::uint8_t* band = p + 2 * cltGroupItemTable::kNameUnits + cltGroupItemTable::kBandBytes * b;
    cltItemGroupBracket& out = *group.GetBracket(b);
    out.minLevel = ReadInt32(band);
    for (int e = 0; e < cltItemGroupBracket::kItemCount; ++e) {
      const std::uint8_t* entry = band + 4 + 16 * e;
      const cltDropQuad quad{ReadInt32(entry), ReadInt32(entry + 4), ReadInt32(entry + 8),
                             ReadInt32(entry + 12)};
      // An entry the drop lists could not use (no catalogue unique, or a
      // count below 1) is kept as an unused one.
      const bool usable =
          quad.unique >= 1 && quad.unique <= kMaxUnique && quad.maximum >= 1 && quad.minimum >= 1;
      out.items[e] = usable ? quad : cltDropQuad{};
    }
  }
}

}  // namespace

bool cltGroupItemTable::Load(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  if (!platform::ReadWholeFile(path, bytes)) return false;
  ReadMemory(bytes.data(), bytes.size());
  return true;
}

int cltGroupItemTable::ReadMemory(const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  int filled = 0;
  for (; filled < kGroups && (filled + 1) * kRecordBytes <= size; ++filled)
    ReadRecord(bytes + filled * kRecordBytes, groups_[filled]);
  return filled;
}

const cltItemGroup* cltGroupItemTable::GetGroup(int index) const {
  if (index < 0 || index >= kGroups || groups_[index].GetName()[0] == 0) return nullptr;
  return &groups_[index];
}
