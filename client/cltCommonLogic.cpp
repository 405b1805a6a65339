#include "client/cltCommonLogic.h"

cltCommonLogic::cltCommonLogic(const char16_t* className, platform::WindowHandle window,
                               void* instance, std::int32_t runMode, std::int32_t secondMode)
    : m_hWnd(window), m_hInstance(instance), m_iRunMode(runMode), m_iSecondMode(secondMode) {
  if (className != nullptr) {
    m_className = className;
    if (m_className.size() > kClassNameLength) m_className.resize(kClassNameLength);
  }
}

cltCommonLogic::~cltCommonLogic() = default;

void cltCommonLogic::AfterInit() {
  // The window timer, the timer resolution and the tables loaded at this
  // point belong to the game-data managers, which join the client later.
}

bool cltCommonLogic::PreTranslateToolMessage(const platform::WindowMessage& /*message*/) {
  return false;
}
