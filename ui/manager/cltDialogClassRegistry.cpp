#include "ui/manager/cltDialogClassRegistry.h"

#include <array>

#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltStandInDialog.h"

namespace {
std::array<cltDialogClassRegistry::Maker, 1625>& Makers() {
  static std::array<cltDialogClassRegistry::Maker, 1625> makers{};
  return makers;
}
}  // namespace

void cltDialogClassRegistry::Register(int classId, Maker maker) {
  if (classId >= 1 && classId <= 1624) Makers()[static_cast<std::size_t>(classId)] = maker;
}

cltDialogClassRegistry::Maker cltDialogClassRegistry::Find(int classId) {
  return classId >= 1 && classId <= 1624 ? Makers()[static_cast<std::size_t>(classId)] : nullptr;
}

cltDialogBase* cltDialogClassRegistry::Make(const DialogIdEntry& entry) {
  if (Maker maker = Find(entry.m_nClassId)) return maker(entry);
  return new cltStandInDialog(entry);
}
