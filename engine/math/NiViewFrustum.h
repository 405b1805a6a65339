#pragma once
// A camera's view frustum: left, right, top and bottom on the plane at
// distance 1 (or view-space extents when orthographic), near and far.
#include <cstdint>

class NiViewFrustum {
 public:
  float m_fLeft = -0.5f;
  float m_fRight = 0.5f;
  float m_fTop = 0.5f;
  float m_fBottom = -0.5f;
  float m_fNear = 1.0f;
  float m_fFar = 2.0f;
  bool m_bOrtho = false;

  NiViewFrustum() = default;
  NiViewFrustum(float left, float right, float top, float bottom, float nearPlane, float farPlane, bool ortho)
      : m_fLeft(left),
        m_fRight(right),
        m_fTop(top),
        m_fBottom(bottom),
        m_fNear(nearPlane),
        m_fFar(farPlane),
        m_bOrtho(ortho) {}

  // "label = (N=..,F=..,L=..,R=..,T=..,B=..,O=..)", a new raw block.
  char* GetViewerString(const char* label) const;
};
