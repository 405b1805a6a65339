#pragma once
// The renderer's thin view of a Direct3D 9 device (IDirect3DDevice9): the
// calls the renderer, its state cache, buffer data, data streams and
// texture data make, with Direct3D's numbers as plain values and its
// objects as opaque handles. The win32 device forwards every call to
// Direct3D; the recording device keeps what it is given. Results are
// Direct3D result codes (negative on failure).
#include <cstdint>

#include "engine/renderers/dx9/NiDX9Types.h"

// A Direct3D object: a surface, texture, buffer, shader or declaration.
using NiDX9Handle = void*;

class NiDX9Device {
 public:
  virtual ~NiDX9Device() = default;

  // The IDirect3DDevice9 behind the device, or null.
  virtual void* GetNativeDevice() const { return nullptr; }

  virtual std::int32_t GetDeviceCaps(NiDX9Caps& caps) = 0;
  virtual std::int32_t TestCooperativeLevel() = 0;
  virtual std::int32_t Reset(NiDX9PresentParams& params) = 0;

  // Frames.
  virtual std::int32_t BeginScene() = 0;
  virtual std::int32_t EndScene() = 0;
  virtual std::int32_t Present() = 0;
  virtual std::int32_t Clear(std::uint32_t count, const NiDX9Rect* rects, std::uint32_t flags,
                             std::uint32_t colour, float z, std::uint32_t stencil) = 0;
  virtual std::int32_t SetViewport(const NiDX9Viewport& viewport) = 0;
  virtual std::int32_t SetTransform(std::uint32_t state, const NiDX9Matrix& matrix) = 0;
  virtual std::int32_t DrawPrimitiveUP(std::uint32_t type, std::uint32_t count, const void* vertices,
                                       std::uint32_t stride) = 0;

  // States.
  virtual std::int32_t SetRenderState(std::uint32_t state, std::uint32_t value) = 0;
  virtual std::int32_t SetTextureStageState(std::uint32_t stage, std::uint32_t state,
                                            std::uint32_t value) = 0;
  virtual std::int32_t SetSamplerState(std::uint32_t sampler, std::uint32_t state, std::uint32_t value) = 0;
  virtual std::int32_t SetTexture(std::uint32_t sampler, NiDX9Handle texture) = 0;
  virtual std::int32_t SetVertexShader(NiDX9Handle shader) = 0;
  virtual std::int32_t SetPixelShader(NiDX9Handle shader) = 0;
  virtual std::int32_t SetVertexDeclaration(NiDX9Handle declaration) = 0;
  virtual std::int32_t SetFVF(std::uint32_t fvf) = 0;

  // Surfaces. The Get calls hand out a reference that the caller releases.
  virtual std::int32_t GetRenderTarget(std::uint32_t index, NiDX9Handle& surface) = 0;
  virtual std::int32_t SetRenderTarget(std::uint32_t index, NiDX9Handle surface) = 0;
  virtual std::int32_t GetDepthStencilSurface(NiDX9Handle& surface) = 0;
  virtual std::int32_t SetDepthStencilSurface(NiDX9Handle surface) = 0;
  virtual std::int32_t GetSurfaceDesc(NiDX9Handle surface, NiDX9SurfaceDesc& desc) = 0;
  virtual std::int32_t CreateDepthStencilSurface(std::uint32_t width, std::uint32_t height,
                                                 std::uint32_t format, std::uint32_t multiSample,
                                                 std::uint32_t quality, NiDX9Handle& surface) = 0;

  // Vertex and index buffers.
  virtual std::int32_t CreateVertexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t fvf,
                                          std::uint32_t pool, NiDX9Handle& buffer) = 0;
  virtual std::int32_t CreateIndexBuffer(std::uint32_t length, std::uint32_t usage, std::uint32_t format,
                                         std::uint32_t pool, NiDX9Handle& buffer) = 0;
  // Locks the whole buffer.
  virtual std::int32_t LockVertexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) = 0;
  virtual std::int32_t UnlockVertexBuffer(NiDX9Handle buffer) = 0;
  virtual std::int32_t LockIndexBuffer(NiDX9Handle buffer, std::uint32_t flags, void*& data) = 0;
  virtual std::int32_t UnlockIndexBuffer(NiDX9Handle buffer) = 0;

  // Textures (plain and cube; `face` is 0 for plain textures).
  virtual std::int32_t CreateTexture(std::uint32_t width, std::uint32_t height, std::uint32_t levels,
                                     std::uint32_t usage, std::uint32_t format, std::uint32_t pool,
                                     NiDX9Handle& texture) = 0;
  virtual std::int32_t CreateCubeTexture(std::uint32_t edge, std::uint32_t levels, std::uint32_t usage,
                                         std::uint32_t format, std::uint32_t pool, NiDX9Handle& texture) = 0;
  // The resource type (dx9::RTYPE_...) of a texture handle.
  virtual std::uint32_t GetResourceType(NiDX9Handle texture) = 0;
  virtual std::uint32_t GetLevelCount(NiDX9Handle texture) = 0;
  virtual std::int32_t GetLevelDesc(NiDX9Handle texture, std::uint32_t level, NiDX9SurfaceDesc& desc) = 0;
  virtual std::int32_t GetSurfaceLevel(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                                       NiDX9Handle& surface) = 0;
  virtual std::int32_t LockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level,
                                NiDX9LockedRect& locked, std::uint32_t flags) = 0;
  virtual std::int32_t UnlockRect(NiDX9Handle texture, std::uint32_t face, std::uint32_t level) = 0;
  // Copies a system-memory texture into a default-pool one of its size.
  virtual std::int32_t UpdateTexture(NiDX9Handle source, NiDX9Handle destination) = 0;

  // Image files read by D3DX from memory. The description of the image;
  // and a managed texture, cube texture or volume texture (by the
  // resource type, which must be the image's) with the file's levels.
  virtual std::int32_t GetImageInfoFromFileInMemory(const void* data, std::uint32_t size,
                                                    NiDX9ImageInfo& info) = 0;
  virtual std::int32_t CreateTextureFromFileInMemory(const void* data, std::uint32_t size,
                                                     std::uint32_t resourceType, NiDX9Handle& texture) = 0;

  // References of handles.
  virtual void AddRef(NiDX9Handle object) = 0;
  virtual void Release(NiDX9Handle object) = 0;
};
