#pragma once
// The Direct3D 9 data of a colour or depth-stencil buffer: the surface,
// its engine pixel format and its multisampling, with the process-wide
// binding cache that remembers which surfaces are bound as render targets
// 0..3 and as the depth-stencil surface, so that binding one again costs
// no device call.
#include <cstdint>

#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/texture/NiPixelFormat.h"
#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX92DBufferData : public Ni2DBuffer::RendererData {
 public:
  ~NiDX92DBufferData() override;

  bool HasSurface() const override { return m_pkSurface != nullptr; }
  const NiPixelFormat* GetPixelFormat() const override { return m_pkPixelFormat; }

  NiDX9Handle GetSurface() const { return m_pkSurface; }
  std::uint16_t GetMultiSampleCode() const { return m_usMultiSample; }
  Ni2DBuffer* GetBuffer() const { return m_pkBuffer; }

  virtual bool CanDisplayFrame() const { return false; }
  virtual bool DisplayFrame() { return false; }
  // Gives up the device objects.
  virtual bool Shutdown();
  virtual bool Recreate(NiDX9Device& device) { return false; }
  // Binds the surface as render target `index`; true at once when the
  // cache holds it there already.
  virtual bool BindRenderTarget(NiDX9Device& device, std::uint32_t index);
  virtual bool BindDepthStencil(NiDX9Device& device) { return false; }
  virtual void ReleaseReferences();

  // Multisample code: high byte the sample count (1 none, 2..16, 255
  // non-maskable), low byte the quality.
  static std::uint16_t GetMultiSampleCode(std::uint32_t type, std::uint32_t quality);
  static void GetD3DMultiSample(std::uint16_t code, std::uint32_t& type, std::uint32_t& quality);

  // --- Binding cache ------------------------------------------------------------
  // Unbinds render target 1..3 when one is bound (index 0 never).
  static void UnbindRenderTarget(NiDX9Device& device, std::uint32_t index);
  // Unbinds the depth-stencil surface; false when the device refuses.
  static bool UnbindDepthStencil(NiDX9Device& device);
  static NiDX9Handle GetBoundRenderTarget(std::uint32_t index);
  static NiDX9Handle GetBoundDepthStencil() { return ms_pkDepthStencil; }
  static void SetBoundDepthStencil(NiDX9Handle surface) { ms_pkDepthStencil = surface; }
  static void ForgetBoundRenderTarget(std::uint32_t index);
  // The highest index allowed and whether bit depths may differ; set by
  // the first implicit back buffer.
  static void SetLimits(std::uint32_t maxIndex, bool independentBitDepths);
  static bool HasLimits() { return ms_bLimitsSet; }
  // Forgets everything (a new device).
  static void ResetBindings();

 protected:
  explicit NiDX92DBufferData(NiDX9Device* device) : m_pkDevice(device) {}
  // Reads the surface's description into the pixel format and the
  // multisample code; false when the device cannot describe it.
  bool ReadSurface(NiDX9SurfaceDesc* out = nullptr);
  // Gives the engine buffer this data, or makes one of the surface's size.
  void AttachTo(Ni2DBuffer*& buffer, const NiDX9SurfaceDesc& desc, bool depthStencil);

  NiDX9Device* m_pkDevice;
  Ni2DBuffer* m_pkBuffer = nullptr;
  NiPixelFormat* m_pkPixelFormat = nullptr;
  std::uint16_t m_usMultiSample = 0x0100;
  NiDX9Handle m_pkSurface = nullptr;

 private:
  static NiDX9Handle ms_apkRenderTargets[4];
  static NiDX9Handle ms_pkDepthStencil;
  static std::uint32_t ms_uiMaxIndex;
  static bool ms_bIndependentBitDepths;
  static bool ms_bLimitsSet;
};

using NiDX92DBufferDataPtr = NiPointer<NiDX92DBufferData>;
