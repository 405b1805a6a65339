#pragma once
// The abstract renderer. The base registers itself as the one current
// renderer for its lifetime and keeps the frame state that decides when
// camera data is accepted; the Direct3D renderers implement the drawing.
//
// This is the part of the renderer that the scene graph calls: dropping
// renderer-side data of materials and effects, converting window pixels to
// render-target fractions, and the screen-space camera.
#include <cstdint>

#include "engine/core/NiObject.h"
#include "engine/core/NiRect.h"

class NiDynamicEffect;
class NiProperty;
class NiRenderTargetGroup;

class NiRenderer : public NiObject {
  NiDeclareType

 public:
  // Frame states: 0 outside a frame, 1 inside a frame, 2 and 4 further
  // in-frame states of the concrete renderer, 3 ended and ready to show.
  enum FrameState : std::uint32_t {
    FRAMESTATE_OUTSIDE_FRAME = 0,
    FRAMESTATE_INSIDE_FRAME = 1,
    FRAMESTATE_INSIDE_OFFSCREEN_FRAME = 2,
    FRAMESTATE_WAITING_FOR_DISPLAY = 3,
    FRAMESTATE_INTERNAL_FRAME = 4,
  };

  NiRenderer();
  ~NiRenderer() override;

  // The current renderer, or null.
  static NiRenderer* GetRenderer() { return ms_pkRenderer; }

  // Drops what the renderer keeps for a material property or an effect.
  virtual void PurgeMaterial(NiProperty* materialProperty) {}
  virtual void PurgeEffect(NiDynamicEffect* effect) {}
  // Width and height of a render target (null: the default target); false
  // when there is none.
  virtual bool GetRenderTargetSize(const NiRenderTargetGroup* target, std::uint32_t& width,
                                   std::uint32_t& height) const {
    return false;
  }
  // The screen-space camera for a viewport.
  virtual void SetScreenSpaceCameraDataConcrete(const NiRect<float>& viewport) {}

  // u = x / width and v = 1 - y / height of the target; false for a target
  // of zero size or none.
  bool ConvertPixelToFraction(std::int32_t x, std::int32_t y, float& u, float& v,
                              const NiRenderTargetGroup* target) const;

  FrameState GetFrameState() const { return m_eFrameState; }
  bool IsRenderTargetGroupActive() const { return m_bRenderTargetGroupActive; }

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  void SetFrameState(FrameState state) { m_eFrameState = state; }
  void SetRenderTargetGroupActive(bool active) { m_bRenderTargetGroupActive = active; }

  FrameState m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  bool m_bRenderTargetGroupActive = false;

 private:
  static NiRenderer* ms_pkRenderer;
};
