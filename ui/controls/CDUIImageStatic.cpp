#include "ui/controls/CDUIImageStatic.h"

CDUIImageStatic::CDUIImageStatic(CDUIDialog* dialog) : CDUIControl(dialog) {
  m_Type = kDUIImageStatic;
  m_pDialog = dialog;
}
