#pragma once
// The Direct3D 9 device of Windows: every call goes to IDirect3DDevice9
// with the values as given; handles are the COM objects themselves.
#include <d3d9.h>

#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9Win32Device : public NiDX9Device {
 public:
  // Takes over the device's reference.
  explicit NiDX9Win32Device(IDirect3DDevice9* device) : m_pkDevice(device) {}
  ~NiDX9Win32Device() override;

  void* GetNativeDevice() const override { return m_pkDevice; }
  std::int32_t GetDeviceCaps(NiDX9Caps& caps) override;
  std::int32_t TestCooperativeLevel() override;
  std::int32_t Reset(NiDX9PresentParams& params) override;
  std::int32_t BeginScene() override;
  std::int32_t EndScene() override;
  std::int32_t Present() override;
  std::int32_t Clear(std::uint32_t count, const NiDX9Rect* rects, std::uint32_t flags, std::uint32_t colour,
                     float z, std::uint32_t stencil) override;
  std::int32_t SetViewport(const NiDX9Viewport& viewport) override;
  std::int32_t SetTransform(std::uint32_t state, const NiDX9Matrix& matrix) override;
  std::int32_t DrawPrimitiveUP(std::uint32_t type, std::uint32_t count, const void* vertices,
                               std::uint32_t stride) override;
  std::int32_t SetRenderState(std::uint32_t state, std::uint32_t value) override;
  std::int32_t SetTextureStageState(std::uint32_t stage, std::uint32_t state, std::uint32_t value) override;
  std::int32_t SetSamplerState(std::uint32_t sampler, std::uint32_t state, std::uint32_t value) override;
  std::int32_t SetTexture(std::uint32_t sampler, NiDX9Handle texture) override;
  std::int32_t SetVertexShader(NiDX9Handle shader) override;
  std::int32_t SetPixelShader(NiDX9Handle shader) override;
  std::int32_t SetVertexDeclaration(NiDX9Handle declaration) override;
  std::int32_t SetFVF(std::uint32_t fvf) override;
  std::int32_t GetRenderTarget(std::uint32_t index, NiDX9Handle& surface) override;
  std::int32_t SetRenderTarget(std::uint32_t index, NiDX9Handle surface) override;
  std::int32_t GetDepthStencilSurface(NiDX9Handle& surface) override;
  std::int32_t SetDepthStencilSurface(NiDX9Handle surface) override;
  std::int32_t GetSurfaceDesc(NiDX9Handle surface, NiDX9SurfaceDesc& desc) override;
  std::int32_t CreateDepthStencilSurface(std::uint32_t width, std::uint32_t height, std::uint32_t format,
                                         std::uint32_t multiSample, std::uint32_t quality,
                                         NiDX9Handle& surface) override;
  std::int32_t CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf,
                                  std::uint32_t pool, NiDX9Handle& buffer) override;
  std::int32_t CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                 std::uint32_t pool, NiDX9Handle& buffer) override;
  std::int32_t LockVertexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) override;
  std::int32_t UnlockVertexBuffer(NiDX9Handle buffer) override;
  std::int32_t LockIndexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) override;
  std::int32_t UnlockIndexBuffer(NiDX9Handle buffer) override;
  std::int32_t CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                             std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                             NiDX9Handle& texture) override;
  std::int32_t CreateCubeTexture(std::uint32_t edge, std::uint32_t levels, std::uint32_t usage,
                                 std::uint32_t format, std::uint32_t pool, NiDX9Handle& texture) override;
  std::uint32_t GetResourceType(NiDX9Handle texture) override;
  std::uint32_t GetLevelCount(NiDX9Handle texture) override;
  std::int32_t GetLevelDesc(NiDX9Handle texture, std::uint32_t level, NiDX9SurfaceDesc& desc) override;
  std::int32_t GetSurfaceLevel(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                               NiDX9Handle& surface) override;
  std::int32_t LockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level, NiDX9LockedRect& locked,
                        std::uint32_t flags) override;
  std::int32_t UnlockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level) override;
  std::int32_t UpdateTexture(NiDX9Handle source, NiDX9Handle destination) override;
  std::int32_t GetImageInfoFromFileInMemory(const void* data, std::uint32_t size,
                                            NiDX9ImageInfo& info) override;
  std::int32_t CreateTextureFromFileInMemory(const void* data, std::uint32_t size, std::uint32_t resourceType,
                                             NiDX9Handle& texture) override;
  void AddRef(NiDX9Handle object) override;
  void Release(NiDX9Handle object) override;

  // Conversions between the plain records and Direct3D's.
  static void FromD3D(const D3DCAPS9& in, NiDX9Caps& out);
  static void ToD3D(const NiDX9PresentParams& in, D3DPRESENT_PARAMETERS& out);
  static void FromD3D(const D3DPRESENT_PARAMETERS& in, NiDX9PresentParams& out);

 private:
  IDirect3DDevice9* m_pkDevice;
};
