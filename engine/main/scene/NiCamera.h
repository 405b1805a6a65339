#pragma once
// The scene object through which the renderer and the world layer look at
// the scene: a view frustum, a viewport on the render target and a
// world-to-clip matrix that follows the camera's world transform. The view
// axes are the columns of the world rotation: the first column is the view
// direction, the second the up direction, the third the right direction.
// The camera also converts between screen positions and world rays.
#include <cstdint>

#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiRect.h"
#include "engine/math/NiViewFrustum.h"

class NiRenderTargetGroup;

class NiCamera : public NiAVObject {
  NiDeclareType

      public : NiCamera();
  ~NiCamera() override = default;

  // Left, right, top, bottom, far and the orthographic flag as given; near
  // becomes the largest of the given near, far / maximum far-to-near ratio
  // and the minimum near-plane distance.
  void SetViewFrustum(const NiViewFrustum& frustum);
  const NiViewFrustum& GetViewFrustum() const { return m_kViewFrustum; }
  // Fits the frustum's width (or, with `keepHeight`, its height) to the
  // aspect ratio around its centre.
  void FitFrustumToAspect(float aspect, bool keepHeight);
  const NiRect<float>& GetViewPort() const { return m_kPort; }
  void SetViewPort(const NiRect<float>& port) { m_kPort = port; }
  float GetMinNearPlaneDist() const { return m_fMinNearPlaneDist; }
  void SetMinNearPlaneDist(float distance) { m_fMinNearPlaneDist = distance; }
  float GetMaxFarNearRatio() const { return m_fMaxFarNearRatio; }
  void SetMaxFarNearRatio(float ratio) { m_fMaxFarNearRatio = ratio; }
  float GetLODAdjust() const { return m_fLODAdjust; }
  void SetLODAdjust(float adjust) { m_fLODAdjust = adjust; }

  NiPoint3 GetWorldLocation() const { return m_kWorld.m_Translate; }
  NiPoint3 GetWorldDirection() const { return m_kWorld.m_Rotate.GetCol(0); }
  NiPoint3 GetWorldUpVector() const { return m_kWorld.m_Rotate.GetCol(1); }
  NiPoint3 GetWorldRightVector() const { return m_kWorld.m_Rotate.GetCol(2); }
  // The world-to-clip matrix, row by row.
  const float* GetWorldToCameraMatrix() const { return &m_aafWorldToCam[0][0]; }

  // Turns the camera to look at `point` with `up` as the up direction;
  // false (and nothing changed) when the point is at the camera or the up
  // vector is parallel to the view direction.
  bool TurnTowardsWorldPoint(const NiPoint3& point, const NiPoint3& up);
  // The ray through a point of the frustum plane at distance 1.
  void ViewPointToRay(float x, float y, NiPoint3& origin, NiPoint3& direction) const;
  // The ray through a pixel of the render target (null: the current
  // renderer's default target); false without a renderer or target, or
  // for a pixel outside the viewport (the outputs are then untouched).
  bool WindowPointToRay(std::int32_t x, std::int32_t y, NiPoint3& origin, NiPoint3& direction,
                        const NiRenderTargetGroup* target = nullptr) const;
  // The same from render-target fractions (u across, v up, 0 to 1).
  bool FractionPointToRay(float u, float v, NiPoint3& origin, NiPoint3& direction) const;
  // The point's viewport position; false with both coordinates at the
  // largest float for a point not in front of the camera, else whether it
  // lies inside the viewport.
  bool WorldPointToScreenPoint(const NiPoint3& point, float& x, float& y, float zeroTolerance = 1e-5f) const;

  void UpdateWorldData() override;
  void UpdateWorldBound() override;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t argumentCount);

 protected:
  void WorldToCameraMatrix();

  float m_aafWorldToCam[4][4] = {};
  NiViewFrustum m_kViewFrustum;
  float m_fMinNearPlaneDist = 0.1f;
  float m_fMaxFarNearRatio = 10000.0f;
  NiRect<float> m_kPort{0.0f, 1.0f, 1.0f, 0.0f};
  float m_fLODAdjust = 1.0f;
};

using NiCameraPtr = NiPointer<NiCamera>;
