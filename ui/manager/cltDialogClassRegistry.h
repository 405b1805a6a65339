#pragma once
// The window classes the dialog factory can construct, by the first dialog
// id of each class (DialogIdEntry::m_nClassId). The game's window area
// registers its classes at start-up; an id whose class is not registered is
// built as a cltStandInDialog that carries the entry's name and id.
class cltDialogBase;
struct DialogIdEntry;

class cltDialogClassRegistry {
 public:
  using Maker = cltDialogBase* (*)(const DialogIdEntry& entry);

  // A later registration of the same class id replaces the earlier one.
  static void Register(int classId, Maker maker);
  static Maker Find(int classId);
  // A new window for the entry: its registered class, else a stand-in.
  static cltDialogBase* Make(const DialogIdEntry& entry);
};
