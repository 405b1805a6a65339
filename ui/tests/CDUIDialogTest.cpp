#include <gtest/gtest.h>

#include "ui/controls/CDUIButton.h"
#include "ui/controls/CDUICheckBox.h"
#include "ui/controls/CDUIRadioButton.h"
#include "ui/controls/CDUISlider.h"
#include "ui/controls/CDUIStatic.h"
#include "ui/tests/DUITestSupport.h"

class DialogTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    EventLog::Entries().clear();
  }
};

TEST_F(DialogTest, ControlEventsReachTheCallbackWithIdAndContext) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200, &EventLog::Callback);
  CDUICheckBox* box = nullptr;
  ASSERT_EQ(dialog.AddCheckBox(40, 10, 10, 20, 20, nullptr, 0, {}, false, 0, false, &box), kDUI_OK);
  ASSERT_NE(box, nullptr);
  EventLog::Entries().clear();

  box->SetCheckedInternal(true, true);
  ASSERT_EQ(EventLog::Entries().size(), 1u);
  const EventLog::Entry& e = EventLog::Entries()[0];
  EXPECT_EQ(e.event, kDUIEventCheckBoxChanged);
  EXPECT_EQ(e.controlId, 40);
  EXPECT_EQ(e.control, box);
  EXPECT_EQ(e.context, &dialog);

  dialog.SendEvent(0x0707, true, nullptr);
  ASSERT_EQ(EventLog::Entries().size(), 2u);
  EXPECT_EQ(EventLog::Entries()[1].controlId, 0);
}

TEST_F(DialogTest, NonUserEventsReachTheCallbackOnlyWhenAccepted) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200, &EventLog::Callback);
  CDUISlider* slider = nullptr;
  ASSERT_EQ(dialog.AddSlider(41, 0, 0, 100, 10, 0, 100, 50, false, &slider), kDUI_OK);
  slider->ChangeValue(70, false);
  EXPECT_TRUE(EventLog::Entries().empty());
  dialog.EnableNonUserEvents(true);
  slider->ChangeValue(80, false);
  slider->ChangeValue(80, false);  // unchanged: no event
  slider->ChangeValue(500, true);  // clamped to the range
  ASSERT_EQ(EventLog::Entries().size(), 2u);
  EXPECT_EQ(EventLog::Entries()[0].event, kDUIEventSliderValueChanged);
  EXPECT_EQ(slider->GetValue(), 100);
  // Without a callback nothing is called and nothing fails.
  dialog.SetCallback(nullptr, nullptr);
  slider->ChangeValue(10, true);
  EXPECT_EQ(EventLog::Entries().size(), 2u);
}

TEST_F(DialogTest, SetupMakesCaptionButtonsAndTheySitAtTheRightEdge) {
  CDUIDialog dialog;
  dialog.Init(&renderer, true);
  ASSERT_EQ(dialog.Setup(12, kDUIDialogNormal, nullptr, nullptr, u"DUI/Data/X/dlg_back.tga", 0, 40, 30, 300,
                         200, 0, 0, 300, 200, true, true, true, 200, 0),
            kDUI_OK);
  CDUIButton* close = dialog.GetButton(kDUICloseButtonId);
  CDUIButton* mini = dialog.GetButton(kDUIMinimizeButtonId);
  ASSERT_NE(close, nullptr);
  ASSERT_NE(mini, nullptr);
  EXPECT_EQ(close->m_x, 275);
  EXPECT_EQ(mini->m_x, 253);
  EXPECT_TRUE(close->IsDefault());
  EXPECT_EQ(std::u16string(close->GetName()), u"Button_CommonClose");
  EXPECT_EQ(std::u16string(mini->GetName()), u"Button_CommonMini");
  EXPECT_EQ(mini->GetElement(0)->m_rcTexture, (DUIRect{0, 84, 21, 105}));
  EXPECT_EQ(dialog.GetID(), 12);
  EXPECT_EQ(dialog.m_x, 40);
  EXPECT_TRUE(dialog.IsDraggable());
  EXPECT_EQ(dialog.m_pCallbackEventUserContext, &dialog);
  EXPECT_EQ(look.backgroundFile, u"DUI/Data/X/dlg_back.tga");
  EXPECT_EQ(look.backgroundAlpha, 200);
  EXPECT_NE(dialog.m_pSceneNode, nullptr);
  // Init registered the common textures in slots 0 and 2.
  ASSERT_GE(renderer.textures.size(), 2u);
  EXPECT_EQ(renderer.textures[0], u"DUI/Common/Common_dxutcontrols.tga");
  EXPECT_EQ(renderer.textures[dialog.m_Textures.GetAt(2)], u"DUI/IMAGE/Chat_19X20_00_000_IMEBG.tga");

  close->SetLocationAndSize(0, 0, 5, 5);
  mini->SetLocationAndSize(0, 0, 5, 5);
  dialog.SetLocationAndSize(100, 50, 300, 200);
  for (CDUIButton* button : {close, mini}) {
    EXPECT_EQ(button->m_y, 3);
    EXPECT_EQ(button->m_width, 21);
    EXPECT_EQ(button->m_height, 21);
  }
  EXPECT_EQ(close->m_x, 275);
  EXPECT_EQ(mini->m_x, 253);
  dialog.SetLocationAndSize(0, 0, 500, 100);
  EXPECT_EQ(close->m_x, 475);
  EXPECT_EQ(mini->m_x, 453);
}

TEST_F(DialogTest, BackgroundFrameModeBuildsParts) {
  CDUIDialog dialog;
  dialog.Init(&renderer, true);
  dialog.Setup(12, kDUIDialogNormal, nullptr, nullptr, u"DUI/Data/X/frame_back.tga", kDUIFrameGrid, 10, 20,
               90, 60, 0, 0, 30, 30, false, false, false, 255, 0);
  ASSERT_EQ(look.builds.size(), 1u);
  EXPECT_EQ(look.builds[0].mode, kDUIFrameGrid);
  EXPECT_EQ(look.builds[0].destination, (DUIRect{10, 20, 100, 80}));
  EXPECT_EQ(dialog.m_nBackgroundFrameMode, kDUIFrameGrid);
  EXPECT_TRUE(look.backgroundFile.empty());
}

TEST_F(DialogTest, AControlThatCannotBeAddedIsDeletedAndHandedBackAsNull) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  // A default element at a negative index makes adding every static fail.
  CDUIElement element;
  ASSERT_EQ(dialog.SetDefaultElement(kDUIStatic, -1, &element), kDUI_OK);
  auto* stale = reinterpret_cast<CDUIStatic*>(&dialog);
  CDUIStatic* created = stale;
  EXPECT_EQ(dialog.AddStatic(3, 0, 0, 10, 10, u"", 0, 13, 400, {}, false, &created), kDUI_E_INVALIDARG);
  EXPECT_EQ(created, nullptr);
  EXPECT_EQ(dialog.GetControlCount(), 0);
  EXPECT_EQ(dialog.GetStatic(3), nullptr);
  CDUIButton* button = nullptr;
  EXPECT_EQ(dialog.AddButton(4, 0, 0, 10, 10, u"", 0, {}, 13, 400, 0, false, &button), kDUI_OK);
  EXPECT_EQ(dialog.GetControlCount(), 1);
  EXPECT_EQ(button->GetIndex(), 0);
}

TEST_F(DialogTest, AddedControlsTakeTheDefaultElementsOfTheirType) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  CDUIElement special;
  DUIRect rect{1, 2, 3, 4};
  special.SetTexture(0, &rect, 0xFF00FF00u);
  ASSERT_EQ(dialog.SetDefaultElement(kDUIButton, 1, &special), kDUI_OK);
  EXPECT_EQ(dialog.SetDefaultElement(kDUIButton, 1, nullptr), kDUI_E_FAIL);
  EXPECT_EQ(dialog.GetDefaultElement(kDUISlider, 0), nullptr);
  CDUIButton* button = nullptr;
  ASSERT_EQ(dialog.AddButton(3, 0, 0, 10, 10, u"", 0, {}, 13, 400, 0, false, &button), kDUI_OK);
  ASSERT_NE(button->GetElement(1), nullptr);
  EXPECT_EQ(button->GetElement(1)->m_rcTexture, rect);
  EXPECT_EQ(button->GetIndex(), 0);
  EXPECT_EQ(dialog.AddControl(nullptr), kDUI_E_INVALIDARG);
}

TEST_F(DialogTest, ControlCreationAppliesTextureFontAndKindSettings) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  CDUIStatic* label = nullptr;
  ASSERT_EQ(dialog.AddStatic(7, 5, 6, 70, 20, u"DUI/Data/X/label_back.tga", 0, 15, 700, {0, 0, 70, 20}, true,
                             &label),
            kDUI_OK);
  CDUIElement* e = label->GetElement(0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(std::u16string(label->GetTextureName()), u"DUI/Data/X/label_back.tga");
  EXPECT_EQ(renderer.textures[dialog.m_Textures.GetAt(e->m_nTextureIndex)], u"DUI/Data/X/label_back.tga");
  EXPECT_EQ(e->m_rcTexture, (DUIRect{0, 0, 70, 20}));
  EXPECT_EQ(dialog.GetFont(e->m_nFontIndex)->m_nHeight, 15);
  EXPECT_EQ(label->GetFontWeight(), 700);
  EXPECT_EQ(e->m_dwTextFormat, kDUIFormatVCenter);
  EXPECT_EQ(e->m_TextureColor.CurrentArgb(), 0u);  // refreshed to the hidden colours
  EXPECT_EQ(label->m_rcBoundingBox, (DUIRect{5, 6, 75, 26}));
  EXPECT_TRUE(label->IsDefault());
  EXPECT_EQ(dialog.GetStatic(7), label);
  EXPECT_EQ(dialog.GetButton(7), nullptr);

  CDUIStatic* framed = nullptr;
  ASSERT_EQ(dialog.AddStatic(8, 0, 0, 90, 30, u"DUI/Data/X/label_frame.tga", kDUIFrameColumns, 13, 400,
                             {0, 0, 30, 10}, false, &framed),
            kDUI_OK);
  EXPECT_EQ(framed->m_nFrameMode, kDUIFrameColumns);
  ASSERT_FALSE(look.builds.empty());
  EXPECT_EQ(look.builds.back().destination, (DUIRect{0, 0, 90, 30}));
  EXPECT_EQ(framed->GetElement(0)->m_nTextureIndex, -1);
}

TEST_F(DialogTest, RadioButtonsOfAGroupClearEachOther) {
  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 300, 200);
  CDUIRadioButton* a = nullptr;
  CDUIRadioButton* b = nullptr;
  CDUIRadioButton* other = nullptr;
  dialog.AddRadioButton(1, 3, 0, 0, 10, 10, u"", 0, {}, true, 0, false, &a);
  dialog.AddRadioButton(2, 3, 0, 20, 10, 10, u"", 0, {}, false, 0, false, &b);
  dialog.AddRadioButton(3, 4, 0, 40, 10, 10, u"", 0, {}, true, 0, false, &other);
  EXPECT_TRUE(a->GetChecked());
  EXPECT_TRUE(a->m_bUseDefaultTexture);
  b->SetCheckedInternal(true, true, true);
  EXPECT_TRUE(b->GetChecked());
  EXPECT_FALSE(a->GetChecked());
  EXPECT_TRUE(other->GetChecked());
}

TEST_F(DialogTest, ChildrenAreOwnedThroughTheManagerAndDestroyedById) {
  CDUIDialog parent;
  MakeDialog(parent, 5, 100, 100, 300, 200);
  auto* child = new CDUIDialog();
  child->Init(&renderer, false);
  manager.SetDialog(6, child);
  child->Setup(6, kDUIDialogChild, &parent, nullptr, u"", 0, 10, 10, 50, 50, 0, 0, 0, 0, false, false, false,
               255, 0);
  EXPECT_EQ(parent.m_nChildCount, 1);
  EXPECT_EQ(parent.GetChild(0), child);
  EXPECT_EQ(parent.GetChild(-1), nullptr);
  EXPECT_TRUE(child->IsChildDialog());
  EXPECT_EQ(parent.AddChild(nullptr), -1);

  parent.DestroyChildren(9);  // no child of that id: nothing changes
  EXPECT_EQ(parent.m_nChildCount, 1);
  parent.DestroyChildren(6);
  EXPECT_EQ(parent.m_nChildCount, 0);
  EXPECT_EQ(manager.GetDialogById(6), nullptr);

  // The destructor destroys remaining children held by the manager.
  auto* second = new CDUIDialog();
  second->Init(&renderer, false);
  manager.SetDialog(7, second);
  second->Setup(7, kDUIDialogChild, &parent, nullptr, u"", 0, 0, 0, 5, 5, 0, 0, 0, 0, false, false, false,
                255, 0);
  {
    CDUIDialog holder;
    MakeDialog(holder, 8, 0, 0, 10, 10);
    auto* third = new CDUIDialog();
    third->Init(&renderer, false);
    manager.SetDialog(9, third);
    third->Setup(9, kDUIDialogChild, &holder, nullptr, u"", 0, 0, 0, 5, 5, 0, 0, 0, 0, false, false, false,
                 255, 0);
  }
  EXPECT_EQ(manager.GetDialogById(9), nullptr);
  // A child deleted on its own leaves its parent's list.
  manager.ClearDialog(7);
  delete second;
  EXPECT_EQ(parent.m_nChildCount, 0);
  EXPECT_EQ(parent.GetChild(0), nullptr);
}

TEST_F(DialogTest, CloseTellsTheShortcutsAndTheManager) {
  struct Closing : CDUIDialog {
    void OnClose() override { ++closes; }
    int closes = 0;
  };
  auto* dialog = new Closing();
  MakeDialog(*dialog, 30, 0, 0, 10, 10);
  manager.SetDialog(30, dialog);
  dialog->Close();
  EXPECT_EQ(client.closed, std::vector<int>{30});
  EXPECT_EQ(dialog->closes, 1);
  EXPECT_EQ(manager.GetQueuedCount(), 1);
  manager.FlushClosedDialogs();
  EXPECT_EQ(manager.GetDialogById(30), nullptr);
  EXPECT_TRUE(renderer.dialogs.empty());  // unregistered as it went

  // While the manager shuts down the shortcut map is not told.
  CDUIDialog quiet;
  MakeDialog(quiet, 31, 0, 0, 10, 10);
  manager.m_bShuttingDown = true;
  quiet.Close();
  EXPECT_EQ(client.closed.size(), 1u);
}

TEST_F(DialogTest, ManagerHidesDialogsFlaggedHideOnCloseAndFlushesAtTen) {
  CDUIDialog kept;
  MakeDialog(kept, 40, 0, 0, 10, 10);
  manager.SetDialog(40, &kept);
  manager.SetHideOnClose(40, true);
  manager.CloseDialog(40);
  EXPECT_FALSE(kept.GetVisible());
  EXPECT_EQ(manager.GetQueuedCount(), 0);
  manager.SetDialog(40, nullptr);

  for (int id = 100; id < 111; ++id) {
    auto* d = new CDUIDialog();
    manager.SetDialog(id, d);
    manager.CloseDialog(id);
    manager.CloseDialog(id);  // already queued
  }
  // The eleventh close flushed the first ten before queuing itself.
  EXPECT_EQ(manager.GetQueuedCount(), 1);
  EXPECT_EQ(manager.GetDialogById(100), nullptr);
  EXPECT_NE(manager.GetDialogById(110), nullptr);
  manager.CloseDialog(0);
  manager.CloseDialog(1625);
  EXPECT_EQ(manager.GetQueuedCount(), 1);
}

TEST_F(DialogTest, ManagerSwitchesTheRendererAndActivates) {
  renderer.ready = false;
  manager.SetInterfaceMode(3);
  EXPECT_TRUE(renderer.ready);
  manager.SetInterfaceMode(7);
  EXPECT_TRUE(renderer.ready);
  manager.SetInterfaceMode(4);
  EXPECT_FALSE(renderer.ready);

  CDUIDialog dialog;
  MakeDialog(dialog, 5, 0, 0, 100, 100);
  ProbeControl* probe = AddProbe(dialog, 1, 0, 0, 10, 10, true);
  manager.ActivateDialog(&dialog, false);
  EXPECT_EQ(renderer.active, &dialog);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), nullptr);
  manager.ActivateDialog(&dialog, true);
  EXPECT_EQ(CDUIDialog::GetFocusControl(), probe);
  manager.ActivateDialog(nullptr, true);
}
