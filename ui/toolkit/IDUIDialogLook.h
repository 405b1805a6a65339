#pragma once
// The dialog's look and drawing-side layout, done by the renderer's side of
// the toolkit: default elements and fonts, background textures and quads,
// tiled frames and the dialog's 3D view. The dialog's own logic calls these
// at the points where it changes what is drawn; without a look installed
// (DUIServices) those steps have nothing to update and are skipped.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"
#include "ui/toolkit/DUIResult.h"
#include "ui/toolkit/PointerArray.h"

class CDUIDialog;
struct CDUIFramePart;

class IDUIDialogLook {
 public:
  virtual ~IDUIDialogLook() = default;

  // Font slot 0, the caption element and the default elements per control type.
  virtual void InitDefaultElements(CDUIDialog& dialog) = 0;
  // The font slot of the dialog for (face, height, weight), made when missing.
  virtual DUIResult SetFont(CDUIDialog& dialog, int* fontIndex, const char16_t* face, int height,
                            int weight) = 0;

  virtual void BuildFrameParts(CDUIDialog& dialog, int mode, PointerArray<CDUIFramePart*>* parts,
                               int textureIndex, const DUIRect& textureRect, const DUIRect& destination) = 0;
  virtual void LayoutFrameParts(CDUIDialog& dialog, PointerArray<CDUIFramePart*>* parts, int mode,
                                const DUIRect& destination) = 0;

  virtual void UpdateBackground(CDUIDialog& dialog) = 0;
  virtual DUIResult SetBackgroundTexture(CDUIDialog& dialog, const char16_t* fileName) = 0;
  virtual void SetBackgroundTextureRect(CDUIDialog& dialog, int left, int top, int right, int bottom) = 0;
  virtual void SetBackgroundAlphaByte(CDUIDialog& dialog, std::uint8_t alpha) = 0;

  // The dialog's 3D view: created by Setup, moved with the dialog, placed by
  // a page host, released by the destructor.
  virtual void CreateSceneView(CDUIDialog& dialog) = 0;
  virtual void MoveSceneViewBy(CDUIDialog& dialog, int dx, int dy) = 0;
  virtual void PlaceSceneView(CDUIDialog& dialog, int x, int y) = 0;
  virtual void ReleaseSceneView(CDUIDialog& dialog) = 0;
};
