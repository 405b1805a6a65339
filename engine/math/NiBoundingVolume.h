#pragma once
// The base of the collision library's bounding volumes (sphere, box and the
// other kinds). Volumes are not reference counted: a volume has one owner,
// which destroys it through the virtual destructor.
#include "engine/system/NiMemObject.h"

class NiBoundingVolume : public NiMemObject {
 public:
  NiBoundingVolume() = default;
  virtual ~NiBoundingVolume() = default;
};
