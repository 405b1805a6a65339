#pragma once
// The window of the dialog toolkit; every in-game window is one. A dialog
// owns its controls, its font and texture slots, its default elements, its
// caption buttons, its background and child dialogs; it draws and routes
// input to attached dialogs it does not own; it delivers control events to
// one callback. One keyboard-focus control is shared by all dialogs.
#include <cstdint>

#include "platform/Window.h"
#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUIElementHolder.h"
#include "ui/toolkit/CDUIFramePart.h"
#include "ui/toolkit/CDUITextEffect.h"
#include "ui/toolkit/DUIRect.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/PointerArray.h"

class IDUIResourceManager;
struct CDUIFontNode;
struct CDUITextureNode;
class CDUIStatic;
class CDUIColorStatic;
class CDUIImageStatic;
class CDUIButton;
class CDUICheckBox;
class CDUIRadioButton;
class CDUIComboBox;
class CDUISlider;
class CDUIEditBox;
class CDUIIMEEditBox;
class CDUIListBox;
class CDUIListView;

// callback(event code, control id, control, user context)
using DUIEventCallback = void (*)(std::uint32_t event, int controlId, CDUIControl* control,
                                  void* userContext);

// Control events.
enum : std::uint32_t {
  kDUIEventButtonClicked = 0x0101,
  kDUIEventButtonRClicked = 0x0102,
  kDUIEventComboBoxSelectionChanged = 0x0201,
  kDUIEventRadioButtonChanged = 0x0301,
  kDUIEventCheckBoxChanged = 0x0401,
  kDUIEventSliderValueChanged = 0x0501,
  kDUIEventEditBoxString = 0x0601,
  kDUIEventEditBoxChange = 0x0602,
  kDUIEventEditBoxTab = 0x0603,
  kDUIEventImeFocusIn = 0x0606,
  kDUIEventImeFocusOut = 0x0607,
  kDUIEventEditLineClick = 0x0608,
  kDUIEventEditLineDblClick = 0x0609,
  kDUIEventEditLineRClick = 0x0610,
  kDUIEventListBoxItemDblClk = 0x0701,
  kDUIEventListBoxSelection = 0x0702,
  kDUIEventListBoxHover = 0x0705,
  kDUIEventListBoxRButtonUp = 0x0707,
  kDUIEventImageLButtonDown = 0x0801,
  kDUIEventImageLButtonUp = 0x0802,
  kDUIEventImageLDblClk = 0x0803,
  kDUIEventImageRButtonDown = 0x0804,
  kDUIEventImageRButtonUp = 0x0805,
  kDUIEventImageMouseMove = 0x0807,
  kDUIEventImageWheel = 0x0808,
  kDUIEventImageReturn = 0x0809,
  kDUIEventListViewLButtonUp = 0x0900,
  kDUIEventListViewLButtonDown = 0x0901,
  kDUIEventListViewLDblClk = 0x0902,
  kDUIEventListViewRButtonDown = 0x0903,
  kDUIEventListViewRButtonUp = 0x0904,
  kDUIEventListViewRDblClk = 0x0905,
  kDUIEventColorStaticLButtonUp = 0x1001,
  kDUIEventColorStaticLButtonDown = 0x1002,
  kDUIEventColorStaticMouseMove = 0x1003,
};

// Dialog kinds.
enum : std::int32_t {
  kDUIDialogPageHost = 1,
  kDUIDialogNormal = 2,
  kDUIDialogChild = 3,
};

// Style bits the toolkit tests; others belong to the renderer.
enum : std::uint32_t {
  kDUIStyleNoHit = 0x01,
  kDUIStyleViewUnderChild = 0x02,  // the 3D view is drawn before the dialog
  kDUIStyleTopmost = 0x08,         // drawn again after the other dialogs of its pass
  kDUIStyleBatchDrawn = 0x20,      // drawn this frame with an earlier dialog of its batch layer
  kDUIStyleSecondPass = 0x40,      // drawn in pass 1, above the client's overlays
};

// Caption button ids.
inline constexpr int kDUICloseButtonId = 1;
inline constexpr int kDUIMinimizeButtonId = 2;

struct DUITexturedVertex {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::uint32_t color = 0;
  float u = 0, v = 0;
};

struct DUIColoredVertex {
  float x = 0, y = 0, z = 0, rhw = 0;
  std::uint32_t color = 0;
};

class CDUIDialog {
 public:
  CDUIDialog();
  virtual ~CDUIDialog();
  CDUIDialog(const CDUIDialog&) = delete;
  CDUIDialog& operator=(const CDUIDialog&) = delete;

  // Hooks and focus, in the order of the dialog's virtual operations.
  virtual void OnPreRender(int, int) {}
  virtual void OnPostRender(int, int) {}
  virtual void OnClose() {}
  virtual void ReleaseFocus();
  virtual void SetFocus(bool focus);

  // Set-up and creation.
  void Init(IDUIResourceManager* renderer, bool registerDialog);
  DUIResult Setup(int id, int kind, CDUIDialog* parent, DUIEventCallback callback,
                  const char16_t* backgroundFile, int backgroundFrameMode, int x, int y, int width,
                  int height, int texLeft, int texTop, int texRight, int texBottom, bool draggable,
                  bool closeButton, bool minimizeButton, std::uint8_t alpha, std::int16_t batchLayer);
  void SetCallback(DUIEventCallback callback, void* userContext);
  void SendEvent(std::uint32_t event, bool byUser, CDUIControl* control);
  void EnableNonUserEvents(bool enable) { m_bNonUserEvents = enable; }
  void EnableKeyboardInput(bool enable) { m_bKeyboardInput = enable; }
  void EnableMouseInput(bool enable) { m_bMouseInput = enable; }

  DUIResult AddControl(CDUIControl* control);
  DUIResult InitControl(CDUIControl* control);

  DUIResult AddStatic(int id, int x, int y, int width, int height, const char16_t* textureFile, int frameMode,
                      int fontHeight, int fontWeight, const DUIRect& textureRect, bool isDefault,
                      CDUIStatic** created = nullptr);
  DUIResult AddColorStatic(int id, int x, int y, int width, int height, const char16_t* textureFile,
                           int frameMode, const DUIRect& textureRect, int fontHeight, int fontWeight,
                           bool isDefault, std::uint32_t textColor, int flag,
                           CDUIColorStatic** created = nullptr);
  DUIResult AddImageStatic(int id, int x, int y, int width, int height, const char16_t* textureFile,
                           int frameMode, const DUIRect& textureRect, bool isDefault,
                           CDUIImageStatic** created = nullptr);
  DUIResult AddButton(int id, int x, int y, int width, int height, const char16_t* textureFile, int frameMode,
                      const DUIRect& textureRect, int fontHeight, int fontWeight, std::uint32_t hotkey,
                      bool isDefault, CDUIButton** created = nullptr);
  DUIResult AddCheckBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                        int frameMode, const DUIRect& textureRect, bool checked, std::uint32_t hotkey,
                        bool isDefault, CDUICheckBox** created = nullptr);
  DUIResult AddRadioButton(int id, int group, int x, int y, int width, int height,
                           const char16_t* textureFile, int frameMode, const DUIRect& textureRect,
                           bool checked, std::uint32_t hotkey, bool isDefault,
                           CDUIRadioButton** created = nullptr);
  DUIResult AddComboBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                        int dropHeight, int fontHeight, int fontWeight, std::uint32_t hotkey, bool isDefault,
                        CDUIComboBox** created = nullptr);
  DUIResult AddSlider(int id, int x, int y, int width, int height, int minimum, int maximum, int value,
                      bool isDefault, CDUISlider** created = nullptr);
  DUIResult AddEditBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                       int frameMode, bool flagA, bool flagB, const DUIRect& textureRect, int fontHeight,
                       int fontWeight, bool isDefault, CDUIEditBox** created = nullptr);
  DUIResult AddIMEEditBox(int id, const char16_t* initialText, int x, int y, int width, int height,
                          const char16_t* textureFile, int frameMode, bool flagA, bool flagB,
                          const DUIRect& textureRect, int fontHeight, int fontWeight, bool isDefault,
                          CDUIIMEEditBox** created = nullptr);
  DUIResult AddListBox(int id, int x, int y, int width, int height, const char16_t* textureFile,
                       int frameMode, const DUIRect& textureRect, int fontHeight, int fontWeight,
                       std::int16_t listSetting, std::uint32_t listStyle, bool isDefault,
                       CDUIListBox** created = nullptr);
  DUIResult AddListView(int id, int x, int y, int width, int height, const char16_t* textureFile,
                        int frameMode, int offsetX, int offsetY, int gapX, int gapY, int cellWidth,
                        int cellHeight, bool directSelect, const DUIRect& textureRect,
                        CDUIListView** created = nullptr);

  CDUIControl* GetControl(int id) const;
  CDUIControl* GetControl(int id, int type) const;
  CDUIButton* GetButton(int id) const;
  CDUIStatic* GetStatic(int id) const;
  CDUIColorStatic* GetColorStatic(int id) const;
  CDUIImageStatic* GetImageStatic(int id) const;
  CDUICheckBox* GetCheckBox(int id) const;
  CDUIRadioButton* GetRadioButton(int id) const;
  CDUIComboBox* GetComboBox(int id) const;
  CDUISlider* GetSlider(int id) const;
  CDUIEditBox* GetEditBox(int id) const;
  CDUIIMEEditBox* GetIMEEditBox(int id) const;
  CDUIListBox* GetListBox(int id) const;
  CDUIListView* GetListView(int id) const;
  // The control just created with `id` and `type`, when the dialog can tell
  // without a search that no earlier control of the list has that id;
  // otherwise the first control of that id and type, as GetControl finds it.
  CDUIControl* GetAddedControl(int id, int type, CDUIControl* added) const;
  // A control of this dialog takes `id`.
  void NoteControlId(int id);
  int GetControlCount() const { return m_Controls.GetSize(); }
  CDUIControl* GetControlAt(int index) const { return m_Controls.GetAt(index); }

  DUIResult SetDefaultElement(int controlType, int elementIndex, const CDUIElement* element);
  CDUIElement* GetDefaultElement(int controlType, int elementIndex) const;
  DUIResult SetTexture(int index, const char16_t* fileName);
  CDUITextureNode* GetTexture(int index) const;
  DUIResult SetFont(int* fontIndex, const char16_t* face, int height, int weight);
  DUIResult SetFontSlot(int index, const char16_t* face, int height, int weight);
  CDUIFontNode* GetFont(int index) const;
  void ClearRadioButtonGroup(int group);

  // Child and attached dialogs.
  int AddChild(CDUIDialog* child);
  CDUIDialog* GetChild(int index) const;
  void DestroyChildren(int id);
  void MoveChildren(int dx, int dy, int exceptId);
  bool IsChildDialog() const { return m_nKind == kDUIDialogChild && m_pParent != this; }
  bool IsPageHost() const { return m_nKind == kDUIDialogPageHost; }
  bool IsCurrentPageOfHost() const;
  CDUIDialog* GetCurrentPage() const { return IsPageHost() ? m_pCurrentPage : nullptr; }
  void AddAttachedDialog(CDUIDialog* dialog);
  void RemoveAttachedDialogs() { m_AttachedDialogs.RemoveAll(); }
  bool HasAttachedDialogs() const { return m_bHasAttachedDialogs; }

  // Drawing, through the renderer's drawing device: immediately with a
  // sprite pass of its own (OnRender), or within the renderer's pass for a
  // dialog with a batch layer (OnBatchRender). Both give 0.
  virtual int OnRender(float elapsedSeconds, int dialogId);
  virtual int OnBatchRender(float elapsedSeconds);
  // An element's texture rectangle onto a rectangle of the dialog; nothing
  // for an element whose texture colour is transparent or whose texture
  // rectangle is empty.
  DUIResult DrawSprite(std::int16_t drawIndex, CDUIElement* element, const DUIRect& rectangle,
                       CDUITextureNode* texture = nullptr);
  // A text in an element's font, format and colour, with a shadow (drawn
  // once behind) or an outline (eight times around) from the effect.
  DUIResult DrawText(const char16_t* text, CDUIElement* element, const DUIRect& rectangle,
                     const CDUITextEffect* effect = nullptr, int count = -1);
  DUIResult CalcTextRect(const char16_t* text, CDUIElement* element, DUIRect* rectangle, int count = -1);
  // Width of the text in pixels; trailing blanks count 4 x (height x 11 / 130) each.
  int GetTextWidth(const char16_t* text, CDUIElement* element, int count = -1);
  // Cuts a text (a buffer of 256 characters) to fit `width` with "..."
  // appended; false when it fitted already (or nothing fits: then empty).
  bool TruncateWithEllipsis(char16_t* text, CDUIElement* element, int width);
  DUIResult DrawRect(const DUIRect& rectangle, std::uint32_t color);
  // The parts of a tiled frame (modes 2, 3 and 5 only, at most nine): each
  // part's normal texture colour becomes `color`, its current colour blends
  // toward it at rate 0.7 and the part is drawn over its rectangle.
  void DrawFrameElements(std::int16_t drawIndex, int frameMode, PointerArray<CDUIFramePart*>& parts,
                         float elapsedSeconds, std::uint32_t color);
  // The dialog's 3D view: the node drawn through the renderer's scene side,
  // clipped to the view rectangle (relative to the dialog) unless the view
  // mode is 0. False when nothing was drawn: no node, no renderer, no
  // object in the node or an id outside 1..1624.
  bool RenderKeldMoor(void* node, int ignored, int dialogId);
  void SetSceneViewport(const DUIRect& rectangle, int mode) {
    m_rcSceneView = rectangle;
    m_nSceneViewMode = mode;
  }
  DUIResult DrawPolyLine(const DUIPoint* points, int count, std::uint32_t color);

  // Input and focus.
  bool MsgProc(platform::WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
               std::intptr_t lParam, int dialogId);
  CDUIControl* GetControlAtPoint(int x, int y, bool wheel);
  void OnMouseMove(int x, int y);
  void RequestFocus(CDUIControl* control);
  void FocusDefaultControl();
  bool ActiveDialogContainsPoint(const DUIPoint& point) const;
  void Refresh();
  static void ReleaseToolkitFocus();
  static CDUIControl* GetFocusControl() { return s_pControlFocus; }
  static void SetFocusControl(CDUIControl* control) { s_pControlFocus = control; }
  static bool IsTypingInEditBox();
  static CDUIControl* GetNextControl(CDUIControl* control);
  static CDUIControl* GetPrevControl(CDUIControl* control);

  // Geometry and style.
  void SetNextDialog(CDUIDialog* next);
  bool IsDraggable() const { return m_bDraggable; }
  void SetLocationAndSize(int x, int y, int width, int height);
  void SetLocation(int x, int y);
  void MoveBy(int dx, int dy);
  void SetSize(int width, int height);
  bool ContainsPoint(const DUIPoint& point) const;
  bool ChildContainsPoint(const DUIPoint& point) const;
  void SetStyleFlags(std::uint32_t bits, bool on);
  bool TestStyleFlags(std::uint32_t bits) const { return (m_dwStyleFlags & bits) != 0; }
  void SetBatchLayer(std::int16_t layer) { m_nBatchLayer = layer; }
  void Close();

  int GetID() const { return m_nID; }
  int GetKind() const { return m_nKind; }
  bool GetVisible() const { return m_bVisible; }
  void SetVisibleFlag(bool visible) { m_bVisible = visible; }
  IDUIResourceManager* GetResourceManager() const { return m_pManager; }

  // Fields, in the order of the dialog's record.
  bool m_bNonUserEvents = false;
  bool m_bKeyboardInput = false;
  bool m_bMouseInput = true;
  CDUIDialog* m_pParent;
  PointerArray<CDUIDialog*> m_Children;
  std::int32_t m_nChildCount = 0;
  CDUIControl* m_pControlMouseOver = nullptr;
  bool m_bVisible = true;
  bool m_bCaption = false;
  bool m_bMinimized = false;
  bool m_bDrag = false;
  char16_t m_wszCaption[256] = {};
  std::int32_t m_x = 0;
  std::int32_t m_y = 0;
  std::int32_t m_width = 0;
  std::int32_t m_height = 0;
  std::int32_t m_nCaptionHeight = 18;
  std::uint32_t m_colorTopLeft = 0;
  std::uint32_t m_colorTopRight = 0;
  std::uint32_t m_colorBottomLeft = 0;
  std::uint32_t m_colorBottomRight = 0;
  IDUIResourceManager* m_pManager = nullptr;
  DUIEventCallback m_pCallbackEvent = nullptr;
  void* m_pCallbackEventUserContext = nullptr;
  PointerArray<std::intptr_t> m_Textures;
  PointerArray<std::intptr_t> m_Fonts;
  PointerArray<CDUIControl*> m_Controls;
  PointerArray<CDUIElementHolder*> m_DefaultElements;
  CDUIElement m_CapElement;
  CDUIDialog* m_pNextDialog;
  CDUIDialog* m_pPrevDialog;
  std::int32_t m_nDragX = 0;
  std::int32_t m_nDragY = 0;
  bool m_bDraggable = false;
  bool m_bTexturedBackground = false;
  float m_fTexLeft = 0.0f;
  float m_fTexTop = 0.0f;
  float m_fTexRight = 1.0f;
  float m_fTexBottom = 1.0f;
  PointerArray<CDUIFramePart*> m_BackgroundParts;
  std::int32_t m_nBackgroundFrameMode = kDUIFramePlain;
  std::int32_t m_nKind = 0;
  DUITexturedVertex m_TexturedQuad[4];
  DUIColoredVertex m_ColoredQuad[4];
  PointerArray<CDUIDialog*> m_AttachedDialogs;
  bool m_bHasAttachedDialogs = false;
  std::int16_t m_nBatchLayer = 0;
  std::int32_t m_nID = -1;
  std::uint32_t m_dwStyleFlags = 0;
  // The 3D view's node and alpha sorter, kept by the dialog look.
  void* m_pSceneNode = nullptr;
  void* m_pAlphaSorter = nullptr;
  DUIRect m_rcSceneView;
  std::int32_t m_nSceneViewMode = 0;
  // A page host's shown page (the page's own pointer is unused).
  CDUIDialog* m_pCurrentPage = nullptr;

 private:
  // Caption, controls, children and attached dialogs.
  void DrawContent(float elapsedSeconds);
  // How often a control of this dialog took an id, per id modulo 1024
  // (held at 255): every control of the list counts its id at least once.
  // Unknown once a control of another dialog has been added.
  static constexpr int kControlIdBuckets = 1024;
  std::uint8_t m_ControlIdCounts[kControlIdBuckets] = {};
  bool m_bControlIdsUnknown = false;

  template <class T>
  DUIResult CreateControl(T** created, T*& control);
  void ApplyControlTexture(CDUIControl* control, const char16_t* textureFile, int frameMode,
                           const DUIRect& textureRect);
  void ApplyControlFont(CDUIControl* control, int fontHeight, int fontWeight);
  bool IsFocusHere() const;

  static CDUIControl* s_pControlFocus;
};
