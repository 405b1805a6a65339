#pragma once
// Writes a controller manager's pose into its character: every slot of the
// pose binding is resolved once to a target, either a scene object's local
// transform (for transform slots) or one interpolator slot of a controller
// (UpdateValue), and every update walks the pose buffer's valid slots into
// those targets. For cumulative animation the accumulation root is moved by
// the clip's motion (the first two transform slots hold the accumulated
// value and the last step) instead of snapping back at every loop.
//
// Targets are not held: they live in the manager's target subtree.
#include <cstdint>
#include <vector>

#include "engine/animation/NiControllerSequence.h"
#include "engine/animation/NiPoseBuffer.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/math/NiMatrix3.h"
#include "engine/system/NiFixedString.h"

class NiControllerManager;

class NiMultiTargetPoseHandler : public NiObject {
  NiDeclareType

      public : static constexpr std::int16_t UNRESOLVED_LOD = -2;
  static constexpr std::uint16_t TRANSFORM_INDEX = 0xFFFF;

  struct Target {
    std::int16_t m_sLOD = UNRESOLVED_LOD;
    std::uint16_t m_usIndex = 0;
    // The controller, or the scene object for TRANSFORM_INDEX.
    NiObject* m_pkTarget = nullptr;
  };

  NiMultiTargetPoseHandler(NiControllerManager* manager, bool moveAccumTransformToChild);
  ~NiMultiTargetPoseHandler() override;

  void Init(NiControllerManager* manager, bool moveAccumTransformToChild);
  // Resolves the binding's slots added since the last call.
  void AddNewTargets();
  void Update(float time, std::int16_t lod, NiPoseBuffer* pose, NiControllerSequence* sequence);
  void ReleaseSoleSequence(NiControllerSequence* sequence);
  void Shutdown();

  float GetLastUpdateTime() const { return m_fLastUpdateTime; }
  NiAVObject* GetAccumRoot() const { return m_pkAccumRoot; }
  const NiQuatTransform& GetAccumTransform() const { return m_kAccumTransform; }
  NiControllerSequence* GetSoleSequence() const { return m_spSoleSequence; }
  std::uint32_t GetTargetCount() const { return static_cast<std::uint32_t>(m_kTargets.size()); }
  const Target& GetTargetAt(std::uint32_t slot) const { return m_kTargets[slot]; }

 private:
  void ResolveTarget(std::uint16_t slot, Target& target, bool& transformControllerRemoved);
  void ApplyAccumulation(float time, NiQuatTransform accum, NiQuatTransform step,
                         NiControllerSequence* sequence);

  NiControllerManager* m_pkOwner = nullptr;
  float m_fLastUpdateTime = NiQuatTransform::INVALID;
  NiFixedString m_kAccumRootName;
  NiAVObject* m_pkAccumRoot = nullptr;
  NiQuatTransform m_kAccumTransform;
  NiQuatTransform m_kAccumBase;
  NiMatrix3 m_kBaseRotation;
  NiControllerSequencePtr m_spSoleSequence;
  std::vector<Target> m_kTargets;
  std::uint16_t m_ausKindStart[6] = {};
};

using NiMultiTargetPoseHandlerPtr = NiPointer<NiMultiTargetPoseHandler>;
