#pragma once
// The saved places of the remembered windows. At start the names come from
// "./Config/DlgPosName.dat" (one per line) and the positions from
// "./Config/DlgPos.dat" (lines "%f, %f, %d": x and y as fractions of the
// screen, and a number), line by line in step; only names of the remembered
// table are kept, each at most once. At the end both files are written back.
#include <string>

#include "ui/manager/RememberedDialogNames.h"

struct DlgPositionSlot {
  std::string m_strName;
  bool m_bHasPosition = false;
  float m_fX = 0.0f;
  float m_fY = 0.0f;
  int m_nValue = 0;
};

class cltDlgPositionSave {
 public:
  static constexpr int kMaxSlots = 20;
  static constexpr char kNameFile[] = "./Config/DlgPosName.dat";
  static constexpr char kPositionFile[] = "./Config/DlgPos.dat";

  // The table defaults to the process-wide one; the folder to "./Config/".
  explicit cltDlgPositionSave(RememberedDialogName* table = g_RememberedDialogNames,
                              std::string nameFile = kNameFile, std::string positionFile = kPositionFile);

  void Load();
  bool Save() const;

  int GetCount() const { return m_nCount; }
  const DlgPositionSlot* GetSlot(int index) const;
  DlgPositionSlot* FindSlot(const char* name);

 private:
  RememberedDialogName* m_pTable;
  std::string m_strNameFile;
  std::string m_strPositionFile;
  DlgPositionSlot m_Slots[kMaxSlots];
  int m_nCount = 0;
};
