#include "game/villages/cltPostOfficeManager.h"

#include "platform/LittleEndian.h"

cltPostOfficeManager::cltPostOfficeManager() = default;

cltPostOfficeManager::~cltPostOfficeManager() = default;

bool cltPostOfficeManager::ClearBox(int box) {
  if (!ValidBox(box)) return false;
  for (Letter& letter : m_Boxes[static_cast<std::size_t>(box)]) letter.fill(0);
  m_Changed[static_cast<std::size_t>(box)] = true;
  return true;
}

bool cltPostOfficeManager::DeleteLetter(int box, std::int32_t letterId) {
  if (!ValidBox(box) || letterId == 0) return false;
  for (Letter& letter : m_Boxes[static_cast<std::size_t>(box)]) {
    if (platform::le::ReadI32(letter.data()) != letterId) continue;
    platform::le::WriteI32(letter.data(), 0);
    m_Changed[static_cast<std::size_t>(box)] = true;
    return true;
  }
  return false;
}

bool cltPostOfficeManager::SetLetter(int box, int slot, const Letter& letter) {
  if (!ValidBox(box) || slot < 0 || slot >= kLettersPerBox) return false;
  m_Boxes[static_cast<std::size_t>(box)][static_cast<std::size_t>(slot)] = letter;
  return true;
}

std::int32_t cltPostOfficeManager::GetLetterId(int box, int slot) const {
  if (!ValidBox(box) || slot < 0 || slot >= kLettersPerBox) return 0;
  return platform::le::ReadI32(m_Boxes[static_cast<std::size_t>(box)][static_cast<std::size_t>(slot)].data());
}

bool cltPostOfficeManager::IsChanged(int box) const {
  return ValidBox(box) && m_Changed[static_cast<std::size_t>(box)];
}

void cltPostOfficeManager::SetChanged(int box, bool changed) {
  if (ValidBox(box)) m_Changed[static_cast<std::size_t>(box)] = changed;
}
