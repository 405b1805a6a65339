#pragma once
// Triangle-level collision between one object whose collision mode asks
// for its triangles (USE_TRI or USE_OBB; a mesh) and one tested by its
// world bounding volume. Every triangle of the mesh, in world space, is
// tested against the volume through the triangle dispatch table; both
// move at their collision data's world velocities over [0, time].
#include "engine/collision/NiContactRecord.h"

class NiAVObject;

class NiTriangleCollision {
 public:
  // Every world triangle of mesh A against every world triangle of mesh B
  // (both with collision data and world vertices), moving at their world
  // velocities: the test stops at the first pair that may touch (setting
  // `collided`; the result stays 0); the find reports each first contact
  // with both triangles to the collide callbacks: 1 ends with 1, 2 ends
  // with 0, 0 goes on.
  static int TestTrianglesTriangles(float time, NiAVObject* a, NiAVObject* b, bool& collided);
  static int FindTrianglesTriangles(float time, NiAVObject* a, NiAVObject* b, bool wantNormals,
                                    NiContactRecord& report, bool& collided);
  // 1 when a triangle touches and both propagation modes want callbacks
  // (the walk stops there); `collided` is set on any touch. 0 when either
  // object has no collision data, the volume side has no model volume or
  // the mesh side is not a mesh.
  static int TestTrianglesVolume(float time, NiAVObject* a, NiAVObject* b, bool& collided);
  // The same, finding each contact: the report gets the time, the point,
  // the normals (when asked) on each object's side and the mesh side's
  // triangle (valid while the callbacks run), and the collide callbacks
  // run: 1 ends with 1, 2 ends with 0, 0 goes on.
  static int FindTrianglesVolume(float time, NiAVObject* a, NiAVObject* b, bool wantNormals,
                                 NiContactRecord& report, bool& collided);
};
