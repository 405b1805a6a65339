// Events of the clickable controls, from scripted mouse and key input.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIImageStatic.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/tests/ControlTestSupport.h"

namespace {
using platform::wm::LButtonDblClk;
using platform::wm::LButtonDown;
using platform::wm::LButtonUp;
using platform::wm::MouseMove;
using platform::wm::RButtonDown;
using platform::wm::RButtonUp;

// The dialog sits at (100, 50); every control of a case at (10, 10) in it,
// 60 x 20 pixels: client points (120, 65) are on it, (300, 200) off it.
constexpr int kOnX = 120;
constexpr int kOnY = 65;
constexpr int kOffX = 300;
constexpr int kOffY = 200;

struct EventCase {
  const char* name;
  // Makes the control (id 7) in the dialog and returns it.
  std::function<CDUIControl*(CDUIDialog&)> make;
  std::vector<ScriptStep> script;
  std::vector<std::uint32_t> events;
  // Checked after the script.
  std::function<void(CDUIControl*)> check;
};

CDUIButton* Button(CDUIDialog& d) {
  CDUIButton* b = nullptr;
  d.AddButton(7, 10, 10, 60, 20, u"", 0, {0, 0, 40, 10}, 13, 400, 0, false, &b);
  return b;
}

CDUIRadioButton* Radio(CDUIDialog& d, int id, int y, bool checked) {
  CDUIRadioButton* r = nullptr;
  d.AddRadioButton(id, 2, 10, y, 60, 20, u"", 0, {}, checked, 0, false, &r);
  return r;
}

CDUIImageStatic* Picture(CDUIDialog& d) {
  CDUIImageStatic* p = nullptr;
  d.AddImageStatic(7, 10, 10, 60, 20, u"", 0, {}, false, &p);
  return p;
}

const std::vector<EventCase>& Cases() {
  static const std::vector<EventCase> cases = {
      {"ButtonClickedOverItself",
       [](CDUIDialog& d) { return Button(d); },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX + 5, kOnY}},
       {kDUIEventButtonClicked},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUIButton*>(c)->IsPressed()); }},
      {"ButtonReleasedOutsideSendsNothing",
       [](CDUIDialog& d) { return Button(d); },
       {{LButtonDown, kOnX, kOnY}, {MouseMove, kOffX, kOffY}, {LButtonUp, kOffX, kOffY}},
       {},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUIButton*>(c)->IsPressed()); }},
      {"ButtonClickingOnPressSendsAtThePress",
       [](CDUIDialog& d) {
         CDUIButton* b = Button(d);
         b->SetStateFlags(kDUIStateClickOnPress, true);
         return b;
       },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}},
       {kDUIEventButtonClicked},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUIButton*>(c)->IsPressed()); }},
      {"LockedButtonIgnoresTheLeftButtonButNotTheRight",
       [](CDUIDialog& d) {
         CDUIButton* b = Button(d);
         b->SetLocked(true);
         return b;
       },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}, {RButtonDown, kOnX, kOnY}},
       {kDUIEventButtonRClicked},
       nullptr},
      {"RightPressOffTheButtonSendsNothing",
       [](CDUIDialog& d) { return Button(d); },
       {{RButtonDown, kOffX, kOffY}},
       {},
       nullptr},
      {"CheckBoxClickFlipsTheState",
       [](CDUIDialog& d) {
         CDUICheckBox* c = nullptr;
         d.AddCheckBox(7, 10, 10, 60, 20, u"", 0, {}, true, 0, false, &c);
         return c;
       },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}},
       {kDUIEventCheckBoxChanged},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUICheckBox*>(c)->IsChecked()); }},
      {"CheckedRadioClickedAgainStaysCheckedAndSendsAgain",
       [](CDUIDialog& d) {
         Radio(d, 8, 40, false);
         return Radio(d, 7, 10, true);
       },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}},
       {kDUIEventRadioButtonChanged},
       [](CDUIControl* c) { EXPECT_TRUE(static_cast<CDUIRadioButton*>(c)->IsChecked()); }},
      {"RadioReleasedOffItselfChangesNothing",
       [](CDUIDialog& d) { return Radio(d, 7, 10, false); },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOffX, kOffY}},
       {},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUIRadioButton*>(c)->IsChecked()); }},
      {"PictureDoubleClick",
       [](CDUIDialog& d) { return Picture(d); },
       {{LButtonDown, kOnX, kOnY},
        {LButtonUp, kOnX, kOnY},
        {LButtonDblClk, kOnX, kOnY},
        {LButtonUp, kOnX, kOnY}},
       {kDUIEventImageLButtonDown, kDUIEventImageLButtonUp, kDUIEventImageLDblClk, kDUIEventImageLButtonUp},
       nullptr},
      {"PicturePressReleasedOutside",
       [](CDUIDialog& d) { return Picture(d); },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOffX, kOffY}},
       {kDUIEventImageLButtonDown},
       [](CDUIControl* c) { EXPECT_FALSE(static_cast<CDUIImageStatic*>(c)->m_bLeftPressed); }},
      {"PictureRightClickAndMove",
       [](CDUIDialog& d) { return Picture(d); },
       {{MouseMove, kOnX, kOnY}, {RButtonDown, kOnX + 1, kOnY}, {RButtonUp, kOnX + 2, kOnY}},
       {kDUIEventImageMouseMove, kDUIEventImageRButtonDown, kDUIEventImageRButtonUp},
       [](CDUIControl* c) {
         auto* p = static_cast<CDUIImageStatic*>(c);
         EXPECT_EQ(p->m_RightPress, (DUIPoint{21, 15}));  // dialog coordinates
         EXPECT_EQ(p->m_LastMouse, (DUIPoint{20, 15}));
       }},
      {"PictureWithStateBitOneIsDeaf",
       [](CDUIDialog& d) {
         CDUIImageStatic* p = Picture(d);
         p->m_dwStateFlags |= kDUIStateMouseTransparent;
         return p;
       },
       {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}},
       {},
       nullptr},
      {"SliderReleaseAlwaysReports",
       [](CDUIDialog& d) {
         CDUISlider* s = nullptr;
         d.AddSlider(7, 10, 10, 60, 20, 0, 100, 0, false, &s);
         return s;
       },
       // The button of value 0 is the square centred on the left edge.
       {{LButtonDown, 112, kOnY}, {LButtonUp, 112, kOnY}},
       {kDUIEventSliderValueChanged},
       [](CDUIControl* c) { EXPECT_EQ(static_cast<CDUISlider*>(c)->GetValue(), 0); }},
  };
  return cases;
}

class ControlEventsTest : public ControlTest, public ::testing::WithParamInterface<EventCase> {};
}  // namespace

TEST_P(ControlEventsTest, ScriptGivesTheEvents) {
  const EventCase& c = GetParam();
  CDUIDialog& dialog = NewDialog();
  CDUIControl* control = c.make(dialog);
  ASSERT_NE(control, nullptr);
  EventLog::Entries().clear();
  Play(dialog, c.script);
  EXPECT_EQ(Events(), c.events);
  for (const EventLog::Entry& entry : EventLog::Entries()) EXPECT_EQ(entry.controlId, 7);
  if (c.check) c.check(control);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ControlEventsTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<EventCase>& info) {
                           return std::string(info.param.name);
                         });

class ButtonTest : public ControlTest {};

TEST_F(ButtonTest, TheCheckBoxSetterOnARadioKeepsTheGroupAndSends0401) {
  CDUIDialog& dialog = NewDialog();
  CDUIRadioButton* a = Radio(dialog, 1, 10, true);
  CDUIRadioButton* b = Radio(dialog, 2, 40, false);
  EventLog::Entries().clear();
  b->SetChecked(true, true);
  EXPECT_EQ(Events(), std::vector<std::uint32_t>{kDUIEventCheckBoxChanged});
  EXPECT_TRUE(a->IsChecked());
  EXPECT_TRUE(b->IsChecked());
  // Through the group setter the other is cleared (not from the user: dropped).
  b->SetCheckedInGroup(true, true, true);
  EXPECT_FALSE(a->IsChecked());
  EXPECT_EQ(Events().back(), kDUIEventRadioButtonChanged);
}

TEST_F(ButtonTest, ALeftPressPlaysTheClickSoundUnlessSilenced) {
  CDUIDialog& dialog = NewDialog();
  CDUIButton* button = Button(dialog);
  Play(dialog, {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}});
  button->SetClickSound(0);
  Play(dialog, {{LButtonDown, kOnX, kOnY}, {LButtonUp, kOnX, kOnY}});
  EXPECT_EQ(client.sounds, std::vector<int>{CDUIButton::kClickSound});
}

TEST_F(ButtonTest, WithoutKeyboardInputTheFocusGoesAfterEveryClick) {
  CDUIDialog& dialog = NewDialog();
  CDUIButton* button = Button(dialog);
  // Straight to the button: a press through the renderer switches every
  // dialog's keyboard input on.
  dialog.EnableKeyboardInput(false);
  EXPECT_TRUE(button->HandleMouse(LButtonDown, 20, 15, 0, 0));
  EXPECT_EQ(CDUIDialog::GetFocusControl(), button);
  EXPECT_EQ(input.capture, renderer.window);
  EXPECT_TRUE(button->HandleMouse(LButtonUp, 20, 15, 0, 0));
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_EQ(input.capture, nullptr);

  dialog.EnableKeyboardInput(true);
  button->HandleMouse(LButtonDown, 20, 15, 0, 0);
  button->HandleMouse(LButtonUp, 20, 15, 0, 0);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), button);
}

TEST_F(ButtonTest, HotkeysClickButtonsAndFlipCheckBoxes) {
  CDUIDialog& dialog = NewDialog();
  CDUIButton* button = Button(dialog);
  CDUICheckBox* box = nullptr;
  dialog.AddCheckBox(8, 10, 40, 60, 20, u"", 0, {}, false, 0, false, &box);
  dialog.EnableKeyboardInput(true);
  EventLog::Entries().clear();
  button->OnHotkey();
  EXPECT_EQ(CDUIDialog::GetFocusControl(), button);
  box->OnHotkey();
  EXPECT_TRUE(box->IsChecked());
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventButtonClicked, kDUIEventCheckBoxChanged}));
}

TEST_F(ButtonTest, FramesFollowTheStateLockedAndHighlighted) {
  CDUIDialog& dialog = NewDialog();
  CDUIButton* button = nullptr;
  // The first of four frames laid side by side.
  dialog.AddButton(7, 10, 10, 60, 20, u"DUI/Button/b.tga", 0, {0, 0, 40, 20}, 13, 400, 0, false, &button);
  struct Row {
    const char* name;
    std::function<void()> set;
    int frame;
    int state;
  };
  const Row rows[] = {
      {"normal", [] {}, 0, kDUIStateNormal},
      {"highlighted", [&] { button->SetHighlight(true); }, 2, kDUIStateMouseOver},
      {"locked", [&] { button->SetLocked(true); }, 3, kDUIStateDisabled},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.set();
    device.calls.clear();
    dialog.OnRender(1.0f, dialog.GetID());
    const std::vector<DUIDrawCall> sprites = Calls(DUIDrawCall::kSprite);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0].source, (DUIRect{40 * row.frame, 0, 40 * row.frame + 40, 20}));
    EXPECT_EQ(sprites[0].destination, (DUIRect{110, 60, 170, 80}));
    EXPECT_EQ(button->GetDrawState(), row.state);
    EXPECT_EQ(button->GetTextureRect(), (DUIRect{0, 0, 40, 20}));  // restored after drawing
  }
}

TEST_F(ButtonTest, HeldDownOnlyWhilePressedFocusedAndUnderTheMouse) {
  CDUIDialog& dialog = NewDialog();
  CDUIButton* button = Button(dialog);
  dialog.EnableKeyboardInput(true);
  Send(dialog, {MouseMove, kOnX, kOnY});
  EXPECT_FALSE(button->IsHeldDown());
  Send(dialog, {LButtonDown, kOnX, kOnY});
  EXPECT_TRUE(button->IsHeldDown());
  Send(dialog, {LButtonUp, kOnX, kOnY});
  EXPECT_FALSE(button->IsHeldDown());
}

TEST_F(ButtonTest, PictureReportsWheelStepsAndReturn) {
  CDUIDialog& dialog = NewDialog();
  CDUIImageStatic* picture = Picture(dialog);
  EXPECT_TRUE(picture->HandleMouse(platform::wm::MouseWheel, 15, 15, WheelNotches(-1), 0));
  EXPECT_EQ(picture->m_nWheelSteps, -1);
  EXPECT_FALSE(picture->HandleKeyboard(platform::wm::KeyDown, kDUIKeyReturn, 0));
  EXPECT_EQ(Events(), (std::vector<std::uint32_t>{kDUIEventImageWheel, kDUIEventImageReturn}));
  picture->m_dwStateFlags |= kDUIStateMouseTransparent;
  EXPECT_FALSE(picture->HandleKeyboard(platform::wm::KeyDown, kDUIKeyReturn, 0));
  EXPECT_EQ(Events().size(), 2u);
}

TEST_F(ButtonTest, PictureTextsAreCutAndNullIsRefused) {
  CDUIDialog& dialog = NewDialog();
  CDUIImageStatic* picture = Picture(dialog);
  EXPECT_EQ(picture->SetText(nullptr), 1);
  const std::u16string longText(300, u'x');
  EXPECT_EQ(picture->SetText(longText.c_str()), 0);
  EXPECT_EQ(std::u16string(picture->GetText()).size(), 259u);
  picture->SetTooltipText(std::u16string(900, u't').c_str());
  EXPECT_TRUE(picture->IsTooltipOn());
  EXPECT_EQ(std::u16string(picture->GetTooltipText()).size(), 767u);
  picture->SetTooltipText(nullptr);
  EXPECT_FALSE(picture->IsTooltipOn());
}
