#pragma once
// Edit boxes on a dialog whose renderer measures and records through the
// recording device (font 13: every character 7 pixels wide, lines 13 high).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "platform/Window.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/tests/DUITestSupport.h"

using DrawingRenderer = DrawingTestRenderer;

class EditBoxFixture : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    EventLog::Entries().clear();
    dialog.Init(&drawing, true);
    dialog.Setup(7, kDUIDialogNormal, nullptr, EventLog::Callback, u"", 0, 0, 0, 400, 300, 0, 0, 0, 0, false,
                 false, false, 255, 0);
    for (int key : {platform::vk::Shift, platform::vk::Control}) platform::SetHeadlessKeyDown(key, false);
  }
  void TearDown() override {
    for (int key : {platform::vk::Shift, platform::vk::Control}) platform::SetHeadlessKeyDown(key, false);
    DUITestEnvironment::TearDown();
  }

  // A box of the given size at (0, 0) with the given style bits.
  CDUIEditBox* AddBox(int id, int width, int height, std::uint32_t style = 0) {
    CDUIEditBox* box = nullptr;
    EXPECT_EQ(dialog.AddEditBox(id, 0, 0, width, height, u"", 0, (style & kDUIEditStyleMultiLine) != 0,
                                (style & kDUIEditStyleReadOnly) != 0, {}, 13, 400, false, &box),
              kDUI_OK);
    box->AddStyle(style);
    return box;
  }
  static void Type(CDUIEditBox* box, std::u16string_view text) {
    for (char16_t c : text) box->MsgProc(platform::wm::Char, c, 0);
  }
  static void Key(CDUIEditBox* box, int key) { box->HandleKeyboard(platform::wm::KeyDown, key, 0); }
  static std::u16string Text(const CDUIEditBox* box) { return box->GetText(); }
  static std::vector<std::uint32_t> Events() {
    std::vector<std::uint32_t> events;
    for (const EventLog::Entry& entry : EventLog::Entries()) events.push_back(entry.event);
    return events;
  }
  std::vector<std::u16string> DrawnTexts() const {
    std::vector<std::u16string> texts;
    for (const DUIDrawCall& call : drawing.device.calls)
      if (call.kind == DUIDrawCall::kText) texts.push_back(call.name);
    return texts;
  }

  DrawingRenderer drawing;
  CDUIDialog dialog;
};
