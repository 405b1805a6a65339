#include "ui/services/cltShapeCodeTable.h"

#include <utility>

namespace {
constexpr int kHeadPart = 0;
constexpr int kHairPart = 1;
constexpr int kHairMap = 2;

bool ValidKind(int kind) { return kind >= 0 && kind < cltShapeCodeTable::kKinds; }
}  // namespace

int cltShapeCodeTable::FindFreeSlot(const Row& row) {
  for (int i = 0; i < kPlaces; ++i)
    if (!row[i]) return i;
  return -1;
}

int cltShapeCodeTable::FindByCode(const Row& row, std::uint16_t code) {
  for (int i = 0; i < kPlaces; ++i)
    if (row[i] && row[i]->m_nCode == code) return i;
  return -1;
}

int cltShapeCodeTable::AddEntry(int kind, std::unique_ptr<cltShapeCode> entry) {
  if (!ValidKind(kind) || !entry) return -1;
  const int place = FindFreeSlot(m_Rows[kind]);
  if (place < 0) return -1;
  m_Rows[kind][place] = std::move(entry);
  return place;
}

int cltShapeCodeTable::FindIndex(int kind, std::uint16_t code) const {
  return ValidKind(kind) ? FindByCode(m_Rows[kind], code) : -1;
}

const cltShapeCode* cltShapeCodeTable::GetEntry(int kind, int index) const {
  if (!ValidKind(kind) || index < 0 || index >= kPlaces) return nullptr;
  return m_Rows[kind][index].get();
}

const char* cltShapeCodeTable::CodeText(int kind, std::uint16_t code) const {
  const int index = FindByCode(m_Rows[kind], code);
  return index < 0 ? nullptr : m_Rows[kind][index]->m_szCodeText;
}

const char* cltShapeCodeTable::GetHeadCodeText(std::uint16_t code) const { return CodeText(kHeadPart, code); }

const char* cltShapeCodeTable::GetHairCodeText(std::uint16_t code) const { return CodeText(kHairPart, code); }

std::uint16_t cltShapeCodeTable::GetHairMap(std::uint16_t code,
                                            char outText[cltShapeCode::kNameLength]) const {
  const int index = FindByCode(m_Rows[kHairMap], code);
  if (index < 0) return 0;
  const cltShapeCode& entry = *m_Rows[kHairMap][index];
  if (outText != nullptr) {
    int i = 0;
    for (; i < cltShapeCode::kNameLength - 1 && entry.m_szCodeText[i] != 0; ++i)
      outText[i] = entry.m_szCodeText[i];
    outText[i] = 0;
  }
  return entry.GetValue();
}
