#pragma once
// Up to ten help or name boxes on the 3D view, opened by the pick of the
// object under the mouse and drawn every frame by the client's 3D pass.
#include <array>

#include "ui/services/cltHelpBox.h"

class IHelpBoxRenderer;

class cltHelpManager {
 public:
  static constexpr int kBoxCount = 10;

  explicit cltHelpManager(IHelpBoxRenderer& renderer);

  // A shown box already at (x, y) keeps its text; else a shown box with the
  // same text moves there; else the first hidden box opens (true). Nothing
  // when all ten are shown or the text is null.
  bool Show(const char16_t* text, int x, int y);
  // The first shown box with this text; -1 when there is none.
  int FindByText(const char16_t* text) const;
  void MoveTo(int index, int x, int y);
  void HideAll();
  // Draws every shown box; a box that cannot be drawn is reset.
  void Draw3D();

  const cltHelpBox& GetBox(int index) const { return m_Boxes[static_cast<std::size_t>(index)]; }

 private:
  IHelpBoxRenderer& m_Renderer;
  std::array<cltHelpBox, kBoxCount> m_Boxes;
};
