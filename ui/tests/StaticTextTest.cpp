// The static text: its text and tooltip buffers, its colours and what it
// draws onto the recording device.
#include <gtest/gtest.h>

#include <string>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUIStatic.h"
#include "ui/tests/DUITestSupport.h"

using StaticTextTest = DUITestEnvironment;

TEST_F(StaticTextTest, TextIsCutTo259AndAnEqualTextChangesNothing) {
  CDUIDialog dialog;
  CDUIStatic label(&dialog);
  EXPECT_EQ(label.SetText(nullptr), 1);
  const std::u16string longText(300, u'a');
  EXPECT_EQ(label.SetText(longText.c_str()), 0);
  EXPECT_EQ(std::u16string(label.GetText()), std::u16string(259, u'a'));
  EXPECT_EQ(label.SetText(u"Hello"), 0);
  // A same text returns 0 and leaves the buffer alone (the byte after the
  // terminator shows whether it was written).
  label.m_strText[6] = u'#';
  EXPECT_EQ(label.SetText(u"Hello"), 0);
  EXPECT_EQ(label.m_strText[6], u'#');
  EXPECT_EQ(label.SetTextAndFont(nullptr, 5), 1);
  label.ClearTextBuffer();
  EXPECT_EQ(label.GetText()[0], 0);
}

TEST_F(StaticTextTest, TheTooltipBufferIsMadeOnceAndKeptWhenSwitchedOff) {
  CDUIDialog dialog;
  CDUIStatic label(&dialog);
  EXPECT_EQ(label.GetTooltipText(), nullptr);
  label.SetTooltipText(std::u16string(800, u'z').c_str());
  ASSERT_NE(label.GetTooltipText(), nullptr);
  EXPECT_TRUE(label.IsTooltipOn());
  EXPECT_EQ(std::u16string(label.GetTooltipText()).size(), 767u);
  const char16_t* buffer = label.GetTooltipText();
  label.SetTooltipText(nullptr);
  EXPECT_FALSE(label.IsTooltipOn());
  EXPECT_EQ(label.GetTooltipText(), buffer);
  label.SetTooltipText(u"again");
  EXPECT_EQ(label.GetTooltipText(), buffer);
  EXPECT_EQ(std::u16string(buffer), u"again");
  label.ClearTextAndTooltip();
  EXPECT_EQ(label.GetTooltipText(), nullptr);
}

TEST_F(StaticTextTest, AStaticIsNeverUnderTheMouseButAButtonIs) {
  CDUIDialog dialog;
  CDUIStatic label(&dialog);
  CDUIButton button(&dialog);
  for (CDUIControl* control : {static_cast<CDUIControl*>(&label), static_cast<CDUIControl*>(&button)}) {
    control->SetLocation(0, 0);
    control->SetSize(50, 20);
  }
  EXPECT_FALSE(label.ContainsPoint(10, 10));
  EXPECT_FALSE(label.CanHaveFocus());
  EXPECT_TRUE(button.ContainsPoint(10, 10));
}

TEST_F(StaticTextTest, ColourSettersTouchOnlyTheirStates) {
  CDUIDialog dialog;
  CDUIStatic label(&dialog);
  label.SetTextColor(0xFF112233u);  // no element 0 yet: nothing
  CDUIElement element;
  element.SetFont(0, 0xFFFFFFFFu, 4);
  ASSERT_EQ(label.SetElement(0, &element), kDUI_OK);
  label.SetTextColor(0xFF112233u);
  const CDUIBlendColor& font = label.GetElement(0)->m_FontColor;
  for (int state : {0, 3, 4, 5}) EXPECT_EQ(font.m_States[state], 0xFF112233u) << state;
  EXPECT_EQ(font.m_States[1], 0xC8808080u);
  EXPECT_EQ(font.m_States[2], 0u);
  EXPECT_EQ(font.CurrentArgb(), 0xFF112233u);
  label.SetTextColorF(1.0f, 0.5f, 0.0f, 1.0f);
  EXPECT_EQ(font.CurrentArgb(), 0xFFFF7F00u);
  EXPECT_EQ(font.m_States[0], 0xFF112233u);
  label.SetTextEffect(2, 1, 2, 3, 4);
  EXPECT_EQ(label.m_TextEffect.m_nMode, 2);
  EXPECT_EQ(label.m_TextEffect.m_dwColor, 0x04010203u);
}
