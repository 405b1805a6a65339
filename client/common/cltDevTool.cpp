#include "client/common/cltDevTool.h"

cltDevTool::cltDevTool() = default;

cltDevTool::~cltDevTool() = default;

bool cltDevTool::PreTranslate(const platform::WindowMessage& message) {
  if (m_hWnd == nullptr || !platform::IsAppWindow(m_hWnd)) return false;
  return HandleDialogMessage(message);
}

bool cltDevTool::HandleDialogMessage(const platform::WindowMessage& /*message*/) { return false; }
