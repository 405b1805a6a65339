#pragma once
// The controls under test sit in dialogs of the shared renderer drawing on
// the recording device (fixed font metrics: each character half the font
// height wide, rounded up; blanks at the end of a measured text take no
// width). Input is scripted as window messages in client coordinates.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"
#include "ui/toolkit/CDUITimer.h"
#include "ui/toolkit/DUIWindowMessages.h"

// One scripted message: a message number, a point in client coordinates
// and the first parameter (wheel delta in its high word, key flags).
struct ScriptStep {
  std::uint32_t message;
  int x;
  int y;
  std::uintptr_t wParam = 0;
};

class ControlTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    device.MeasureTrailingBlanks(false);
    ASSERT_EQ(rm.OnCreateDevice(&device, renderer.window), kDUI_OK);
    rm.SetReady(true);
    EventLog::Entries().clear();
  }
  void TearDown() override {
    CDUITimer::GetGlobalTimer().Stop();
    dialogs.clear();
    DUITestEnvironment::TearDown();
  }

  // A dialog of the renderer at (x, y), reporting to the event log.
  CDUIDialog& NewDialog(int id = 5, int x = 100, int y = 50, int width = 400, int height = 300) {
    auto dialog = std::make_unique<CDUIDialog>();
    dialog->Init(&rm, true);
    dialog->Setup(id, kDUIDialogNormal, nullptr, &EventLog::Callback, u"", 0, x, y, width, height, 0, 0, 0, 0,
                  false, false, false, 255, 0);
    dialogs.push_back(std::move(dialog));
    return *dialogs.back();
  }

  // The message goes to the dialog as the renderer would hand it on.
  bool Send(CDUIDialog& dialog, const ScriptStep& step) {
    return dialog.MsgProc(renderer.window, step.message, step.wParam, DUIMakeLParam(step.x, step.y),
                          dialog.GetID());
  }
  void Play(CDUIDialog& dialog, const std::vector<ScriptStep>& steps) {
    for (const ScriptStep& step : steps) Send(dialog, step);
  }

  // The codes that reached the dialog's callback, in order.
  static std::vector<std::uint32_t> Events() {
    std::vector<std::uint32_t> codes;
    for (const EventLog::Entry& entry : EventLog::Entries()) codes.push_back(entry.event);
    return codes;
  }
  std::vector<DUIDrawCall> Calls(DUIDrawCall::Kind kind) const {
    std::vector<DUIDrawCall> found;
    for (const DUIDrawCall& call : device.calls)
      if (call.kind == kind) found.push_back(call);
    return found;
  }

  CDUIRecordingDrawDevice device;
  CDUIDialogResourceManager rm;
  std::vector<std::unique_ptr<CDUIDialog>> dialogs;
};

// Wheel notches in a message's first parameter.
inline std::uintptr_t WheelNotches(int notches) {
  return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(notches * 120) << 16);
}
