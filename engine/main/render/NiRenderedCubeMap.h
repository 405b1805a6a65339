#pragma once
// A cube map whose six faces are render targets: each face is a square 2D
// buffer the renderer can draw into, and the whole cube is sampled like
// any other cube texture. The buffer that GetBuffer answers is the face
// currently selected for rendering.
#include <cstdint>

#include "engine/main/render/NiRenderedTexture.h"

class NiRenderedCubeMap : public NiRenderedTexture {
  NiDeclareType

      public :
      // Faces in Direct3D's order.
      enum FaceID : std::uint32_t {
        FACE_POS_X,
        FACE_NEG_X,
        FACE_POS_Y,
        FACE_NEG_Y,
        FACE_POS_Z,
        FACE_NEG_Z,
        FACE_NUM
      };

  // Null without a renderer, for an edge of 0 or one that is not a power
  // of two, or when the renderer refuses to make the cube map's data.
  static NiRenderedCubeMap* Create(std::uint32_t edge, NiRenderer* renderer,
                                   const FormatPrefs& prefs = FormatPrefs());

  ~NiRenderedCubeMap() override;

  std::uint32_t GetWidth() const override { return m_uiEdge; }
  std::uint32_t GetHeight() const override { return m_uiEdge; }
  // The buffer of the selected face.
  Ni2DBuffer* GetBuffer() const override { return m_aspFaces[m_eCurrentFace]; }
  Ni2DBuffer* GetFaceBuffer(std::uint32_t face) const {
    return face < FACE_NUM ? static_cast<Ni2DBuffer*>(m_aspFaces[face]) : nullptr;
  }
  // Selects the face GetBuffer answers; false for an unknown face.
  bool SetCurrentCubeFace(std::uint32_t face);
  std::uint32_t GetCurrentCubeFace() const { return m_eCurrentFace; }

  void AddDebugStrings(NiDebugStringList* strings) const override;

 private:
  NiRenderedCubeMap() = default;

  std::uint32_t m_uiEdge = 0;
  std::uint32_t m_eCurrentFace = FACE_POS_X;
  Ni2DBufferPtr m_aspFaces[FACE_NUM];
};

using NiRenderedCubeMapPtr = NiPointer<NiRenderedCubeMap>;
