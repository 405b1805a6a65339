#include "client/cltClient.h"

#include "client/ProcessGlobals.h"
#include "platform/Sync.h"
#include "support/ShowMessage.h"

namespace {
constexpr int kShowWindow = 5;  // SW_SHOW
}

cltClient::cltClient(const char16_t* className, platform::WindowHandle window, void* instance,
                     std::int32_t runMode, std::int32_t serviceCode)
    : cltCommonLogic(className, window, instance, runMode, serviceCode),
      m_iServiceCode(serviceCode) {}

cltClient::~cltClient() = default;

bool cltClient::Init() {
  // The screen size is the main window's client area until the display
  // options take part in the start.
  int width = 0;
  int height = 0;
  platform::ClientSize(m_hWnd, width, height);
  if (width <= 0 || height <= 0) {
    ShowMessage(u"ashfd", u"Create : %d, %d", width, height);
    g_dwQuitRequestTime = 1;
    return false;
  }
  m_iClientWidth = width;
  m_iClientHeight = height;
  platform::ShowAppWindow(m_hWnd, kShowWindow);
  return true;
}

void cltClient::RegisterUpdaters() {
  // The game-logic updaters join the main list with the per-frame game state.
}

void cltClient::RegisterAfterRenderUpdater() {
  // The world's updaters join the after-render list with the world system.
}

void cltClient::NetworkOperation() {
  // The login and game sessions join the client with its network start.
}

void cltClient::AddChatText(const char16_t* speaker, std::int32_t /*value*/,
                            const char16_t* text, std::int32_t /*chatKind*/) {
  if (speaker == nullptr || text == nullptr) return;
  // The chat window (dialog 4) belongs to the dialog manager, which the
  // client does not hold yet: there is no window to add the line to.
}

std::int32_t cltClient::GetGameState() const { return m_iGameState; }

std::int32_t cltClient::SetGameState(std::int32_t state) {
  return platform::InterlockedExchange32(&m_iGameState, state);
}
