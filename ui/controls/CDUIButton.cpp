#include "ui/controls/CDUIButton.h"

CDUIButton::CDUIButton(CDUIDialog* dialog) : CDUIStatic(dialog) {
  m_Type = kDUIButton;
  m_pDialog = dialog;
}
