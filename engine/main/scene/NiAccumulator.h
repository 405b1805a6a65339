#pragma once
// The base of the accumulators: collects the render objects that culling
// found visible for one camera and draws them when the frame's scene pass
// finishes.
#include "engine/main/object/NiObject.h"

class NiCamera;
class NiVisibleArray;

class NiAccumulator : public NiObject {
  NiDeclareType

      public : NiAccumulator() = default;
  ~NiAccumulator() override = default;

  virtual void StartAccumulating(const NiCamera* camera) { m_pkCamera = camera; }
  virtual void FinishAccumulating() { m_pkCamera = nullptr; }
  virtual void RegisterObjectArray(NiVisibleArray& visible) = 0;
  virtual void Sort() {}

  const NiCamera* GetCamera() const { return m_pkCamera; }

 protected:
  void CopyMembers(NiAccumulator* copy, NiCloneContext& context) const { RegisterCopy(context, copy); }

  const NiCamera* m_pkCamera = nullptr;
};

using NiAccumulatorPtr = NiPointer<NiAccumulator>;
