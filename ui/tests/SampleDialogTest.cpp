// A dialog with one of each control, drawn by the shared renderer onto the
// recording device: the draw list shows every control, in the order of the
// dialog's list, with the open combo list over the controls after it and
// the tooltip last.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUIComboBox.h"
#include "ui/controls/CDUIImageStatic.h"
#include "ui/controls/CDUIListBox.h"
#include "ui/controls/CDUIListView.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/tests/ControlTestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"

class SampleDialogTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    DUIServices::s_pLook = &realLook;
  }
  CDUIDialogLook realLook;
};

TEST_F(SampleDialogTest, OneOfEachControlIsDrawnInOrder) {
  CDUIIconSheets sheets(&rm, nullptr);
  rm.SetIconSheets(&sheets);
  sheets.OnDeviceCreated();
  ASSERT_TRUE(rm.CreateTooltip());
  CDUIDialog& dialog = NewDialog(5, 20, 20, 600, 400);
  manager.SetDialog(5, &dialog);
  dialog.EnableKeyboardInput(true);

  CDUIComboBox* combo = nullptr;
  dialog.AddComboBox(1, 10, 10, 150, 20, u"", 100, 13, 400, 0, false, &combo);
  for (const char16_t* text : {u"Easy", u"Normal", u"Hard"}) {
    CDUIComboBoxItem item;
    item.Clear();
    item.Set(0, text);
    combo->AddItem(&item);
  }
  CDUIButton* button = nullptr;
  dialog.AddButton(2, 200, 10, 80, 24, u"DUI/Button/image_21X21_00_000_.tga", 0, {0, 0, 21, 21}, 13, 400, 0,
                   false, &button);
  button->SetText(u"OK");
  CDUICheckBox* check = nullptr;
  dialog.AddCheckBox(3, 10, 40, 120, 16, u"", 0, {}, true, 0, false, &check);
  check->SetText(u"Sound");
  CDUIRadioButton* radio = nullptr;
  dialog.AddRadioButton(4, 1, 140, 40, 120, 16, u"", 0, {}, true, 0, false, &radio);
  radio->SetText(u"Windowed");
  CDUIColorStatic* colour = nullptr;
  dialog.AddColorStatic(5, 10, 70, 280, 60, u"", 0, {}, 13, 400, false, 0xFFFFFFFFu, 0, &colour);
  colour->SetText(u"<C19>Green</C> text {E012} and more");
  CDUIImageStatic* picture = nullptr;
  dialog.AddImageStatic(6, 300, 10, 40, 40, u"DUI/IMAGE/Chat_19X20_00_000_IMEBG.tga", 0, {0, 0, 19, 20},
                        false, &picture);
  CDUISlider* slider = nullptr;
  dialog.AddSlider(7, 10, 140, 200, 12, 0, 100, 30, false, &slider);
  CDUIListBox* list = nullptr;
  dialog.AddListBox(8, 10, 160, 280, 90, u"", 0, {}, 13, 400, 18, 0, false, &list);
  list->SetColumn(0, 200, u"Name", 4);
  list->SetColumn(1, 60, u"Lv", 5);
  CDUIListBoxItem row;
  row.SetCellText(0, u"Aldric");
  row.SetCellText(1, u"52");
  list->AddItem(&row);
  CDUIListView* grid = nullptr;
  dialog.AddListView(9, 300, 60, 170, 90, u"", 0, 0, 0, 2, 2, 40, 40, false, {}, &grid);
  CDUIItemSlot slot;
  cltItemRequest potion;
  ClearItemRequest(potion);
  potion.m_nUnique = 120;  // a stacking item
  slot.Set(0, 17, 0, 5, u"Potion", u"Heals", &potion, nullptr, 0);
  grid->AddCell(slot);

  // The combo box opens over the list below it; the mouse rests on the button.
  dialog.RequestFocus(combo);
  ASSERT_TRUE(combo->HandleKeyboard(platform::wm::KeyDown, kDUIKeyF4, 0));
  rm.MsgProc(rm.GetWindow(), platform::wm::MouseMove, 0, DUIMakeLParam(240, 40));
  rm.ShowTooltip(u"Confirm", button, 0);

  device.calls.clear();
  device.KeepContentOnly(true);
  for (int frame = 0; frame < 3; ++frame) rm.OnRender(0);  // colours fade in over the frames
  device.calls.clear();
  rm.OnRender(0);
  std::vector<std::u16string> texts;
  for (const DUIDrawCall& call : device.calls)
    if (call.kind == DUIDrawCall::kText) texts.push_back(call.name);
  const auto at = [&texts](const std::u16string& text) {
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (texts[i] == text) return static_cast<int>(i);
    return -1;
  };
  for (const char16_t* text : {u"OK", u"Sound", u"Windowed", u"Green", u"Aldric", u"52", u"Name", u"5",
                               u"Easy", u"Normal", u"Hard", u"Confirm"})
    EXPECT_GE(at(text), 0) << std::string(std::u16string_view(text).begin(), std::u16string_view(text).end());
  EXPECT_LT(at(u"OK"), at(u"Sound"));
  EXPECT_LT(at(u"Green"), at(u"Aldric"));
  // The open list comes after every other control, the tooltip after the dialog.
  EXPECT_GT(at(u"Normal"), at(u"5"));
  EXPECT_GT(at(u"Confirm"), at(u"Hard"));
  // Every control drew a picture: button, boxes, emoticon, picture, slider
  // parts, list highlight, icon, combo parts and the tooltip frame.
  int sprites = 0;
  for (const DUIDrawCall& call : device.calls) sprites += call.kind == DUIDrawCall::kSprite ? 1 : 0;
  EXPECT_GE(sprites, 10);
  manager.ClearDialog(5);
}
