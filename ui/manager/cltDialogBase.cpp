#include "ui/manager/cltDialogBase.h"

void cltDialogBase::Show(bool show) {
  if (show == m_bVisible) return;
  m_bVisible = show;
}

void cltDialogBase::SetPosition(int x, int y) {
  if (IsChildDialog()) {
    x += m_pParent->m_x;
    y += m_pParent->m_y;
  }
  const int dx = x - m_x;
  const int dy = y - m_y;
  SetLocation(x, y);
  for (int i = 0; i < m_Children.GetSize(); ++i)
    if (CDUIDialog* child = m_Children.GetAt(i)) child->MoveBy(dx, dy);
}
