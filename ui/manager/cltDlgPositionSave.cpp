#include "ui/manager/cltDlgPositionSave.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/FileSystem.h"

namespace {
// Lines of a text file; CR LF or LF ends a line, a last line without one
// counts too. Missing file: no lines.
std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::uint8_t> bytes;
  std::vector<std::string> lines;
  if (!platform::ReadWholeFile(path, bytes)) return lines;
  std::string line;
  for (std::uint8_t b : bytes) {
    if (b == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (b != '\r') {
      line.push_back(static_cast<char>(b));
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// "%f, %f, %d"; false when the line does not hold all three.
bool ParsePosition(const std::string& line, float& x, float& y, int& value) {
  return std::sscanf(line.c_str(), "%f , %f , %d", &x, &y, &value) == 3;
}
}  // namespace

cltDlgPositionSave::cltDlgPositionSave(RememberedDialogName* table, std::string nameFile,
                                       std::string positionFile)
    : m_pTable(table), m_strNameFile(std::move(nameFile)), m_strPositionFile(std::move(positionFile)) {}

const DlgPositionSlot* cltDlgPositionSave::GetSlot(int index) const {
  return index >= 0 && index < m_nCount ? &m_Slots[index] : nullptr;
}

DlgPositionSlot* cltDlgPositionSave::FindSlot(const char* name) {
  if (name == nullptr) return nullptr;
  for (int i = 0; i < m_nCount; ++i)
    if (m_Slots[i].m_strName == name) return &m_Slots[i];
  return nullptr;
}

void cltDlgPositionSave::Load() {
  m_nCount = 0;
  const std::vector<std::string> names = ReadLines(m_strNameFile);
  const std::vector<std::string> positions = ReadLines(m_strPositionFile);
  for (std::size_t i = 0; i < names.size() && m_nCount < kMaxSlots; ++i) {
    RememberedDialogName* entry = nullptr;
    for (std::size_t t = 0; t < kRememberedDialogNameCount; ++t) {
      if (!m_pTable[t].m_bMatched && names[i] == m_pTable[t].m_szName) {
        entry = &m_pTable[t];
        break;
      }
    }
    if (entry == nullptr) continue;
    entry->m_bMatched = true;
    DlgPositionSlot& slot = m_Slots[m_nCount++];
    slot = DlgPositionSlot{};
    slot.m_strName = entry->m_szName;
    if (i < positions.size())
      slot.m_bHasPosition = ParsePosition(positions[i], slot.m_fX, slot.m_fY, slot.m_nValue);
  }
  for (std::size_t t = 0; t < kRememberedDialogNameCount && m_nCount < kMaxSlots; ++t) {
    if (m_pTable[t].m_bMatched) continue;
    DlgPositionSlot& slot = m_Slots[m_nCount++];
    slot = DlgPositionSlot{};
    slot.m_strName = m_pTable[t].m_szName;
  }
}

bool cltDlgPositionSave::Save() const {
  std::string names;
  std::string positions;
  for (int i = 0; i < m_nCount; ++i) {
    const DlgPositionSlot& slot = m_Slots[i];
    names += slot.m_strName;
    names += "\r\n";
    char line[96];
    std::snprintf(line, sizeof(line), "%f, %f, %d\r\n", slot.m_fX, slot.m_fY, slot.m_nValue);
    positions += line;
  }
  const bool namesOk = platform::WriteWholeFile(m_strNameFile, names.data(), names.size());
  const bool positionsOk = platform::WriteWholeFile(m_strPositionFile, positions.data(), positions.size());
  return namesOk && positionsOk;
}
