#pragma once
// The screen-filling render view the mesh library creates: its one piece
// of geometry is a screen-elements quad covering the whole render target,
// and the properties attached to the view live on that quad. Each
// gathering of geometry refreshes the quad's properties and effects when
// they changed and hands the quad to the view's geometry list.
#include "engine/main/render/NiScreenFillingRenderView.h"
#include "engine/mesh/NiMeshScreenElements.h"

class NiScreenFillingRenderViewImpl : public NiScreenFillingRenderView {
  NiDeclareType

      public : NiScreenFillingRenderViewImpl();
  ~NiScreenFillingRenderViewImpl() override;

  // The creator the mesh library installs.
  static NiScreenFillingRenderView* Create() { return new NiScreenFillingRenderViewImpl; }

  void CalculatePVGeometry() override;
  void AttachProperty(NiProperty* property);
  void DetachProperty(NiProperty* property);
  void DetachAllProperties();
  NiProperty* GetProperty(std::int32_t type) const;
  NiPropertyPtr RemoveProperty(std::int32_t type);

  NiMeshScreenElements* GetQuad() const { return m_spQuad; }
  bool GetPropertiesChanged() const { return m_bQuadPropertiesChanged; }
  // The geometry gathered for the current frame.
  std::uint32_t GetPVGeometryCount() const { return m_kPVGeometry.GetSize(); }
  void* GetPVGeometryAt(std::uint32_t index) const { return m_kPVGeometry.GetAt(index); }

 private:
  NiMeshScreenElementsPtr m_spQuad;
  bool m_bQuadPropertiesChanged = false;
};
