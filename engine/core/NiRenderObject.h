#pragma once
// The base of the drawable scene objects (meshes and the legacy geometry).
// A render object keeps the effective property state that the property pass
// hands it, adds itself to the visible array when culling finds it
// visible, and draws itself at once when asked.
#include "engine/core/NiAVObject.h"
#include "engine/core/NiPropertySet.h"

class NiRenderer;

class NiRenderObject : public NiAVObject {
  NiDeclareType

 public:
  NiRenderObject() = default;
  ~NiRenderObject() override = default;

  // Draws the object with the renderer right away.
  virtual void RenderImmediate(NiRenderer* renderer) {}

  NiPropertySet* GetPropertyState() const { return m_spPropertyState; }
  void SetPropertyState(NiPropertySet* state) { m_spPropertyState = state; }

  // Keeps the state it is given.
  void UpdatePropertiesDownward(NiPropertySet* state) override;
  // Adds itself to the culling process's visible array.
  void Cull(NiCullingProcess& culler) override;

 protected:
  NiPropertySetPtr m_spPropertyState;
};

using NiRenderObjectPtr = NiPointer<NiRenderObject>;
