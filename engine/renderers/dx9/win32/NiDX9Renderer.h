#pragma once
// The Direct3D 9 renderer: a device on the given window, frames between
// BeginScene/EndScene and Present, render-target passes cleared in the
// background colour, and render objects drawn as screen-space markers at
// their projected bounds in the camera last given. A lost device is reset
// at the next begin-frame once it can be.
#include <d3d9.h>

#include <cstdint>
#include <string>

#include "engine/main/render/NiRenderer.h"
#include "engine/math/NiColor.h"

class NiDX9Renderer : public NiRenderer {
  NiDeclareType

      public :
      // Creation flags: bit 0x4 full screen.
      static constexpr std::uint32_t USE_FULLSCREEN = 0x4;

  // A renderer on a new device, or null (GetLastErrorString says why).
  // `deviceType` 0 is the hardware device; the further parameters are
  // kept as given.
  static NiDX9Renderer* Create(std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                               HWND deviceWindow, HWND focusWindow, std::uint32_t adapter,
                               std::uint32_t deviceType, const std::uint32_t* params,
                               std::uint32_t paramCount);
  static const char* GetLastErrorString();

  ~NiDX9Renderer() override;

  std::uint32_t GetRendererID() const override { return RENDERER_DX9; }
  IDirect3DDevice9* GetD3DDevice() const { return m_pkDevice; }
  IDirect3D9* GetDirect3D() const { return m_pkD3D; }
  std::uint32_t GetBackBufferWidth() const { return m_kPresent.BackBufferWidth; }
  std::uint32_t GetBackBufferHeight() const { return m_kPresent.BackBufferHeight; }

  void SetBackgroundColor(const NiColor& colour);
  const NiColor& GetBackgroundColor() const { return m_kBackground; }
  // Sets the device's render states to the renderer's defaults.
  bool SetDefaultRenderStates();

  bool RenderObject(NiRenderObject* object) override;
  std::uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return 1; }
  bool IsDepthBufferCompatible(const Ni2DBuffer* buffer, const NiDepthStencilBuffer* depth) const override {
    return depth == nullptr;
  }

 protected:
  bool BeginFrameConcrete() override;
  bool EndFrameConcrete() override;
  bool DisplayFrameConcrete() override;
  bool BeginUsingRenderTargetGroupConcrete(NiRenderTargetGroup* group, std::uint32_t clearMode) override;
  bool EndUsingRenderTargetGroupConcrete() override { return true; }
  void SetCameraDataConcrete(const NiPoint3& location, const NiPoint3& direction, const NiPoint3& up,
                             const NiPoint3& right, const NiViewFrustum& frustum,
                             const NiRect<float>& viewport) override;

 private:
  NiDX9Renderer() = default;
  bool Recover();

  IDirect3D9* m_pkD3D = nullptr;
  IDirect3DDevice9* m_pkDevice = nullptr;
  D3DPRESENT_PARAMETERS m_kPresent = {};
  NiColor m_kBackground;
  bool m_bInScene = false;
  // The camera of the current pass.
  NiPoint3 m_kLocation;
  NiPoint3 m_kDirection{1.0f, 0.0f, 0.0f};
  NiPoint3 m_kUp{0.0f, 1.0f, 0.0f};
  NiPoint3 m_kRight{0.0f, 0.0f, 1.0f};
  NiViewFrustum m_kFrustum;
  NiRect<float> m_kViewport{0.0f, 1.0f, 1.0f, 0.0f};
};

using NiDX9RendererPtr = NiPointer<NiDX9Renderer>;
