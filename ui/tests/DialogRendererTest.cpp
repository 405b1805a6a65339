#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/CDUIListView.h"
#include "ui/services/CDUIIconSheets.h"
#include "ui/tests/DUITestSupport.h"
#include "ui/toolkit/CDUIDialogLook.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"
#include "ui/toolkit/CDUITimer.h"
#include "ui/toolkit/DUIWindowMessages.h"
#include "ui/toolkit/IDUISceneViewDrawer.h"
#include "ui/toolkit/IDUITooltip.h"

namespace {
struct CountingTooltip : IDUITooltip {
  void Render(float) override { ++renders; }
  int renders = 0;
};

// A dialog that notes each time it is drawn.
class NotingDialog : public CDUIDialog {
 public:
  explicit NotingDialog(std::vector<int>* drawn) : m_pDrawn(drawn) {}
  int OnRender(float elapsed, int id) override {
    m_pDrawn->push_back(GetID());
    return CDUIDialog::OnRender(elapsed, id);
  }
  int OnBatchRender(float elapsed) override {
    m_pDrawn->push_back(GetID());
    return CDUIDialog::OnBatchRender(elapsed);
  }

 private:
  std::vector<int>* m_pDrawn;
};
}  // namespace

class DialogRendererTest : public DUITestEnvironment {
 protected:
  void SetUp() override {
    DUITestEnvironment::SetUp();
    ASSERT_EQ(rm.OnCreateDevice(&device, nullptr), kDUI_OK);
    rm.SetReady(true);
    rm.SetTooltip(&tooltip);
  }
  void TearDown() override {
    // The renderer runs the toolkit's timer; other tests find it stopped.
    CDUITimer::GetGlobalTimer().Stop();
    DUITestEnvironment::TearDown();
  }

  // A visible dialog of the renderer with a caption in font 0.
  std::unique_ptr<NotingDialog> Make(int id, std::uint32_t style = 0, std::int16_t layer = 0) {
    auto dialog = std::make_unique<NotingDialog>(&drawn);
    dialog->Init(&rm, true);
    dialog->Setup(id, kDUIDialogNormal, nullptr, nullptr, u"", 0, 300, 200, 200, 100, 0, 0, 0, 0, false,
                  false, false, 255, layer);
    dialog->SetStyleFlags(style, true);
    manager.SetDialog(id, dialog.get());
    return dialog;
  }

  std::vector<DUIDrawCall> Texts() const {
    std::vector<DUIDrawCall> texts;
    for (const DUIDrawCall& call : device.calls)
      if (call.kind == DUIDrawCall::kText) texts.push_back(call);
    return texts;
  }

  CDUIRecordingDrawDevice device;
  CDUIDialogResourceManager rm;
  CountingTooltip tooltip;
  std::vector<int> drawn;
};

TEST_F(DialogRendererTest, ADialogRegisteredTwiceHasOneEntryAndTheLinksRunThroughTheList) {
  auto a = Make(11);
  auto b = Make(12);
  auto c = Make(13);
  EXPECT_TRUE(rm.RegisterDialog(b.get()));
  EXPECT_FALSE(rm.RegisterDialog(nullptr));
  ASSERT_EQ(rm.GetDialogCount(), 3);
  EXPECT_EQ(a->m_pNextDialog, b.get());
  EXPECT_EQ(b->m_pNextDialog, c.get());
  EXPECT_EQ(c->m_pNextDialog, a.get());
  rm.UnregisterDialog(b.get());
  EXPECT_EQ(a->m_pNextDialog, c.get());
  rm.UnregisterDialog(a.get());  // the first: the last now wraps to the new first
  EXPECT_EQ(c->m_pNextDialog, c.get());
}

TEST_F(DialogRendererTest, ActivatingAChildMovesAndActivatesItsParentOnly) {
  auto parent = Make(11);
  auto other = Make(12);
  CDUIDialog child;
  child.Init(&rm, false);
  child.Setup(14, kDUIDialogChild, parent.get(), nullptr, u"", 0, 10, 10, 50, 50, 0, 0, 0, 0, false, false,
              false, 255, 0);
  rm.SetActiveDialog(&child);
  EXPECT_EQ(rm.GetActiveDialog(), parent.get());
  ASSERT_EQ(rm.GetDialogCount(), 2);
  EXPECT_EQ(rm.GetDialogAt(1), parent.get());  // on top
  EXPECT_EQ(rm.GetDialogAt(0), other.get());
  rm.SetActiveDialog(other.get());
  EXPECT_EQ(rm.GetDialogAt(1), other.get());
  rm.SetActiveDialog(nullptr);
  EXPECT_EQ(rm.GetActiveDialog(), nullptr);
}

TEST_F(DialogRendererTest, NothingIsDrawnBeforeTheGameOrWithoutADevice) {
  auto dialog = Make(11);
  client.gameState = 2;
  EXPECT_EQ(rm.OnRender(0), kDUI_OK);
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(tooltip.renders, 0);  // not even the tooltip
  client.gameState = 3;

  struct Case {
    DUICooperativeLevel level;
    bool lost;
    bool reset;
  };
  const Case cases[] = {{DUICooperativeLevel::kDeviceLost, true, true},
                        {DUICooperativeLevel::kDeviceNotReset, false, true}};
  for (const Case& c : cases) {
    device.SetCooperativeLevel(c.level);
    EXPECT_EQ(rm.OnRender(0), kDUI_E_FAIL);
    EXPECT_EQ(rm.IsDeviceLost(), c.lost);
    EXPECT_EQ(rm.NeedsReset(), c.reset);
    EXPECT_TRUE(drawn.empty());
    EXPECT_TRUE(device.calls.empty());
    EXPECT_EQ(tooltip.renders, 0);
  }
  device.SetCooperativeLevel(DUICooperativeLevel::kReady);
  EXPECT_EQ(rm.OnRender(0), kDUI_OK);
  EXPECT_FALSE(rm.IsDeviceLost());
  EXPECT_FALSE(rm.NeedsReset());
  EXPECT_EQ(drawn, (std::vector<int>{11}));
  EXPECT_EQ(tooltip.renders, 1);
  rm.SetReady(false);
  drawn.clear();
  rm.OnRender(0);
  EXPECT_TRUE(drawn.empty());
}

TEST_F(DialogRendererTest, TopmostDialogsComeLastAndManyOfThemStopNoDialog) {
  std::vector<std::unique_ptr<NotingDialog>> dialogs;
  // Eleven topmost dialogs, then an ordinary one, a second-pass one and a
  // hidden one.
  for (int id = 21; id <= 31; ++id) dialogs.push_back(Make(id, kDUIStyleTopmost));
  dialogs.push_back(Make(40));
  dialogs.push_back(Make(41, kDUIStyleSecondPass));
  dialogs.push_back(Make(42));
  dialogs.back()->SetVisibleFlag(false);
  rm.OnRender(0);
  // The eleventh topmost dialog finds no room among the topmost and is
  // drawn where it stands; the ten others come after the ordinary dialog.
  EXPECT_EQ(drawn, (std::vector<int>{31, 40, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
  drawn.clear();
  rm.OnRender(1);
  EXPECT_EQ(drawn, (std::vector<int>{41}));
}

TEST_F(DialogRendererTest, DialogsOfOneBatchLayerGoOutTogetherOncePerFrame) {
  auto a = Make(11, 0, 2);
  auto plain = Make(12);
  auto b = Make(13, 0, 2);
  auto other = Make(14, 0, 3);
  rm.OnRender(0);
  EXPECT_EQ(drawn, (std::vector<int>{11, 13, 12, 14}));
  EXPECT_FALSE(b->TestStyleFlags(kDUIStyleBatchDrawn));  // passed over and cleared
  drawn.clear();
  rm.OnRender(0);
  EXPECT_EQ(drawn, (std::vector<int>{11, 13, 12, 14}));
}

TEST_F(DialogRendererTest, CaptionOfAMinimisedDialogAndItsOutline) {
  auto dialog = Make(11);
  dialog->m_bCaption = true;
  DUICopyText(dialog->m_wszCaption, 256, u"Inventory");
  dialog->m_CapElement.SetFont(0, 0xFFFFFFFFu, kDUIFormatVCenter);
  dialog->m_CapElement.m_FontColor.SetCurrent(0xFFFFFFFFu);
  dialog->m_bMinimized = true;
  rm.OnRender(0);
  std::vector<DUIDrawCall> texts = Texts();
  ASSERT_EQ(texts.size(), 9u);  // eight outline copies, then the text
  EXPECT_EQ(texts.back().name, u"Inventory (Minimized)");
  EXPECT_EQ(texts.back().destination, (DUIRect{305, 200, 500, 218}));
  EXPECT_EQ(texts.back().color, 0xFFFFFFFFu);
  EXPECT_EQ(texts.back().fontHeight, 13);
  EXPECT_EQ(texts[0].destination, (DUIRect{304, 199, 499, 217}));
  EXPECT_EQ(texts[0].color, 0xFF191919u);

  device.calls.clear();
  dialog->m_bMinimized = false;
  rm.OnRender(0);
  EXPECT_EQ(Texts().back().name, u"Inventory");
  // Without a caption a minimised dialog draws nothing.
  device.calls.clear();
  dialog->m_bCaption = false;
  dialog->m_bMinimized = true;
  rm.OnRender(0);
  EXPECT_TRUE(Texts().empty());
}

TEST_F(DialogRendererTest, TextEffectsDrawTheTextNineTwiceOrOnce) {
  auto dialog = Make(11);
  CDUIElement element;
  element.SetFont(0, 0xFF00FF00u, kDUIFormatTopLeft);
  element.m_FontColor.SetCurrent(0xFF00FF00u);
  struct Case {
    int mode;
    std::size_t draws;
  };
  for (const Case& c : {Case{CDUITextEffect::kOutline, 9}, Case{CDUITextEffect::kShadow, 2},
                        Case{CDUITextEffect::kNone, 1}}) {
    device.calls.clear();
    CDUITextEffect effect;
    effect.m_nMode = c.mode;
    ASSERT_EQ(dialog->DrawText(u"abc", &element, {0, 0, 50, 20}, &effect), kDUI_OK);
    EXPECT_EQ(Texts().size(), c.draws) << c.mode;
    EXPECT_EQ(Texts().back().destination, (DUIRect{300, 200, 350, 220}));
  }
  // A transparent font colour draws nothing.
  device.calls.clear();
  element.m_FontColor.SetCurrent(0x00FFFFFFu);
  EXPECT_EQ(dialog->DrawText(u"abc", &element, {0, 0, 50, 20}), kDUI_OK);
  EXPECT_TRUE(device.calls.empty());
}

TEST_F(DialogRendererTest, SpritesScaleTheTextureRectangleAndAnEmptyOneDrawsNothing) {
  auto dialog = Make(11);
  CDUIElement element;
  const DUIRect piece{10, 20, 30, 40};
  element.SetTexture(0, &piece, 0xFFFFFFFFu);
  element.m_TextureColor.SetCurrent(0xFFFFFFFFu);
  ASSERT_EQ(dialog->DrawSprite(0, &element, {5, 5, 45, 25}), kDUI_OK);
  ASSERT_EQ(device.calls.size(), 1u);
  EXPECT_EQ(device.calls[0].name, u"DUI/Common/Common_dxutcontrols.tga");
  EXPECT_EQ(device.calls[0].source, piece);
  EXPECT_EQ(device.calls[0].destination, (DUIRect{305, 205, 345, 225}));
  for (const DUIRect& empty : {DUIRect{10, 20, 10, 40}, DUIRect{10, 20, 30, 20}, DUIRect{}}) {
    device.calls.clear();
    element.m_rcTexture = empty;
    EXPECT_EQ(dialog->DrawSprite(0, &element, {5, 5, 45, 25}), kDUI_OK);
    EXPECT_TRUE(device.calls.empty());
  }
  element.m_rcTexture = piece;
  element.m_TextureColor.SetCurrent(0x00FFFFFFu);  // transparent: nothing either
  EXPECT_EQ(dialog->DrawSprite(0, &element, {5, 5, 45, 25}), kDUI_OK);
  EXPECT_TRUE(device.calls.empty());
  EXPECT_EQ(dialog->DrawSprite(0, nullptr, {5, 5, 45, 25}), kDUI_E_FAIL);
}

TEST_F(DialogRendererTest, CachesMatchTheStartOfANameIgnoringCase) {
  const int sorvik = rm.AddFont(u"Sorvik13 Bold", 13, 400);
  EXPECT_EQ(rm.AddFont(u"sorvik13", 13, 400), sorvik);
  EXPECT_NE(rm.AddFont(u"Sorvik13", 13, 600), sorvik);
  EXPECT_NE(rm.AddFont(u"Sorvik13", 14, 400), sorvik);
  const int texture = rm.AddTexture(u"DUI/Button/Ok.tga");
  EXPECT_EQ(rm.AddTexture(u"dui/button/OK.TGA"), texture);
  ASSERT_NE(rm.GetTextureNode(texture), nullptr);
  EXPECT_NE(rm.GetTextureNode(texture)->m_pDeviceTexture, nullptr);
  EXPECT_EQ(rm.GetTextureNode(texture)->m_nWidth, 256);
  EXPECT_EQ(rm.GetTextureNode(-1), nullptr);
  EXPECT_EQ(rm.GetFontNode(rm.GetFontCount()), nullptr);
}

TEST_F(DialogRendererTest, AMissingTextureStopsTheNextDeviceCreation) {
  device.MarkMissing(u"DUI/IMAGE/missing.tga");
  const int missing = rm.AddTexture(u"DUI/IMAGE/missing.tga");
  ASSERT_GE(missing, 0);  // the record stays, without a texture
  EXPECT_EQ(rm.GetTextureNode(missing)->m_pDeviceTexture, nullptr);
  rm.OnDestroyDevice();
  EXPECT_EQ(device.liveTextures, 0);
  EXPECT_EQ(device.liveFonts, 0);
  EXPECT_EQ(rm.OnCreateDevice(&device, nullptr), kDUI_E_FAIL);
}

TEST_F(DialogRendererTest, TextWidthCountsTrailingBlanksAndTruncationAddsAnEllipsis) {
  auto dialog = Make(11);
  CDUIElement element;
  element.SetFont(0);  // Sorvik13 at 13: seven pixels a character on the recording device
  EXPECT_EQ(dialog->GetTextWidth(u"abc", &element), 21);
  EXPECT_EQ(dialog->GetTextWidth(u"abc  ", &element), 35 + 2 * 4);
  EXPECT_EQ(dialog->GetTextWidth(u"abcdef", &element, 2), 14);
  char16_t fits[256] = u"short";
  EXPECT_FALSE(dialog->TruncateWithEllipsis(fits, &element, 100));
  EXPECT_EQ(std::u16string(fits), u"short");
  char16_t longer[256] = u"abcdefghij";  // 70 pixels
  EXPECT_TRUE(dialog->TruncateWithEllipsis(longer, &element, 50));
  EXPECT_EQ(std::u16string(longer), u"abcd...");  // 28 + 21 <= 50
}

TEST_F(DialogRendererTest, FontFacesMapThroughTheFontTableAndSlotsAreShared) {
  CDUIDialogLook realLook;
  realLook.SetFontEntry("DUI_STATIC", u"Sample Sans", 1);
  DUIServices::s_pLook = &realLook;
  CDUIDialog dialog;
  dialog.Init(&rm, false);
  ASSERT_EQ(dialog.m_Fonts.GetSize(), 3);  // slot 0, the list view's Tahoma, the IME indicator's face
  EXPECT_EQ(std::u16string(dialog.GetFont(0)->m_strFace), u"Sorvik13");

  int index = -1;
  ASSERT_EQ(realLook.SetFont(dialog, &index, u"sorvik13", 13, 400), kDUI_OK);
  const CDUIFontNode* font = dialog.GetFont(index);
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(std::u16string(font->m_strFace), u"Sample Sans");
  EXPECT_EQ(font->m_nHeight, 14);
  int tahoma = -1;
  ASSERT_EQ(realLook.SetFont(dialog, &tahoma, u"Tahoma", 13, 600), kDUI_OK);
  EXPECT_EQ(tahoma, 1);  // the slot the default look made, with an empty face
  EXPECT_EQ(std::u16string(dialog.GetFont(1)->m_strFace), u"");
  EXPECT_EQ(realLook.SetFont(dialog, &tahoma, u"Tahoma", 13, 600), kDUI_OK);
  EXPECT_EQ(tahoma, 1);
  const int slots = dialog.m_Fonts.GetSize();
  EXPECT_EQ(realLook.SetFont(dialog, nullptr, u"Tahoma", 13, 600), 1);
  EXPECT_EQ(dialog.m_Fonts.GetSize(), slots);

  // The default look: a button's first element, none for sliders.
  const CDUIElement* button = dialog.GetDefaultElement(kDUIButton, 0);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->m_rcTexture, (DUIRect{199, 4, 216, 21}));
  EXPECT_EQ(button->m_TextureColor.m_States[kDUIStateNormal], 0xD2FFFFFFu);
  EXPECT_EQ(button->m_TextureColor.m_States[kDUIStatePressed], 0xE6FFFFFFu);
  EXPECT_EQ(button->m_FontColor.m_States[kDUIStateHidden], 0xFF000000u);
  EXPECT_EQ(button->m_TextureColor.m_Current[3], 0.0f);  // starts at the hidden colour
  EXPECT_EQ(dialog.GetDefaultElement(kDUISlider, 0), nullptr);
  const CDUIElement* ime = dialog.GetDefaultElement(kDUIIMEEditBox, 9);
  ASSERT_NE(ime, nullptr);
  EXPECT_EQ(ime->m_nTextureIndex, 2);
  EXPECT_EQ(std::u16string(dialog.GetFont(ime->m_nFontIndex)->m_strFace), u"");
  EXPECT_EQ(dialog.GetFont(ime->m_nFontIndex)->m_nHeight, 15);
  EXPECT_EQ(dialog.m_CapElement.m_rcTexture, (DUIRect{17, 269, 241, 287}));
  DUIServices::s_pLook = &look;
}

TEST_F(DialogRendererTest, FramesCutTheTextureInThirdsAndShrinkToTheDestination) {
  CDUIDialogLook realLook;
  CDUIDialog dialog;
  PointerArray<CDUIFramePart*> parts;
  realLook.BuildFrameParts(dialog, kDUIFrameGrid, &parts, 4, {1, 1, 90, 60}, {100, 100, 400, 300});
  ASSERT_EQ(parts.GetSize(), 9);
  EXPECT_EQ(parts.GetAt(0)->m_Element.m_rcTexture, (DUIRect{0, 0, 30, 20}));  // (1, 1) read as (0, 0)
  EXPECT_EQ(parts.GetAt(8)->m_Element.m_rcTexture,
            (DUIRect{60, 40, 90, 60}));  // the last piece ends at the edge
  EXPECT_EQ(parts.GetAt(0)->m_rcDest, (DUIRect{100, 100, 130, 120}));
  EXPECT_EQ(parts.GetAt(4)->m_rcDest, (DUIRect{130, 120, 370, 280}));
  EXPECT_EQ(parts.GetAt(8)->m_rcDest, (DUIRect{370, 280, 400, 300}));
  EXPECT_EQ(parts.GetAt(4)->m_Element.m_nTextureIndex, 4);
  // A destination smaller than three pieces: each is a third of it.
  realLook.LayoutFrameParts(dialog, &parts, kDUIFrameGrid, {0, 0, 45, 30});
  EXPECT_EQ(parts.GetAt(0)->m_rcDest, (DUIRect{0, 0, 15, 10}));
  EXPECT_EQ(parts.GetAt(8)->m_rcDest, (DUIRect{30, 20, 45, 30}));
  PointerArray<CDUIFramePart*> rows;
  realLook.BuildFrameParts(dialog, kDUIFrameRows, &rows, 0, {0, 0, 30, 90}, {0, 0, 100, 200});
  ASSERT_EQ(rows.GetSize(), 3);
  EXPECT_EQ(rows.GetAt(1)->m_rcDest, (DUIRect{0, 30, 100, 170}));
  for (auto* list : {&parts, &rows})
    for (int i = 0; i < list->GetSize(); ++i) delete list->GetAt(i);
}

TEST_F(DialogRendererTest, ADraggedIconMarksItsListViewAndFollowsTheCursor) {
  auto source = Make(11);
  CDUIListView* view = nullptr;
  ASSERT_EQ(source->AddListView(7, 0, 0, 100, 100, u"", 0, 0, 0, 0, 0, 40, 40, false, {}, &view), kDUI_OK);
  rm.BeginDrag(0, 17, 11, 7);
  EXPECT_TRUE(view->m_bDimSelected);
  EXPECT_EQ(input.capture, rm.GetWindow());
  rm.EndDrag();
  EXPECT_FALSE(view->m_bDimSelected);
  EXPECT_EQ(rm.GetDragSourceDialogId(), 0);
  rm.BeginDrag(0, 17, -3, -5);  // negative sources are held at 0
  EXPECT_EQ(rm.GetDragSourceDialogId(), 0);
  EXPECT_EQ(rm.GetDragSourceControlId(), 0);

  CDUIIconSheets sheets(&rm, nullptr);
  rm.SetIconSheets(&sheets);
  rm.MsgProc(rm.GetWindow(), platform::wm::MouseMove, 0, DUIMakeLParam(100, 100));
  EXPECT_EQ(CDUIDialogResourceManager::DragSquare(rm.GetCursor()), (DUIRect{80, 80, 120, 120}));
  manager.m_bDragging = true;
  device.calls.clear();
  rm.OnRender(0);
  ASSERT_FALSE(device.calls.empty());
  const DUIDrawCall& icon =
      device.calls[device.calls.size() - 3];  // then the sprite pass ends and the state returns
  EXPECT_EQ(icon.kind, DUIDrawCall::kSprite);
  EXPECT_EQ(icon.destination, (DUIRect{80, 80, 120, 120}));
  EXPECT_EQ(icon.source, (DUIRect{279, 40, 320, 80}));  // cell 17 of an item sheet
  EXPECT_EQ(icon.color, 0xFFFFFFFFu);
  manager.m_bDragging = false;
  device.calls.clear();
  rm.OnRender(0);
  for (const DUIDrawCall& call : device.calls) EXPECT_NE(call.destination, (DUIRect{80, 80, 120, 120}));
}

TEST_F(DialogRendererTest, TheThreeDViewIsClippedToItsRectangleAndNeedsAnObject) {
  struct Scene : IDUISceneViewDrawer {
    bool HasObjects(void*) override { return objects; }
    void DrawScene(void* node) override { drawn.push_back(node); }
    bool objects = false;
    std::vector<void*> drawn;
  } scene;
  rm.SetSceneViewDrawer(&scene);
  auto dialog = Make(11);
  int node = 0;
  dialog->m_pSceneNode = &node;
  dialog->SetSceneViewport({10, 20, 110, 120}, 1);
  EXPECT_FALSE(dialog->RenderKeldMoor(&node, 0, 11));  // an empty node is not drawn
  scene.objects = true;
  EXPECT_FALSE(dialog->RenderKeldMoor(&node, 0, 0));
  EXPECT_FALSE(dialog->RenderKeldMoor(nullptr, 0, 11));
  device.calls.clear();
  ASSERT_TRUE(dialog->RenderKeldMoor(&node, 0, 11));
  ASSERT_EQ(device.calls.size(), 2u);
  EXPECT_EQ(device.calls[0].kind, DUIDrawCall::kScissor);
  EXPECT_EQ(device.calls[0].destination, (DUIRect{310, 220, 410, 320}));
  EXPECT_EQ(device.calls[1].format, 0u);  // the scissor off again
  EXPECT_EQ(scene.drawn.size(), 1u);
  // Mode 0 draws without a scissor; the frame draws the view with the dialog.
  dialog->SetSceneViewport({10, 20, 110, 120}, 0);
  device.calls.clear();
  rm.OnRender(0);
  EXPECT_EQ(scene.drawn.size(), 2u);
  for (const DUIDrawCall& call : device.calls) EXPECT_NE(call.kind, DUIDrawCall::kScissor);
}
