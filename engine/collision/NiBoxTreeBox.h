#pragma once
// The box of one node of an oriented-box tree: the box in the mesh's model
// space, the same box in world space under the object's placement, and the
// tree that owns it (its query interval and velocity move the box).
#include "engine/collision/NiOrientedBox.h"
#include "engine/math/NiPlacement.h"

class NiBoxTree;

class NiBoxTreeBox {
 public:
  NiOrientedBox m_kModel;
  NiOrientedBox m_kWorld;
  NiBoxTree* m_pkOwner = nullptr;

  // World centre T + s·(R·c), world axes R·axis, half-extents s·e.
  void UpdateWorld(const NiPlacement& placement);

  // 1 when the two world boxes, moving with their owners' velocities, may
  // touch within A's owner's interval; 0 when a separating axis (the
  // fifteen box axes judged at both ends of the interval, then six axes
  // across the relative motion) proves they do not.
  static int TestMoving(const NiBoxTreeBox& a, const NiBoxTreeBox& b);
  // 1 when the ray origin + t·direction, t >= 0, meets the world box.
  int TestRay(const NiPoint3& origin, const NiPoint3& direction) const;
  // The unit direction the world box faces at `point`: its axis along
  // which it is flat, else the gradient of its inscribed ellipsoid.
  void NormalAt(const NiPoint3& point, NiPoint3& normal) const;
  // The first contact of the two moving world boxes within A's owner's
  // interval: the latest entry time over the fifteen box axes and a point
  // on the features meeting along that axis. 0 when an axis keeps them
  // apart over the whole interval.
  static int FindMoving(const NiBoxTreeBox& a, const NiBoxTreeBox& b, float& time, NiPoint3& point);
};
