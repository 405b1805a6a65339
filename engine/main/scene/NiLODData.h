#pragma once
// The abstract level-of-detail rule of an NiLODNode: which child to show
// for a camera.
#include <cstdint>

#include "engine/main/object/NiObject.h"

class NiCamera;
class NiLODNode;

class NiLODData : public NiObject {
  NiDeclareType

      public : NiLODData() = default;
  ~NiLODData() override = default;

  // The level (child index) for this camera; -1 for none.
  virtual std::int32_t GetLODLevel(const NiCamera* camera, NiLODNode* node) = 0;
  // Brings the world-space values up to date from the node's world
  // transform.
  virtual void UpdateWorldData(NiLODNode* node) = 0;
  // A copy of the settings (the world values follow at the next update).
  virtual NiLODData* Duplicate() = 0;
  virtual std::int32_t ClampLevel(std::int32_t level) const = 0;

  // Always true: the settings are compared by the subclasses.
  bool IsEqualTo(const NiObject* other) const override { return true; }
};

using NiLODDataPtr = NiPointer<NiLODData>;
