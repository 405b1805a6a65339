#pragma once
// The headless renderer of the native build and its tests: a complete
// renderer that keeps every frame, render-target pass, camera and drawn
// object in a record instead of sending them to a device. It owns a
// default render target of the size it is made with, makes the data of
// rendered and dynamic textures in memory (a dynamic texture's texels can
// be written through its lock), and can be told that its device is lost,
// which makes frames fail as a real device would.
#include <cstdint>
#include <vector>

#include "engine/main/render/NiRenderTargetGroup.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/main/texture/NiPixelFormat.h"

class NiRecordingRenderer : public NiRenderer {
  NiDeclareType

      public :
      // One render-target pass: the group, its clear mode, the cameras given
      // and the objects drawn, in order.
      struct Pass {
    const NiRenderTargetGroup* m_pkGroup = nullptr;
    std::uint32_t m_uiClearMode = 0;
    std::uint32_t m_uiCameraCount = 0;
    std::vector<const NiRenderObject*> m_kDrawn;
  };
  struct Frame {
    std::vector<Pass> m_kPasses;
    bool m_bEnded = false;
    bool m_bDisplayed = false;
  };
  // The last camera data received.
  struct CameraData {
    NiPoint3 m_kLocation;
    NiPoint3 m_kDirection;
    NiPoint3 m_kUp;
    NiPoint3 m_kRight;
    NiViewFrustum m_kFrustum;
    NiRect<float> m_kViewport;
  };

  NiRecordingRenderer(std::uint32_t width = 800, std::uint32_t height = 600);
  ~NiRecordingRenderer() override;

  // --- Device --------------------------------------------------------------------
  // A lost device refuses frames until it is restored.
  void SetDeviceLost(bool lost) { m_bDeviceLost = lost; }
  bool IsDeviceLost() const { return m_bDeviceLost; }
  void SetMaxBuffersPerRenderTargetGroup(std::uint32_t count) { m_uiMaxBuffers = count; }
  void SetCapabilityFlags(std::uint32_t flags) { m_uiCaps = flags; }

  // --- Record ----------------------------------------------------------------------
  const std::vector<Frame>& GetFrames() const { return m_kFrames; }
  // Every object drawn since the record was last cleared, in order.
  const std::vector<const NiRenderObject*>& GetDrawnObjects() const { return m_kAllDrawn; }
  std::uint32_t GetCameraDataCount() const { return m_uiCameraCount; }
  const CameraData& GetLastCameraData() const { return m_kCamera; }
  std::uint32_t GetFlushCount() const { return m_uiFlushes; }
  // Objects drawn outside any render-target pass (refused).
  std::uint32_t GetRefusedDrawCount() const { return m_uiRefusedDraws; }
  std::uint32_t GetPurgedMaterialCount() const { return m_uiPurgedMaterials; }
  std::uint32_t GetPurgedEffectCount() const { return m_uiPurgedEffects; }
  void ClearRecord();

  // --- NiRenderer ----------------------------------------------------------------------
  bool RenderObject(NiRenderObject* object) override;
  void PurgeMaterial(NiProperty* materialProperty) override;
  void PurgeEffect(NiDynamicEffect* effect) override;
  std::uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return m_uiMaxBuffers; }
  NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() const override;
  bool IsDepthBufferCompatible(const Ni2DBuffer* buffer, const NiDepthStencilBuffer* depth) const override;
  std::uint32_t GetCapabilityFlags() const override { return m_uiCaps; }
  const NiPixelFormat* FindClosestDepthStencilFormat(const NiPixelFormat* colourFormat,
                                                     std::uint32_t depthBits,
                                                     std::uint32_t stencilBits) const override;
  bool CreateRenderedTextureRendererData(NiRenderedTexture& texture, std::uint8_t flag) override;
  bool CreateDynamicTextureRendererData(NiDynamicTexture& texture) override;
  void* LockDynamicTexture(NiDynamicTexture& texture, std::uint32_t& pitch) override;
  bool UnLockDynamicTexture(NiDynamicTexture& texture) override;

  // The surface data of the buffers this renderer makes.
  class BufferData : public Ni2DBuffer::RendererData {
   public:
    BufferData(const NiPixelFormat& format, std::uint32_t flags) : m_kFormat(format), m_uiFlags(flags) {}
    bool HasSurface() const override { return true; }
    const NiPixelFormat* GetPixelFormat() const override { return &m_kFormat; }
    std::uint32_t GetFlags() const override { return m_uiFlags; }

   private:
    NiPixelFormat m_kFormat;
    std::uint32_t m_uiFlags;
  };

 protected:
  bool Do_BeginFrame() override;
  bool Do_EndFrame() override;
  bool Do_DisplayFrame() override;
  bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode) override;
  bool Do_EndUsingRenderTargetGroup() override;
  void FlushRenderTargetPass() override;
  void Do_SetCameraData(const NiPoint3& location, const NiPoint3& direction, const NiPoint3& up,
                        const NiPoint3& right, const NiViewFrustum& frustum,
                        const NiRect<float>& viewport) override;

 private:
  Pass* CurrentPass();

  bool m_bDeviceLost = false;
  std::uint32_t m_uiMaxBuffers = 4;
  std::uint32_t m_uiCaps = 0;
  NiDepthStencilBufferPtr m_spDefaultDepth;
  std::vector<Frame> m_kFrames;
  std::vector<const NiRenderObject*> m_kAllDrawn;
  bool m_bPassOpen = false;
  std::uint32_t m_uiCameraCount = 0;
  CameraData m_kCamera;
  std::uint32_t m_uiFlushes = 0;
  std::uint32_t m_uiRefusedDraws = 0;
  std::uint32_t m_uiPurgedMaterials = 0;
  std::uint32_t m_uiPurgedEffects = 0;
};

using NiRecordingRendererPtr = NiPointer<NiRecordingRenderer>;
