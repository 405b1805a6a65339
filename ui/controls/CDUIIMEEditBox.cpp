#include "ui/controls/CDUIIMEEditBox.h"

CDUIIMEEditBox::CDUIIMEEditBox(CDUIDialog* dialog) : CDUIEditBox(dialog) {
  m_Type = kDUIIMEEditBox;
  m_pDialog = dialog;
}
