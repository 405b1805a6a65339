#pragma once
// Test doubles of the client's frame step: a system cursor that keeps the
// cursors shown, a game window that counts its periodic actions, and a swap
// of the client's cursor object for one on a given system cursor.
#include <vector>

#include "client/cltClient.h"
#include "ui/manager/cltDialogBase.h"
#include "ui/services/ICursorSystem.h"
#include "ui/services/cltCursor.h"

namespace logintest {

// A system cursor whose every file loads; it keeps the cursors shown.
class ShownCursors : public ICursorSystem {
 public:
  Handle LoadCursorFile(const char16_t*) override { return &loaded[count++ % cltCursor::kKinds]; }
  void DestroyCursor(Handle) override {}
  void SetCursor(Handle cursor) override { shown.push_back(cursor); }
  bool GetCursorPos(DUIPoint* screen) override {
    *screen = {};
    return true;
  }
  void SetCursorPos(int, int) override {}
  bool GetClientScreenRect(DUIRect* rect) override {
    *rect = {0, 0, 800, 600};
    return true;
  }
  char loaded[cltCursor::kKinds] = {};
  int count = 0;
  std::vector<Handle> shown;
};

// A game window that counts its periodic actions.
class CountingDialog : public cltDialogBase {
 public:
  void OnAction() override { ++actions; }
  int actions = 0;
};

// Gives the client a cursor object on `system` for the scope; it goes
// before the system cursor it uses.
class ClientCursorSwap {
 public:
  ClientCursorSwap(cltClient& client, ICursorSystem* system) : m_Client(client) {
    delete m_Client.pclCursor;
    m_Client.pclCursor = new cltCursor(system);
  }
  ~ClientCursorSwap() {
    delete m_Client.pclCursor;
    m_Client.pclCursor = nullptr;
  }
  ClientCursorSwap(const ClientCursorSwap&) = delete;
  ClientCursorSwap& operator=(const ClientCursorSwap&) = delete;

 private:
  cltClient& m_Client;
};

}  // namespace logintest
