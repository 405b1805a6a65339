#include "ui/manager/cltStandInDialog.h"

#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/DUIServices.h"

void cltStandInDialog::Create() { Start(m_Entry.m_nRegistersAs); }

void cltStandInDialog::Create(int index) {
  m_nStartIndex = index;
  // Windows started with the id itself take it from the index.
  const bool idFromIndex = m_Entry.m_eStart == kIndexFromId && m_Entry.m_nIndexBase == 0;
  Start(idFromIndex ? index : m_Entry.m_nRegistersAs);
}

void cltStandInDialog::Start(int registeredId) {
  ++m_nStartCount;
  if (m_Entry.m_bBuiltByOpener) return;
  if (m_bCreated) {
    if (m_bVisible) Close();
    return;
  }
  m_nID = registeredId;
  m_nKind = kDUIDialogNormal;
  m_bVisible = false;
  m_bCreated = true;
  if (cltDUIManager* manager = DUIServices::s_pManager) manager->MarkDialogCreated(registeredId, true);
}
