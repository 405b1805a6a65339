#pragma once
// The abstract render view that draws one quad covering the whole render
// target, with its own properties. The concrete view builds the quad.
#include <cstdint>
#include <vector>

#include "engine/main/property/NiProperty.h"
#include "engine/main/render/NiRenderView.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiDynamicEffect.h"
#include "engine/main/scene/NiDynamicEffectState.h"
#include "engine/system/NiTPointerList.h"

class NiScreenFillingRenderView : public NiRenderView {
  NiDeclareType

      public : NiScreenFillingRenderView() = default;
  ~NiScreenFillingRenderView() override;

  // Passes the viewport to the current renderer's screen-space camera
  // while the renderer is inside a frame (states 1 and 2 only with a render
  // target group active, or state 4); otherwise nothing.
  void SetCameraData(const NiRect<float>& viewport) override;

  // The view's creator, installed by the mesh library; Create gives null
  // without one.
  using Creator = NiScreenFillingRenderView* (*)();
  static void SetCreator(Creator creator) { ms_pfnCreator = creator; }
  static NiScreenFillingRenderView* Create() { return ms_pfnCreator != nullptr ? ms_pfnCreator() : nullptr; }

  // Dynamic effects the view's geometry is lit by; a change is taken up
  // at the next gathering of geometry.
  void AttachEffect(NiDynamicEffect* effect);
  void DetachEffect(NiDynamicEffect* effect);
  std::uint32_t GetEffectCount() const { return static_cast<std::uint32_t>(m_kEffects.size()); }

  void AttachProperty(NiProperty* property);
  void DetachAllProperties();
  const NiTPointerList<NiProperty>& GetProperties() const { return m_kProperties; }
  NiAVObject* GetScreenFillingQuad() const { return m_spScreenFillingQuad; }

 protected:
  NiTPointerList<NiProperty> m_kProperties;
  NiAVObjectPtr m_spScreenFillingQuad;
  bool m_bPropertiesChanged = false;
  std::vector<NiDynamicEffectPtr> m_kEffects;
  NiDynamicEffectStatePtr m_spEffectState;
  bool m_bEffectsChanged = false;

 private:
  static Creator ms_pfnCreator;
};
