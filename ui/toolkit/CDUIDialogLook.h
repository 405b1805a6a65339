#pragma once
// The toolkit's look of dialogs: the font slots a face name maps to through
// the client's font table, the default elements every dialog registers for
// its controls on the common control texture, the tiled frames of three
// and nine parts, and the background's texture rectangle and alpha.
#include <cstdint>
#include <string>

#include "ui/toolkit/IDUIDialogLook.h"

class CDUIDialogLook : public IDUIDialogLook {
 public:
  // The client's font table entries that face names map to: DUI_STATIC for
  // "Sorvik13", DUI_STATIC_SIZE14 for "Sorvik15", DUI_STATIC_SIZE15 for the
  // Korean face (which is then drawn as "SapphIIM").
  struct FontEntry {
    std::u16string face;
    int heightOffset = 0;
  };
  void SetFontEntry(const char* key, const std::u16string& face, int heightOffset);

  void InitDefaultElements(CDUIDialog& dialog) override;
  DUIResult SetFont(CDUIDialog& dialog, int* fontIndex, const char16_t* face, int height,
                    int weight) override;
  void BuildFrameParts(CDUIDialog& dialog, int mode, PointerArray<CDUIFramePart*>* parts, int textureIndex,
                       const DUIRect& textureRect, const DUIRect& destination) override;
  void LayoutFrameParts(CDUIDialog& dialog, PointerArray<CDUIFramePart*>* parts, int mode,
                        const DUIRect& destination) override;
  void UpdateBackground(CDUIDialog& dialog) override;
  DUIResult SetBackgroundTexture(CDUIDialog& dialog, const char16_t* fileName) override;
  void SetBackgroundTextureRect(CDUIDialog& dialog, int left, int top, int right, int bottom) override;
  void SetBackgroundAlphaByte(CDUIDialog& dialog, std::uint8_t alpha) override;
  // The dialog's 3D view is not drawn here: it has no node.
  void CreateSceneView(CDUIDialog&) override {}
  void MoveSceneViewBy(CDUIDialog&, int, int) override {}
  void PlaceSceneView(CDUIDialog&, int, int) override {}
  void ReleaseSceneView(CDUIDialog& dialog) override;

 private:
  void UpdateBackgroundVertices(CDUIDialog& dialog);

  FontEntry m_Static;
  FontEntry m_Size14;
  FontEntry m_Size15;
};
