#include "ui/toolkit/CDUIDialogLook.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <string_view>

#include "ui/toolkit/CDUIDialog.h"
#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/CDUIFramePart.h"
#include "ui/toolkit/CDUITextureNode.h"

namespace {
constexpr char16_t kKoreanFace[] = u"\uC0AC\uD30C\uC774\uC5B4IIM";

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

bool EqualNoCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

bool StartsWithNoCase(const char16_t* stored, std::u16string_view prefix) {
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (Lower(stored[i]) != Lower(prefix[i])) return false;
  return true;
}

// Six state colours: normal, disabled, hidden, focus, mouse-over, pressed.
struct Colors {
  std::uint32_t c[6];
};
constexpr Colors kW{{0xFFFFFFFFu, 0xC8808080u, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}};
constexpr Colors kB{{0xFF000000u, 0xC8808080u, 0u, 0xFF000000u, 0xFF000000u, 0xFF000000u}};
constexpr Colors kLight{{0xFFFFFFFFu, 0xC8C8C8C8u, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}};
constexpr Colors kPicture{{0xFAFA00FAu, 0xFAFAFAFAu, 0u, 0xFFFFFFFFu, 0xFAFAFA00u, 0xFFFFFFFFu}};
constexpr Colors kView{{0xFFFF00FFu, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 0xFFFFFF00u, 0xFFFFFFFFu}};
constexpr Colors kButtonText{{0xFFFFFFFFu, 0xFF808080u, 0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}};
constexpr Colors kCheck{{0x96FFFFFFu, 0xC8808080u, 0u, 0xC8FFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}};
constexpr Colors kCombo0{{0x96C8C8C8u, 0x46C8C8C8u, 0u, 0xAAE6E6E6u, 0xFFFFFFFFu, 0xFFFFFFFFu}};
constexpr Colors kComboText{{0xAAFFFFFFu, 0xC8C8C8C8u, 0u, 0xAAFFFFFFu, 0xFFD2D2D2u, 0xFFD2D2D2u}};
constexpr Colors kCombo1{{0x96FFFFFFu, 0x46FFFFFFu, 0u, 0xC8FFFFFFu, 0xFFFFFFFFu, 0xFF969696u}};
constexpr Colors kButton0{{0xD2FFFFFFu, 0xC8808080u, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xE6FFFFFFu}};
constexpr Colors kButton1{{0x00FFFFFFu, 0xC8808080u, 0u, 0x1EFFFFFFu, 0xA0FFFFFFu, 0x3C000000u}};
constexpr Colors kScroll{{0xFFFFFFFFu, 0xFFC8C8C8u, 0u, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu}};

enum FontChoice : int { kFont0 = 0, kTahoma = 1, kSapph = 2 };
struct DefaultElement {
  int type;
  int index;
  int texture;  // -1 none; -2 not set
  DUIRect rect;
  FontChoice font;
  std::uint32_t format;
  const Colors* textureColors;  // null: not set
  const Colors* fontColors;
};

constexpr DUIRect kSquare{199, 4, 216, 21};
constexpr DefaultElement kDefaults[] = {
    {kDUIStatic, 0, -2, {}, kFont0, 4, nullptr, &kLight},
    {kDUINoControl, 0, 0, kSquare, kFont0, 4, &kW, &kPicture},
    {kDUIImageStatic, 0, 0, kSquare, kFont0, 4, &kW, &kPicture},
    {kDUIListView, 0, 0, kSquare, kFont0, 4, &kW, &kView},
    {kDUIListView, 1, 0, kSquare, kFont0, 4, &kLight, &kView},
    {kDUIListView, 2, 0, kSquare, kTahoma, 4, &kW, &kPicture},
    {kDUIButton, 0, 0, kSquare, kFont0, 4, &kButton0, &kButtonText},
    {kDUIButton, 1, 0, kSquare, kFont0, 4, &kButton1, &kButtonText},
    {kDUICheckBox, 0, 0, {2, 4, 17, 19}, kFont0, 4, &kCheck, &kLight},
    {kDUICheckBox, 1, 0, {18, 4, 33, 19}, kFont0, 4, &kW, &kLight},
    {kDUIRadioButton, 0, 0, {33, 2, 47, 16}, kFont0, 4, &kCheck, &kLight},
    {kDUIRadioButton, 1, 0, {46, 4, 56, 14}, kFont0, 4, &kW, &kLight},
    {kDUIComboBox, 0, 0, {33, 87, 192, 111}, kFont0, 4, &kCombo0, &kComboText},
    {kDUIComboBox, 1, 0, {17, 120, 34, 140}, kFont0, 4, &kCombo1, &kComboText},
    {kDUIComboBox, 2, 0, {35, 113, 44, 122}, kFont0, 4, &kW, &kW},
    {kDUIComboBox, 3, -1, {5, 70, 228, 84}, kFont0, 4, &kW, &kW},
    {kDUIScrollBar, 0, 0, {2, 100, 15, 122}, kFont0, 4, &kScroll, &kW},
    {kDUIScrollBar, 1, 0, {2, 87, 15, 100}, kFont0, 4, &kScroll, &kW},
    {kDUIScrollBar, 2, 0, {2, 123, 15, 136}, kFont0, 4, &kScroll, &kW},
    {kDUIScrollBar, 3, 0, {18, 86, 31, 95}, kFont0, 4, &kW, &kW},
    {kDUIColorStatic, 0, 0, {18, 86, 31, 95}, kFont0, 4, &kW, &kLight},
    {kDUIColorStatic, 1, 0, {18, 86, 31, 95}, kFont0, 4, &kW, &kLight},
    {kDUIEditBox, 0, 0, {0, 26, 228, 63}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 1, 0, {8, 82, 14, 90}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 2, 0, {14, 82, 241, 90}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 3, 0, {241, 82, 246, 90}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 4, 0, {8, 90, 14, 113}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 5, 0, {241, 90, 246, 113}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 6, 0, {8, 113, 14, 121}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 7, 0, {14, 113, 241, 121}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 8, 0, {241, 113, 246, 121}, kFont0, 0, &kW, &kB},
    {kDUIEditBox, 9, 0, kSquare, kFont0, 4, &kW, &kW},
    {kDUIIMEEditBox, 0, 0, {14, 90, 241, 113}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 1, 0, {8, 82, 14, 90}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 2, 0, {14, 82, 241, 90}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 3, 0, {241, 82, 246, 90}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 4, 0, {8, 90, 14, 113}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 5, 0, {241, 90, 246, 113}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 6, 0, {8, 113, 14, 121}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 7, 0, {14, 113, 241, 121}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 8, 0, {241, 113, 246, 121}, kFont0, 0, &kW, &kB},
    {kDUIIMEEditBox, 9, 2, {0, 0, 19, 20}, kSapph, 5, &kW, &kB},
    {kDUIListBox, 0, 0, kSquare, kFont0, 0, &kW, &kB},
    {kDUIListBox, 1, -1, {0, 18, 304, 36}, kFont0, 0, &kW, &kB},
    {kDUIListBox, 2, -1, {0, 0, 304, 18}, kFont0, 0, &kW, &kB},
    {kDUIListBox, 3, 0, {0, 0, 36, 36}, kFont0, 0, &kW, &kB},
    {kDUIListBox, 4, 0, kSquare, kFont0, 0, &kW, &kB},
    {kDUIListBox, 5, 0, {221, 4, 231, 14}, kFont0, 0, &kW, &kB},
    {kDUIListBox, 6, 0, {233, 4, 243, 14}, kFont0, 0, &kW, &kB},
};

void SetStates(CDUIBlendColor& color, const Colors& states) {
  std::copy(std::begin(states.c), std::end(states.c), color.m_States);
  // A control starts at its hidden colour and fades in.
  color.SetCurrent(color.m_States[kDUIStateHidden]);
}
}  // namespace

void CDUIDialogLook::SetFontEntry(const char* key, const std::u16string& face, int heightOffset) {
  const std::string_view k(key != nullptr ? key : "");
  FontEntry* entry = k == "DUI_STATIC"          ? &m_Static
                     : k == "DUI_STATIC_SIZE14" ? &m_Size14
                     : k == "DUI_STATIC_SIZE15" ? &m_Size15
                                                : nullptr;
  if (entry != nullptr) *entry = {face, heightOffset};
}

DUIResult CDUIDialogLook::SetFont(CDUIDialog& dialog, int* fontIndex, const char16_t* face, int height,
                                  int weight) {
  if (fontIndex == nullptr) return 1;
  const std::u16string_view given(face != nullptr ? face : u"");
  std::u16string used;
  if (EqualNoCase(given, u"Sorvik13")) {
    used = m_Static.face;
    height += m_Static.heightOffset;
  } else if (EqualNoCase(given, u"Sorvik15")) {
    used = m_Size14.face;
    height += m_Size14.heightOffset;
  } else if (EqualNoCase(given, kKoreanFace)) {
    height += m_Size15.heightOffset;
    used = u"SapphIIM";
  }
  for (int i = 0; i < dialog.m_Fonts.GetSize(); ++i) {
    const CDUIFontNode* font = dialog.GetFont(i);
    if (font != nullptr && StartsWithNoCase(font->m_strFace, used) && font->m_nHeight == height &&
        font->m_nWeight == weight) {
      *fontIndex = i;
      return kDUI_OK;
    }
  }
  *fontIndex = dialog.m_Fonts.GetSize();
  dialog.SetFontSlot(*fontIndex, used.c_str(), height, weight);
  return kDUI_OK;
}

void CDUIDialogLook::InitDefaultElements(CDUIDialog& dialog) {
  dialog.SetFontSlot(0, u"Sorvik13", 13, 400);
  CDUIElement& caption = dialog.m_CapElement;
  caption.SetFont(0, 0xFFFFFFFFu, kDUIFormatVCenter);
  const DUIRect captionRect{17, 269, 241, 287};
  caption.SetTexture(0, &captionRect, 0xFFFFFFFFu);
  // Blended for ten seconds at rate 0.7: the normal colours.
  caption.m_TextureColor.SetCurrent(caption.m_TextureColor.m_States[kDUIStateNormal]);
  caption.m_FontColor.SetCurrent(caption.m_FontColor.m_States[kDUIStateNormal]);

  int tahoma = 0;
  int sapph = 0;
  for (const DefaultElement& d : kDefaults) {
    CDUIElement element;
    int font = 0;
    if (d.font == kTahoma) {
      SetFont(dialog, &tahoma, u"Tahoma", 13, 600);
      font = tahoma;
    } else if (d.font == kSapph) {
      SetFont(dialog, &sapph, u"SapphIIM", 15, 400);
      font = sapph;
    }
    element.SetFont(font, 0xFFFFFFFFu, d.format);
    if (d.texture != -2) element.SetTexture(d.texture, &d.rect, 0xFFFFFFFFu);
    if (d.textureColors != nullptr) SetStates(element.m_TextureColor, *d.textureColors);
    if (d.fontColors != nullptr) SetStates(element.m_FontColor, *d.fontColors);
    dialog.SetDefaultElement(d.type, d.index, &element);
  }
}

void CDUIDialogLook::BuildFrameParts(CDUIDialog& dialog, int mode, PointerArray<CDUIFramePart*>* parts,
                                     int textureIndex, const DUIRect& textureRect,
                                     const DUIRect& destination) {
  DUIRect r = textureRect;
  if (r.left == 1) r.left = 0;
  if (r.top == 1) r.top = 0;
  if (parts == nullptr) return;
  const int count = mode == kDUIFrameGrid ? 9 : (mode == kDUIFrameRows || mode == kDUIFrameColumns) ? 3 : 0;
  if (count == 0) return;
  if (parts->GetSize() == 0) {
    for (int i = 0; i < count; ++i) {
      auto* part = new (std::nothrow) CDUIFramePart();
      if (part == nullptr || parts->Add(part) != kDUI_OK) {
        delete part;
        break;
      }
    }
  }
  const int rows = mode == kDUIFrameColumns ? 1 : 3;
  const int columns = mode == kDUIFrameRows ? 1 : 3;
  const int pieceHeight = r.Height() / rows;
  const int pieceWidth = r.Width() / columns;
  for (int i = 0; i < parts->GetSize() && i < count; ++i) {
    CDUIFramePart* part = parts->GetAt(i);
    if (part == nullptr) continue;
    const int row = i / columns;
    const int column = i % columns;
    DUIRect piece;
    piece.top = row == rows - 1 ? r.bottom - pieceHeight : r.top + row * pieceHeight;
    piece.bottom = row == rows - 1 ? r.bottom : piece.top + pieceHeight;
    piece.left = column == columns - 1 ? r.right - pieceWidth : r.left + column * pieceWidth;
    piece.right = column == columns - 1 ? r.right : piece.left + pieceWidth;
    part->m_Element.SetFont(0, 0xFFFFFFFFu, kDUIFormatVCenter);
    part->m_Element.SetTexture(textureIndex, &piece, 0xFFFFFFFFu);
  }
  LayoutFrameParts(dialog, parts, mode, destination);
}

void CDUIDialogLook::LayoutFrameParts(CDUIDialog&, PointerArray<CDUIFramePart*>* parts, int mode,
                                      const DUIRect& d) {
  if (parts == nullptr || !IsDUIFrameMode(mode)) return;
  const auto part = [parts](int i) { return parts->GetAt(i); };
  if (mode == kDUIFrameRows || mode == kDUIFrameColumns) {
    const bool rows = mode == kDUIFrameRows;
    for (int i = 0; i < 3 && i < parts->GetSize(); ++i) {
      CDUIFramePart* p = part(i);
      if (p == nullptr) continue;
      const int extent = rows ? d.Height() : d.Width();
      const int a =
          std::min(rows ? p->m_Element.m_rcTexture.Height() : p->m_Element.m_rcTexture.Width(), extent / 3);
      const int start = rows ? d.top : d.left;
      const int end = rows ? d.bottom : d.right;
      const int from = i == 0 ? start : i == 1 ? start + a : end - a;
      const int to = i == 0 ? start + a : i == 1 ? end - a : end;
      p->m_rcDest = rows ? DUIRect{d.left, from, d.right, to} : DUIRect{from, d.top, to, d.bottom};
    }
    return;
  }
  // Three by three: corners of their piece's size (at most a third of the
  // destination), edges stretched between them, the centre filling the rest.
  int heights[3] = {};
  int widths[3] = {};
  for (int i = 0; i < 9 && i < parts->GetSize(); ++i) {
    if (CDUIFramePart* p = part(i)) {
      heights[i / 3] = std::max(heights[i / 3], std::min(p->m_Element.m_rcTexture.Height(), d.Height() / 3));
      widths[i % 3] = std::max(widths[i % 3], std::min(p->m_Element.m_rcTexture.Width(), d.Width() / 3));
    }
  }
  const int ys[4] = {d.top, d.top + heights[0], d.bottom - heights[2], d.bottom};
  const int xs[4] = {d.left, d.left + widths[0], d.right - widths[2], d.right};
  for (int i = 0; i < 9 && i < parts->GetSize(); ++i)
    if (CDUIFramePart* p = part(i)) p->m_rcDest = {xs[i % 3], ys[i / 3], xs[i % 3 + 1], ys[i / 3 + 1]};
}

void CDUIDialogLook::UpdateBackground(CDUIDialog& dialog) {
  if (IsDUIFrameMode(dialog.m_nBackgroundFrameMode))
    LayoutFrameParts(dialog, &dialog.m_BackgroundParts, dialog.m_nBackgroundFrameMode,
                     {dialog.m_x, dialog.m_y, DUIClampedSum(dialog.m_x, dialog.m_width),
                      DUIClampedSum(dialog.m_y, dialog.m_height)});
  else
    UpdateBackgroundVertices(dialog);
  if (dialog.m_nChildCount > 0)
    for (int i = 0; i < dialog.m_Children.GetSize(); ++i)
      if (CDUIDialog* child = dialog.m_Children.GetAt(i)) UpdateBackground(*child);
}

void CDUIDialogLook::UpdateBackgroundVertices(CDUIDialog& dialog) {
  if (dialog.m_bMinimized) return;
  const float x0 = static_cast<float>(dialog.m_x);
  const float y0 = static_cast<float>(dialog.m_y);
  const float x1 = static_cast<float>(DUIClampedSum(dialog.m_x, dialog.m_width));
  const float y1 = static_cast<float>(DUIClampedSum(dialog.m_y, dialog.m_height));
  const std::uint32_t colors[4] = {dialog.m_colorTopLeft, dialog.m_colorTopRight, dialog.m_colorBottomRight,
                                   dialog.m_colorBottomLeft};
  const float xs[4] = {x0, x1, x1, x0};
  const float ys[4] = {y0, y0, y1, y1};
  if (dialog.m_bTexturedBackground) {
    const float us[4] = {dialog.m_fTexLeft, dialog.m_fTexRight, dialog.m_fTexRight, dialog.m_fTexLeft};
    const float vs[4] = {dialog.m_fTexTop, dialog.m_fTexTop, dialog.m_fTexBottom, dialog.m_fTexBottom};
    for (int i = 0; i < 4; ++i)
      dialog.m_TexturedQuad[i] = {xs[i], ys[i], 0.5f, 1.0f, colors[i], us[i], vs[i]};
    return;
  }
  if (std::any_of(std::begin(colors), std::end(colors), [](std::uint32_t c) { return (c >> 24) != 0; }))
    for (int i = 0; i < 4; ++i) dialog.m_ColoredQuad[i] = {xs[i], ys[i], 0.5f, 1.0f, colors[i]};
}

DUIResult CDUIDialogLook::SetBackgroundTexture(CDUIDialog& dialog, const char16_t* fileName) {
  const DUIResult hr = dialog.SetTexture(1, fileName);
  dialog.m_bTexturedBackground = true;
  return hr;
}

void CDUIDialogLook::SetBackgroundTextureRect(CDUIDialog& dialog, int left, int top, int right, int bottom) {
  if (!dialog.m_bTexturedBackground) return;
  const CDUITextureNode* texture = dialog.GetTexture(1);
  if (texture == nullptr || texture->m_nWidth <= 0 || texture->m_nHeight <= 0) return;
  const float w = static_cast<float>(texture->m_nWidth);
  const float h = static_cast<float>(texture->m_nHeight);
  dialog.m_fTexLeft = (static_cast<float>(left) + 0.5f) / w;
  dialog.m_fTexRight = (static_cast<float>(right) + 0.5f) / w;
  dialog.m_fTexTop = (static_cast<float>(top) + 0.5f) / h;
  dialog.m_fTexBottom = (static_cast<float>(bottom) + 0.5f) / h;
  UpdateBackgroundVertices(dialog);
}

void CDUIDialogLook::SetBackgroundAlphaByte(CDUIDialog& dialog, std::uint8_t alpha) {
  for (DUITexturedVertex& v : dialog.m_TexturedQuad)
    v.color = (v.color & 0x00FFFFFFu) | (static_cast<std::uint32_t>(alpha) << 24);
}

void CDUIDialogLook::ReleaseSceneView(CDUIDialog& dialog) {
  dialog.m_pSceneNode = nullptr;
  dialog.m_pAlphaSorter = nullptr;
}
