#pragma once
// A render view that draws scenes through one camera: it culls every scene
// it holds into its list of potentially visible objects and hands the
// camera to the renderer. Shadow render clicks draw through such views.
#include <cstdint>

#include "engine/main/render/NiRenderView.h"
#include "engine/main/scene/NiAVObject.h"
#include "engine/main/scene/NiCamera.h"
#include "engine/main/scene/NiCullingProcess.h"
#include "engine/main/scene/NiVisibleArray.h"
#include "engine/system/NiTPointerList.h"

class Ni3DRenderView : public NiRenderView {
  NiDeclareType

      public : Ni3DRenderView(NiCamera* camera = nullptr, NiCullingProcess* culler = nullptr);
  ~Ni3DRenderView() override;

  NiCamera* GetCamera() const { return m_spCamera; }
  void SetCamera(NiCamera* camera) { m_spCamera = camera; }
  NiCullingProcess* GetCullingProcess() const { return m_spCullingProcess; }
  void SetCullingProcess(NiCullingProcess* culler) { m_spCullingProcess = culler; }
  // The view holds a use of each scene.
  void AppendScene(NiAVObject* scene);
  void RemoveAllScenes();
  std::uint32_t GetSceneCount() const { return m_kScenes.GetSize(); }

  // Passes the camera, with the viewport, to the current renderer.
  void SetCameraData(const NiRect<float>& viewport) override;
  // Empties the list, then culls every scene into it.
  void CalculatePVGeometry() override;
  NiVisibleArray& GetPVGeometry() { return m_kVisible; }
  // Forgets the objects found (shadow maps going back to their pool).
  void ClearPVGeometry() { m_kVisible.RemoveAll(); }

 protected:
  NiCameraPtr m_spCamera;
  NiCullingProcessPtr m_spCullingProcess;
  NiTPointerList<NiAVObject> m_kScenes;
  NiVisibleArray m_kVisible;
};

using Ni3DRenderViewPtr = NiPointer<Ni3DRenderView>;
