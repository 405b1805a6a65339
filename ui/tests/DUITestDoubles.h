#pragma once
// Stand-ins for the services the toolkit calls, kept in memory: a renderer
// that keeps the dialog list and caches, a look that registers a few default
// elements and records layout calls, window input with a capture and fixed
// rectangles, and a client that records what it is told. The tests, the
// fuzz targets and the benchmarks install them in DUIServices.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/manager/cltDUIManager.h"
#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUIFramePart.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/DUIServices.h"
#include "ui/toolkit/IDUIClient.h"
#include "ui/toolkit/IDUIDialogLook.h"
#include "ui/toolkit/IDUIResourceManager.h"
#include "ui/toolkit/IDUIWindowInput.h"

class TestRenderer : public IDUIResourceManager {
 public:
  bool RegisterDialog(CDUIDialog* dialog) override {
    if (dialog == nullptr) return false;
    for (CDUIDialog* d : dialogs)
      if (d == dialog) return true;
    dialogs.push_back(dialog);
    return true;
  }
  void UnregisterDialog(CDUIDialog* dialog) override {
    for (auto it = dialogs.begin(); it != dialogs.end(); ++it)
      if (*it == dialog) {
        dialogs.erase(it);
        return;
      }
  }
  int GetDialogCount() const override { return static_cast<int>(dialogs.size()); }
  CDUIDialog* GetDialogAt(int index) const override {
    return index >= 0 && index < GetDialogCount() ? dialogs[index] : nullptr;
  }
  void SetActiveDialog(CDUIDialog* dialog) override {
    ++activations;
    active = dialog;
  }
  CDUIDialog* GetActiveDialog() const override { return active; }
  DUIPoint GetCursor() const override { return cursor; }
  DUIPoint cursor;
  bool IsReady() const override { return ready; }
  void SetReady(bool on) override { ready = on; }
  void EnableKeyboardInputForAllDialogs() override {
    for (CDUIDialog* d : dialogs) d->EnableKeyboardInput(true);
  }
  // Names are kept once each; a slot chosen by the name's hash remembers
  // where the name was last found, checked against the list before use
  // (the list may have been cleared since).
  int AddTexture(const char16_t* fileName) override {
    const std::u16string_view name(fileName);
    int& slot = textureSlots[std::hash<std::u16string_view>{}(name) % textureSlots.size()];
    if (slot >= 0 && static_cast<std::size_t>(slot) < textures.size() && textures[slot] == name) return slot;
    for (std::size_t i = 0; i < textures.size(); ++i)
      if (textures[i] == name) return slot = static_cast<int>(i);
    textures.emplace_back(name);
    textureNodes.emplace_back();
    return slot = static_cast<int>(textures.size()) - 1;
  }
  CDUITextureNode* GetTextureNode(int index) override {
    return index >= 0 && index < static_cast<int>(textureNodes.size()) ? &textureNodes[index] : nullptr;
  }
  int AddFont(const char16_t* face, int height, int weight) override {
    CDUIFontNode node;
    DUICopyText(node.m_strFace, 260, face);
    node.m_nHeight = height;
    node.m_nWeight = weight;
    fonts.push_back(node);
    return static_cast<int>(fonts.size()) - 1;
  }
  CDUIFontNode* GetFontNode(int index) override {
    return index >= 0 && index < static_cast<int>(fonts.size()) ? &fonts[index] : nullptr;
  }
  void TooltipForgetDialog(CDUIDialog* dialog) override { forgotten.push_back(dialog); }
  platform::WindowHandle GetWindow() const override { return window; }

  std::vector<CDUIDialog*> dialogs;
  CDUIDialog* active = nullptr;
  int activations = 0;
  bool ready = true;
  std::vector<std::u16string> textures;
  std::array<int, 64> textureSlots = [] {
    std::array<int, 64> slots;
    slots.fill(-1);
    return slots;
  }();
  std::vector<CDUITextureNode> textureNodes;
  std::vector<CDUIFontNode> fonts;
  std::vector<CDUIDialog*> forgotten;
  platform::WindowHandle window = reinterpret_cast<platform::WindowHandle>(0x1234);
};

// A renderer that measures and records through the recording device (every
// character half the font height wide).
class DrawingTestRenderer : public TestRenderer {
 public:
  DrawingTestRenderer() { fonts.reserve(64); }
  ~DrawingTestRenderer() override {
    for (CDUIFontNode& font : fonts) device.ReleaseFont(font.m_pDeviceFont);
  }
  IDUIDrawDevice* GetDrawDevice() const override { return const_cast<CDUIRecordingDrawDevice*>(&device); }
  int AddFont(const char16_t* face, int height, int weight) override {
    const int index = TestRenderer::AddFont(face, height, weight);
    fonts[static_cast<std::size_t>(index)].m_pDeviceFont = device.CreateFont(face, height, weight);
    return index;
  }
  CDUIRecordingDrawDevice device;
};

class TestLook : public IDUIDialogLook {
 public:
  void InitDefaultElements(CDUIDialog& dialog) override {
    dialog.SetFontSlot(0, u"Sorvik13", 13, 400);
    CDUIElement element;
    element.SetFont(0, 0xFFFFFFFFu, kDUIFormatVCenter);
    DUIRect rect{199, 4, 216, 21};
    element.SetTexture(0, &rect, 0xFFFFFFFFu);
    for (int type : {kDUIButton, kDUIStatic, kDUIColorStatic, kDUIImageStatic, kDUICheckBox, kDUIRadioButton,
                     kDUIComboBox, kDUIEditBox, kDUIIMEEditBox, kDUIListBox, kDUIListView})
      dialog.SetDefaultElement(type, 0, &element);
    dialog.SetDefaultElement(kDUIButton, 1, &element);
    dialog.SetDefaultElement(kDUIIMEEditBox, 9, &element);
  }
  DUIResult SetFont(CDUIDialog& dialog, int* fontIndex, const char16_t* face, int height,
                    int weight) override {
    for (int i = 0; i < dialog.m_Fonts.GetSize(); ++i) {
      CDUIFontNode* node = dialog.GetFont(i);
      if (node != nullptr && node->m_nHeight == height && node->m_nWeight == weight) {
        *fontIndex = i;
        return kDUI_OK;
      }
    }
    *fontIndex = dialog.m_Fonts.GetSize();
    return dialog.SetFontSlot(*fontIndex, u"", height, weight);
  }
  void BuildFrameParts(CDUIDialog&, int mode, PointerArray<CDUIFramePart*>*, int textureIndex,
                       const DUIRect& textureRect, const DUIRect& destination) override {
    builds.push_back({mode, textureIndex, textureRect, destination});
  }
  void LayoutFrameParts(CDUIDialog&, PointerArray<CDUIFramePart*>*, int, const DUIRect&) override {
    ++layouts;
  }
  void UpdateBackground(CDUIDialog&) override { ++backgroundUpdates; }
  DUIResult SetBackgroundTexture(CDUIDialog& dialog, const char16_t* fileName) override {
    backgroundFile = fileName;
    dialog.m_bTexturedBackground = true;
    return dialog.SetTexture(1, fileName);
  }
  void SetBackgroundTextureRect(CDUIDialog&, int left, int top, int right, int bottom) override {
    backgroundRect = {left, top, right, bottom};
  }
  void SetBackgroundAlphaByte(CDUIDialog&, std::uint8_t alpha) override { backgroundAlpha = alpha; }
  void CreateSceneView(CDUIDialog& dialog) override { dialog.m_pSceneNode = &sceneNodeMark; }
  void MoveSceneViewBy(CDUIDialog&, int dx, int dy) override { sceneMoves.push_back({dx, dy}); }
  void PlaceSceneView(CDUIDialog&, int x, int y) override { scenePlacements.push_back({x, y}); }
  void ReleaseSceneView(CDUIDialog& dialog) override { dialog.m_pSceneNode = nullptr; }

  struct Build {
    int mode;
    int texture;
    DUIRect textureRect;
    DUIRect destination;
  };
  std::vector<Build> builds;
  int layouts = 0;
  int backgroundUpdates = 0;
  std::u16string backgroundFile;
  DUIRect backgroundRect;
  int backgroundAlpha = -1;
  int sceneNodeMark = 0;
  std::vector<DUIPoint> sceneMoves;
  std::vector<DUIPoint> scenePlacements;
};

class TestInput : public IDUIWindowInput {
 public:
  void SetCapture(platform::WindowHandle window) override {
    capture = window;
    ++captures;
  }
  void ReleaseCapture() override {
    capture = nullptr;
    ++releases;
  }
  DUIRect GetWindowRect(platform::WindowHandle) override { return windowRect; }
  DUIRect GetClientRectOnScreen(platform::WindowHandle) override { return clientRect; }
  DUIPoint ClientToScreen(platform::WindowHandle, DUIPoint p) override {
    return {p.x + clientRect.left, p.y + clientRect.top};
  }
  int GetCaptionHeight() override { return captionHeight; }
  bool IsKeyDown(int key) override { return key == keyDown; }
  int GetWheelScrollLines() override { return wheelLines; }
  std::uint32_t GetTickCount() override { return tick; }

  int keyDown = -1;
  int wheelLines = 3;
  std::uint32_t tick = 1000000;
  platform::WindowHandle capture = nullptr;
  int captures = 0;
  int releases = 0;
  DUIRect windowRect{100, 50, 900, 700};
  DUIRect clientRect{0, 0, 800, 600};
  int captionHeight = 20;
};

class TestClient : public IDUIClient {
 public:
  int GetScreenWidth() const override { return screenWidth; }
  int GetScreenHeight() const override { return screenHeight; }
  std::uint32_t GetFrameTime() const override { return frameTime; }
  int screenWidth = 1024;
  int screenHeight = 768;
  std::uint32_t frameTime = 0;
  CDUIDialog* GetDialog(int id) override {
    return DUIServices::s_pManager != nullptr ? DUIServices::s_pManager->GetOrCreateDialog(id) : nullptr;
  }
  // A factory of the test's own stores its window; other ids go to the
  // manager's factory, as the client forwards them.
  void CreateDialog(int id, int sub) override {
    createRequests.push_back(id);
    if (DUIServices::s_pManager == nullptr) return;
    auto it = factories.find(id);
    if (it != factories.end())
      DUIServices::s_pManager->SetDialog(id, it->second());
    else if (forwardToManager)
      DUIServices::s_pManager->CreateDialog(id, sub);
  }
  bool forwardToManager = true;
  void SetMousePosition(int x, int y) override {
    mouse = {x, y};
    ++mouseRecords;
  }
  int CursorHook(int*, int*) override {
    ++hooks;
    return 1;
  }
  bool IsFullScreen() const override { return fullScreen; }
  void RepositionWebBrowser() override { ++browserMoves; }
  bool ImeMsgProc(std::uint32_t, std::uintptr_t, std::intptr_t) override { return imeTakes; }
  void OnDialogClosed(int id) override { closed.push_back(id); }
  const char16_t* GetLanguageCode() const override { return language.empty() ? nullptr : language.c_str(); }
  int GetGameState() const override { return gameState; }
  void PlaySound(int effect, int, int) override { sounds.push_back(effect); }
  // A few palette entries of the client's text colours.
  std::uint32_t GetTextColor(int code) const override {
    switch (code) {
      case 1:
        return 0xFF000000u;
      case 5:
        return 0xFF3030FEu;
      case 19:
        return 0xFF5AE248u;
      case 28:
        return 0xFF90A2FFu;
      case 30:
        return 0xFF5EEABDu;
      default:
        return static_cast<std::uint32_t>(code);
    }
  }
  bool GetFontEntry(int entry, std::u16string* face, int* height) const override {
    if (entry != 1) return false;
    *face = u"Sorvik13";
    *height = 12;
    return true;
  }
  bool IsCountableItem(int unique) const override { return unique >= 1 && unique < 5000; }
  void SetLastHoveredItem(int unique, std::uint32_t time) override {
    hovered.push_back({unique, static_cast<int>(time)});
  }

  std::vector<int> sounds;
  std::vector<DUIPoint> hovered;
  std::map<int, CDUIDialog* (*)()> factories;
  std::vector<int> createRequests;
  DUIPoint mouse;
  int mouseRecords = 0;
  int hooks = 0;
  bool fullScreen = false;
  int browserMoves = 0;
  bool imeTakes = false;
  std::vector<int> closed;
  std::u16string language = u"KOR";
  int gameState = 3;
};

// The four doubles and a dialog manager on the renderer, installed in
// DUIServices for as long as the object lives (the language is English).
struct DUITestServices {
  DUITestServices() {
    client.language = u"ENG";
    DUIServices::s_pClient = &client;
    DUIServices::s_pManager = &manager;
    DUIServices::s_pLook = &look;
    DUIServices::s_pInput = &input;
  }
  ~DUITestServices() {
    CDUIDialog::SetFocusControl(nullptr);
    DUIServices::s_pClient = nullptr;
    DUIServices::s_pManager = nullptr;
    DUIServices::s_pLook = nullptr;
    DUIServices::s_pInput = nullptr;
  }
  DUITestServices(const DUITestServices&) = delete;
  DUITestServices& operator=(const DUITestServices&) = delete;

  TestRenderer renderer;
  TestLook look;
  TestInput input;
  TestClient client;
  cltDUIManager manager{&renderer};
};
