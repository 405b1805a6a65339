#pragma once
// DUITestEnvironment installs the service doubles and clears the toolkit's
// process-wide state around each test; a probe control and an event log.
#include <gtest/gtest.h>

#include <vector>

#include "ui/tests/DUITestDoubles.h"

// Installs the doubles and resets the toolkit's shared state.
class DUITestEnvironment : public ::testing::Test {
 protected:
  void SetUp() override {
    DUIServices::s_pClient = &client;
    DUIServices::s_pManager = &manager;
    DUIServices::s_pLook = &look;
    DUIServices::s_pInput = &input;
    CDUIDialog::SetFocusControl(nullptr);
  }
  void TearDown() override {
    manager.FlushClosedDialogs();
    CDUIDialog::SetFocusControl(nullptr);
    DUIServices::s_pClient = nullptr;
    DUIServices::s_pManager = nullptr;
    DUIServices::s_pLook = nullptr;
    DUIServices::s_pInput = nullptr;
  }

  // A dialog set up at (x, y) with the given size, registered with the renderer.
  void MakeDialog(CDUIDialog& dialog, int id, int x, int y, int width, int height,
                  DUIEventCallback callback = nullptr, bool draggable = false) {
    dialog.Init(&renderer, true);
    dialog.Setup(id, kDUIDialogNormal, nullptr, callback, u"", 0, x, y, width, height, 0, 0, 0, 0, draggable,
                 false, false, 255, 0);
  }

  TestRenderer renderer;
  TestLook look;
  TestInput input;
  TestClient client;
  cltDUIManager manager{&renderer};
};

// A control that can take the focus and records what reaches it.
class ProbeControl : public CDUIControl {
 public:
  explicit ProbeControl(CDUIDialog* dialog, bool focusable = true)
      : CDUIControl(dialog), focusable(focusable) {
    m_Type = kDUIStatic;
    m_pDialog = dialog;
  }
  bool CanHaveFocus() override { return focusable; }
  bool HandleKeyboard(std::uint32_t message, std::uintptr_t wParam, std::intptr_t) override {
    keys.push_back(message);
    if (message == platform::wm::KeyDown && wParam == 13 && m_pDialog != nullptr)
      m_pDialog->SendEvent(kDUIEventButtonClicked, true, this);
    return takeKeys;
  }
  bool HandleMouse(std::uint32_t message, int x, int y, std::uintptr_t, std::intptr_t) override {
    mouse.push_back({static_cast<int>(message), x, y});
    if (message == platform::wm::LButtonUp && m_pDialog != nullptr)
      m_pDialog->SendEvent(kDUIEventButtonClicked, true, this);
    return takeMouse;
  }
  void OnFocusIn() override {
    CDUIControl::OnFocusIn();
    ++focusIns;
  }
  void OnFocusOut() override {
    CDUIControl::OnFocusOut();
    ++focusOuts;
  }

  struct MouseHit {
    int message, x, y;
  };
  bool focusable;
  bool takeKeys = true;
  bool takeMouse = true;
  std::vector<std::uint32_t> keys;
  std::vector<MouseHit> mouse;
  int focusIns = 0;
  int focusOuts = 0;
};

// Adds a probe at (x, y, width, height) to the dialog and returns it.
inline ProbeControl* AddProbe(CDUIDialog& dialog, int id, int x, int y, int width, int height,
                              bool isDefault = false) {
  auto* probe = new ProbeControl(&dialog);
  EXPECT_EQ(dialog.AddControl(probe), kDUI_OK);
  probe->SetID(id);
  probe->SetLocation(x, y);
  probe->SetSize(width, height);
  probe->SetDefault(isDefault);
  return probe;
}

// Events seen by a dialog callback.
struct EventLog {
  struct Entry {
    std::uint32_t event;
    int controlId;
    CDUIControl* control;
    void* context;
  };
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
  static void Callback(std::uint32_t event, int controlId, CDUIControl* control, void* context) {
    Entries().push_back({event, controlId, control, context});
  }
};
