#pragma once
// The abstract render view that draws one quad covering the whole render
// target, with its own properties. The concrete view builds the quad.
#include "engine/main/property/NiProperty.h"
#include "engine/main/render/NiRenderView.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/system/NiTPointerList.h"

class NiScreenFillingRenderView : public NiRenderView {
  NiDeclareType

      public : NiScreenFillingRenderView() = default;
  ~NiScreenFillingRenderView() override;

  // Passes the viewport to the current renderer's screen-space camera
  // while the renderer is inside a frame (states 1 and 2 only with a render
  // target group active, or state 4); otherwise nothing.
  void SetCameraData(const NiRect<float>& viewport) override;

  void AttachProperty(NiProperty* property);
  void DetachAllProperties();
  const NiTPointerList<NiProperty>& GetProperties() const { return m_kProperties; }
  NiAVObject* GetScreenFillingQuad() const { return m_spScreenFillingQuad; }

 protected:
  NiTPointerList<NiProperty> m_kProperties;
  NiAVObjectPtr m_spScreenFillingQuad;
  bool m_bPropertiesChanged = false;
};
