#pragma once
// The window of a dialog id whose class the game has not registered: it
// carries the id table's entry, takes the id its description would register
// it under, marks itself created at its first start and closes itself when
// it is started again while shown. It loads no description.
#include "ui/manager/DialogIdTable.h"
#include "ui/manager/cltDialogBase.h"

class cltStandInDialog : public cltDialogBase {
 public:
  explicit cltStandInDialog(const DialogIdEntry& entry) : m_Entry(entry) {}

  void Create() override;
  void Create(int index) override;

  const DialogIdEntry& GetEntry() const { return m_Entry; }
  const char* GetRootName() const { return m_Entry.m_szRootName; }
  // The index of the last index-form start, -1 before one.
  int GetStartIndex() const { return m_nStartIndex; }
  int GetStartCount() const { return m_nStartCount; }

 private:
  void Start(int registeredId);

  const DialogIdEntry& m_Entry;
  int m_nStartIndex = -1;
  int m_nStartCount = 0;
};
