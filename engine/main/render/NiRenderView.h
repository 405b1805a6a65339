#pragma once
// The base of render views: the objects that the frame-rendering system
// asks to set up their camera and draw. A view has a name ("Render View"
// by default).
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/math/NiRect.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"
#include "engine/system/NiTPrimitiveArray.h"

class NiRenderView : public NiRefObject {
  NiDeclareRootType

      public : NiRenderView();
  ~NiRenderView() override;

  // Hands the view's camera to the renderer for the given viewport.
  virtual void SetCameraData(const NiRect<float>& viewport) = 0;
  // Collects what the view draws.
  virtual void CalculatePVGeometry() = 0;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }

 protected:
  NiTPrimitiveArray<void*> m_kPVGeometry{16};
  std::int32_t m_iFrameID = -1;
  NiFixedString m_kName;
};

using NiRenderViewPtr = NiPointer<NiRenderView>;
