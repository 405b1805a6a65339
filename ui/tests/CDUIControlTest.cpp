#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/CDUIButton.h"
#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/DUIBlockPool.h"

using ControlTest = DUITestEnvironment;

TEST_F(ControlTest, HitTestIsStrictContainsPointIsHalfOpen) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* c = AddProbe(dialog, 10, 10, 20, 30, 40);
  struct Case {
    int x, y;
    bool hit, contains;
  };
  const Case cases[] = {{10, 20, false, true}, {11, 21, true, true},   {40, 30, false, false},
                        {39, 59, true, true},  {25, 60, false, false}, {9, 30, false, false}};
  for (const Case& k : cases) {
    EXPECT_EQ(c->HitTest(k.x, k.y), k.hit) << k.x << "," << k.y;
    EXPECT_EQ(c->ContainsPoint(k.x, k.y), k.contains) << k.x << "," << k.y;
  }
  c->SetVisible(false);
  EXPECT_FALSE(c->HitTest(20, 30));
}

TEST_F(ControlTest, HidingTheFocusControlReleasesTheFocus) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* c = AddProbe(dialog, 10, 10, 10, 30, 30);
  dialog.RequestFocus(c);
  ASSERT_EQ(CDUIDialog::GetFocusControl(), c);
  const int releasesBefore = input.releases;
  c->Show(true);  // unchanged: nothing at all
  EXPECT_EQ(CDUIDialog::GetFocusControl(), c);
  EXPECT_EQ(input.releases, releasesBefore);
  c->Show(false);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  EXPECT_EQ(c->focusOuts, 1);
  EXPECT_FALSE(c->GetVisible());
}

TEST_F(ControlTest, TextColourByComponentsChangesOnlyTheCurrentColour) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* c = AddProbe(dialog, 10, 0, 0, 10, 10);
  CDUIElement* e = c->GetElement(0);
  ASSERT_NE(e, nullptr);
  e->m_FontColor.m_States[kDUIStateNormal] = 0xFF112233u;
  c->SetTextColor(10, 20, 30, -1);
  EXPECT_EQ(e->m_FontColor.CurrentArgb(), 0xFF0A141Eu);
  EXPECT_EQ(e->m_FontColor.m_States[kDUIStateNormal], 0xFF112233u);
  c->SetTextColor(0xFF445566u);
  EXPECT_EQ(e->m_FontColor.m_States[kDUIStateNormal], 0xFF445566u);
  EXPECT_EQ(e->m_FontColor.CurrentArgb(), 0xFF445566u);
}

TEST_F(ControlTest, PackedTextureRectangleAndButtonQuarter) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* probe = AddProbe(dialog, 10, 0, 0, 10, 10);
  probe->SetTextureRectPacked(0 | (40u << 16), 0 | (20u << 16));
  EXPECT_EQ(probe->GetTextureRect(), (DUIRect{0, 0, 40, 20}));
  CDUIButton* button = nullptr;
  ASSERT_EQ(dialog.AddButton(11, 0, 0, 10, 10, u"", 0, {}, 13, 400, 0, false, &button), kDUI_OK);
  button->SetTextureRectPacked(0 | (40u << 16), 0 | (20u << 16));
  EXPECT_EQ(button->GetTextureRect(), (DUIRect{0, 0, 10, 20}));
  // Negative halves are sign-extended.
  probe->SetTextureRectPacked(0xFFFFu | (8u << 16), 0xFFFEu | (4u << 16));
  EXPECT_EQ(probe->GetTextureRect(), (DUIRect{-1, -2, 8, 4}));
}

TEST_F(ControlTest, SettingTheSameTextureNameRegistersNothing) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* c = AddProbe(dialog, 10, 0, 0, 10, 10);
  const int slots = dialog.m_Textures.GetSize();
  c->SetTexture(u"DUI/Data/Some/texture_a.tga");
  EXPECT_EQ(dialog.m_Textures.GetSize(), slots + 1);
  EXPECT_EQ(c->GetElement(0)->m_nTextureIndex, slots);
  c->SetTexture(u"DUI/Data/Some/texture_a.tga");
  EXPECT_EQ(dialog.m_Textures.GetSize(), slots + 1);
  c->SetTexture(u"");
  c->SetTexture(nullptr);
  EXPECT_EQ(dialog.m_Textures.GetSize(), slots + 1);
}

TEST_F(ControlTest, MouseTransparentBitMovesTheDefaultMark) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* first = AddProbe(dialog, 1, 0, 0, 10, 10);
  ProbeControl* middle = AddProbe(dialog, 2, 0, 0, 10, 10);
  ProbeControl* last = AddProbe(dialog, 3, 0, 0, 10, 10, true);
  // The ring holds only this dialog: from the last control it wraps round.
  last->SetStateFlags(kDUIStateMouseTransparent, true);
  EXPECT_FALSE(last->IsDefault());
  EXPECT_TRUE(first->IsDefault());
  middle->SetStateFlags(kDUIStateMouseTransparent | kDUIStateWheelAnyway, true);
  EXPECT_TRUE(last->IsDefault());
  EXPECT_TRUE(middle->TestStateFlags(kDUIStateWheelAnyway));
  middle->SetStateFlags(kDUIStateWheelAnyway, false);
  EXPECT_FALSE(middle->TestStateFlags(kDUIStateWheelAnyway));
  EXPECT_TRUE(middle->TestStateFlags(kDUIStateMouseTransparent));
}

TEST_F(ControlTest, FocusInActivatesTheDialogUnlessBlocked) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  ProbeControl* c = AddProbe(dialog, 1, 0, 0, 10, 10);
  c->OnFocusIn();
  EXPECT_TRUE(c->HasFocus());
  EXPECT_EQ(renderer.active, &dialog);
  c->SetStateFlags(kDUIStateNoFocusOut, true);
  c->OnFocusOut();
  EXPECT_TRUE(c->HasFocus());
  c->SetStateFlags(kDUIStateNoFocusOut, false);
  c->OnFocusOut();
  EXPECT_FALSE(c->HasFocus());
  EXPECT_EQ(renderer.active, nullptr);
  c->SetStateFlags(kDUIStateNoFocusIn, true);
  c->OnFocusIn();
  EXPECT_FALSE(c->HasFocus());
}

TEST(CDUIBlendColor, InitialiseAndBlend) {
  CDUIBlendColor color;
  color.Init(0xFF204060u);
  EXPECT_EQ(color.m_States[kDUIStateNormal], 0xFF204060u);
  EXPECT_EQ(color.m_States[kDUIStateDisabled], 0xC8808080u);
  EXPECT_EQ(color.m_States[kDUIStateHidden], 0u);
  EXPECT_EQ(color.m_States[kDUIStatePressed], 0xFF204060u);
  EXPECT_EQ(color.CurrentArgb(), 0u);
  // One thirtieth of a second at rate 0.7 covers 30% of the way.
  color.Blend(kDUIStateNormal, 1.0f / 30.0f);
  EXPECT_NEAR(color.m_Current[3], 0.3f, 1e-4);
  color.Blend(kDUIStateNormal, 10.0f);
  EXPECT_EQ(color.CurrentArgb(), 0xFF204060u);
}

TEST(CDUIControl, ElementsUpToAnIndexAreMadeAndKeepTheirOwnValues) {
  CDUIControl control(nullptr);
  CDUIElement look;
  look.m_nTextureIndex = 7;
  for (int index : {0, 5, 3, 12}) {
    look.m_nFontIndex = index;
    ASSERT_EQ(control.SetElement(index, &look), kDUI_OK);
  }
  EXPECT_EQ(control.SetElement(-1, &look), kDUI_E_INVALIDARG);
  EXPECT_EQ(control.SetElement(0, nullptr), kDUI_E_INVALIDARG);
  ASSERT_EQ(control.m_Elements.GetSize(), 13);
  for (int i = 0; i < 13; ++i) {
    const CDUIElement* element = control.GetElement(i);
    ASSERT_NE(element, nullptr) << i;
    for (int j = 0; j < i; ++j) EXPECT_NE(element, control.GetElement(j));
    const bool set = i == 0 || i == 3 || i == 5 || i == 12;
    EXPECT_EQ(element->m_nTextureIndex, set ? 7 : 0) << i;
    EXPECT_EQ(element->m_nFontIndex, set ? i : 0) << i;
  }
}

TEST(DUITextLength, EveryStartLengthAndLimit) {
  // Texts at every position of a 16-byte block, ending before, at and after
  // the limit, and a text that fills its buffer up to a page's end.
  alignas(16) char16_t buffer[64];
  for (std::size_t start = 0; start < 16; ++start) {
    for (std::size_t length = 0; length + start < 63; ++length) {
      for (char16_t& c : buffer) c = u'x';
      buffer[start + length] = 0;
      const char16_t* text = buffer + start;
      for (std::size_t limit : {std::size_t{0}, std::size_t{1}, length, length + 1, std::size_t{7},
                                std::size_t{8}, std::size_t{9}, std::size_t{1000}}) {
        const std::size_t expected = length < limit ? length : limit;
        EXPECT_EQ(DUITextLength(text, limit), expected) << start << " " << length << " " << limit;
      }
    }
  }
  EXPECT_EQ(DUITextLength(nullptr, 5), 0u);

  // Copies keep at most capacity - 1 characters and write nothing beyond
  // the terminator.
  char16_t copy[8];
  for (char16_t& c : copy) c = u'#';
  DUICopyText(copy, 5, u"abcdefgh");
  EXPECT_EQ(std::u16string(copy), u"abcd");
  EXPECT_EQ(copy[5], u'#');
  DUICopyText(copy, 8, u"");
  EXPECT_EQ(copy[0], 0);
  EXPECT_EQ(copy[1], u'b');
}

TEST(DUIBlockPool, BlocksOfEverySizeAreUsableAndDistinctWhileHeld) {
  const std::size_t sizes[] = {0, 1, 63, 64, 65, 1500, 4096, 4097, 10584, 16384, 16385, 20000};
  for (int round = 0; round < 2; ++round) {  // the second round may reuse the first round's blocks
    std::vector<std::pair<unsigned char*, std::size_t>> held;
    for (std::size_t size : sizes) {
      for (int copy = 0; copy < 3; ++copy) {
        auto* block = static_cast<unsigned char*>(DUIBlockPool::Allocate(size));
        ASSERT_NE(block, nullptr) << size;
        std::memset(block, 0xA0 + copy, size);
        held.emplace_back(block, size);
      }
    }
    for (std::size_t i = 0; i < held.size(); ++i) {
      const auto [block, size] = held[i];
      for (std::size_t j = 0; j < size; ++j) ASSERT_EQ(block[j], 0xA0 + static_cast<int>(i % 3)) << size;
    }
    for (const auto& [block, size] : held) DUIBlockPool::Release(block, size);
  }
  DUIBlockPool::Release(nullptr, 64);
}
