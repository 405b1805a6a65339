#pragma once
// The Direct3D 9 renderer. It is made once on the program's window with
// fourteen creation values, chooses the device type (falling back from a
// pure hardware device towards software vertex processing), buffer
// formats and presentation parameters from the adapter's description,
// reads the device's capabilities into its flags and texture-format
// tables, and then draws frames: render-target groups bound through the
// buffer data's binding cache, clears in the background colour, cameras
// as view, projection and viewport, every state through its render-state
// cache. It talks to Direct3D through NiDX9Direct3D and NiDX9Device, so
// the same code runs on a recording device natively.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/main/render/NiRenderer.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiPixelFormat.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/texture/NiTexture.h"
#include "engine/math/NiColor.h"
#include "engine/renderers/dx9/NiDX92DBufferData.h"
#include "engine/renderers/dx9/NiDX9Device.h"
#include "engine/renderers/dx9/NiDX9Direct3D.h"
#include "engine/renderers/dx9/NiDX9RenderState.h"
#include "engine/renderers/dx9/NiDX9SystemDesc.h"

class NiDX9DataStream;
class NiDX9DataStreamFactory;
class NiDX9TextureManager;
struct NiDX9BufferRecord;

class NiDX9Renderer : public NiRenderer {
  NiDeclareType

      public :
      // Creation flags.
      static constexpr std::uint32_t USE_NOZBUFFER = 0x01;
  static constexpr std::uint32_t USE_FULLSCREEN = 0x04;
  static constexpr std::uint32_t USE_STENCIL = 0x08;
  static constexpr std::uint32_t USE_16BITBUFFERS = 0x10;
  static constexpr std::uint32_t USE_MULTITHREADED = 0x20;
  static constexpr std::uint32_t USE_FPU_PRESERVE = 0x40;

  // Capability flags (GetFlags).
  static constexpr std::uint32_t CAPS_HARDWARESKINNING = 0x02;
  static constexpr std::uint32_t CAPS_HARDWAREINSTANCING = 0x20;
  static constexpr std::uint32_t CAPS_ANISOTROPIC = 0x40;

  // Texture-format tables.
  enum TextureTable : std::uint32_t {
    TEXTURE_PLAIN,
    TEXTURE_RENDERED,
    TEXTURE_CUBE,
    TEXTURE_RENDERED_CUBE,
    TEXTURE_TABLES
  };
  static constexpr std::uint32_t kNoTextureFormat = 22;

  // The renderer, or null with the reason in GetLastErrorString. Windows
  // are the platform's window handles.
  static NiDX9Renderer* Create(std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                               void* deviceWindow, void* focusWindow, std::uint32_t adapter,
                               std::uint32_t deviceType, std::uint32_t framebufferFormat,
                               std::uint32_t depthStencilFormat, std::uint32_t presentationInterval,
                               std::uint32_t swapEffect, std::uint32_t framebufferMode,
                               std::uint32_t backBufferCount, std::uint32_t refreshRate);

  // --- The process-wide Direct3D object ----------------------------------------------
  // Creates the platform's Direct3D object when there is none: 0, or -1
  // when it cannot be had.
  static std::int32_t LoadD3D9();
  // Installs a Direct3D object (owned from then on; null drops it) and
  // forgets the system description.
  static void SetDirect3D(NiDX9Direct3D* d3d);
  static NiDX9Direct3D* GetDirect3D();
  // Built on first use (null without Direct3D).
  static const NiDX9SystemDesc* GetSystemDesc();
  // Releases the Direct3D object and the system description.
  static void LibraryShutdown();

  ~NiDX9Renderer() override;

  std::uint32_t GetRendererID() const override { return RENDERER_DX9; }
  std::uint32_t GetFlags() const { return m_uiRendFlags; }
  std::uint32_t GetCapabilityFlags() const override { return m_uiRendFlags; }
  NiDX9Device* GetDevice() const { return m_pkDevice.get(); }
  // The IDirect3DDevice9 behind the device (null on a recording device).
  void* GetD3DDevice() const { return m_pkDevice ? m_pkDevice->GetNativeDevice() : nullptr; }
  NiDX9RenderState* GetRenderState() const { return m_spRenderState; }
  NiDX9TextureManager* GetTextureManager() const { return m_pkTextureManager.get(); }
  const NiDX9Caps& GetDeviceCaps() const { return m_kCaps; }
  const NiDX9PresentParams& GetPresentParams() const { return m_kPresentParams; }
  std::uint32_t GetAdapter() const { return m_uiAdapter; }
  std::uint32_t GetDeviceType() const { return m_uiDevType; }
  std::uint32_t GetBehaviourFlags() const { return m_uiBehaviorFlags; }
  std::uint32_t GetAdapterFormat() const { return m_uiAdapterFormat; }
  std::uint32_t GetCreationParameter(std::uint32_t index) const {
    return index < 14 ? m_auiCreate[index] : 0;
  }
  std::uint32_t GetBackBufferWidth() const { return m_kPresentParams.m_uiBackBufferWidth; }
  std::uint32_t GetBackBufferHeight() const { return m_kPresentParams.m_uiBackBufferHeight; }
  // The ten words of pixel-, vertex- and user-shader versions and the
  // platform value 2.
  const std::uint32_t* GetShaderVersionBlock() const { return m_auiShaderVersions; }
  // "%s (%s-%s)": adapter, device type, behaviour.
  std::string GetDriverInfo() const;
  // IDirect3D9::CheckDeviceFormat with the renderer's adapter, device type
  // and adapter format.
  bool CheckFormat(std::uint32_t usage, std::uint32_t resourceType, std::uint32_t format) const;
  bool IsDeviceLost() const { return m_bDeviceLost; }
  bool SupportsDynamicTextures() const { return (m_kCaps.m_uiCaps2 & dx9::CAPS2_DYNAMICTEXTURES) != 0; }
  bool SupportsMipmappedCubeMaps() const {
    return (m_kCaps.m_uiTextureCaps & dx9::PTEXTURECAPS_MIPCUBEMAP) != 0;
  }

  // --- Presentation parameters ---------------------------------------------------------
  // Fills `params` from the creation values (the adapter and device
  // descriptions in use must be set); false with the last-error text set.
  bool BuildPresentParams(void* deviceWindow, std::uint32_t width, std::uint32_t height, std::uint32_t flags,
                          std::uint32_t framebufferMode, std::uint32_t framebufferFormat,
                          std::uint32_t depthStencilFormat, std::uint32_t backBufferCount,
                          std::uint32_t swapEffect, std::uint32_t refreshRate, std::uint32_t interval,
                          NiDX9PresentParams& params);
  // The device-type code's Direct3D type and behaviour flags; false for an
  // invalid code.
  static bool MapDeviceType(std::uint32_t code, std::uint32_t& type, std::uint32_t& behaviour);
  static std::uint32_t MapPresentationInterval(std::uint32_t code);
  static std::uint32_t MapSwapEffect(std::uint32_t code);

  // --- Texture formats -------------------------------------------------------------------
  // The table's entry for an engine format index, null when the device
  // refuses it for that use.
  const NiPixelFormat* GetTextureFormat(std::uint32_t index, std::uint32_t table) const;
  const NiPixelFormat* GetDefaultTextureFormat(std::uint32_t table) const;
  std::uint32_t GetDefaultTextureFormatIndex() const { return m_uiDefaultTextureFormat; }
  const NiPixelFormat* FindClosestPixelFormat(const NiTexture::FormatPrefs& prefs) const;
  // 4x4 opaque white pixels (every byte 0xFF) in a table's default format.
  NiPixelData* GetDefaultTextureData(std::uint32_t table) const;
  // The 2x1 texture of a black (all zero) and a white (all ones) pixel in
  // the plain default format.
  NiSourceTexture* GetClampTexture() const { return m_spClampTexture; }

  // --- Frames, clears and cameras -----------------------------------------------------------
  void SetBackgroundColor(const NiColor& colour);
  void SetBackgroundColor(const NiColor& colour, float alpha);
  NiColor GetBackgroundColor() const;
  std::uint32_t GetBackgroundColorARGB() const { return m_uiBackground; }
  void SetDepthClear(float depth) { m_fDepthClear = depth; }
  float GetDepthClear() const { return m_fDepthClear; }
  void SetStencilClear(std::uint32_t stencil) { m_uiStencilClear = stencil; }
  std::uint32_t GetStencilClear() const { return m_uiStencilClear; }
  bool GetLeftRightSwap() const;
  bool SetLeftRightSwap(bool swap);
  float GetMaxFogValue() const;
  void SetMaxFogValue(float value);
  // Clears the rectangle (normalised; null: the whole buffer 0 of the
  // current group) with the engine clear mode.
  void Do_ClearBuffer(const NiRect<float>* rect, std::uint32_t mode);
  void Do_GetCameraData(NiPoint3& location, NiPoint3& direction, NiPoint3& up, NiPoint3& right,
                        NiViewFrustum& frustum, NiRect<float>& viewport) const;
  void Do_SetScreenSpaceCameraData(const NiRect<float>& viewport) override;
  // View, projection and viewport from a camera in world space.
  void Do_SetCameraData(const NiPoint3& location, const NiPoint3& direction, const NiPoint3& up,
                        const NiPoint3& right, const NiViewFrustum& frustum,
                        const NiRect<float>& viewport) override;
  const NiDX9Viewport& GetD3DViewport() const { return m_kD3DViewport; }
  const NiDX9Matrix& GetViewMatrix() const { return m_kD3DView; }
  const NiDX9Matrix& GetProjectionMatrix() const { return m_kD3DProj; }
  // Sets the device's render states to the renderer's defaults.
  bool SetDefaultRenderStates();

  // --- Render-target groups ---------------------------------------------------------------------
  bool ValidateRenderTargetGroup(NiRenderTargetGroup* group) const;
  bool IsDepthBufferCompatible(const Ni2DBuffer* buffer, const NiDepthStencilBuffer* depth) const override;
  std::uint32_t GetMaxBuffersPerRenderTargetGroup() const override { return m_kCaps.m_uiNumSimultaneousRTs; }
  bool GetIndependentBufferBitDepths() const {
    return (m_kCaps.m_uiPrimitiveMiscCaps & dx9::PMISCCAPS_MRTINDEPENDENTBITDEPTHS) != 0;
  }
  NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() const override;
  Ni2DBuffer* GetDefaultBackBuffer() const;
  NiRenderTargetGroup* GetOnscreenRenderTargetGroup() const { return m_pkOnscreenGroup; }
  NiRenderTargetGroup* GetDX9CurrentRenderTargetGroup() const { return m_pkCurrentGroup; }
  const NiPixelFormat* FindClosestDepthStencilFormat(const NiPixelFormat* colourFormat,
                                                     std::uint32_t depthBits,
                                                     std::uint32_t stencilBits) const override;
  bool CreateDepthStencilRendererData(NiDepthStencilBuffer& buffer, const NiPixelFormat* format,
                                      std::uint16_t multiSample);
  std::uint32_t GetDisplayListCount() const { return static_cast<std::uint32_t>(m_kDisplayList.size()); }

  bool RenderObject(NiRenderObject* object) override;

  // --- Renderer-made textures ---------------------------------------------------------------------
  bool CreateRenderedTextureRendererData(NiRenderedTexture& texture, std::uint8_t flag) override;
  bool CreateRenderedCubeMapRendererData(NiRenderedCubeMap& cubeMap) override;
  bool CreateDynamicTextureRendererData(NiDynamicTexture& texture) override;
  void* LockDynamicTexture(NiDynamicTexture& texture, std::uint32_t& pitch) override;
  bool UnLockDynamicTexture(NiDynamicTexture& texture) override;

  // The device's current frame number (the shared dynamic buffers restart
  // their cursor on each new one).
  std::uint32_t GetFrameNumber() const { return m_uiFrame; }
  // The lock of Direct3D buffer creation and the shared dynamic buffers.
  std::recursive_mutex& GetBufferLock() { return m_kBufferLock; }
  // The shared dynamic vertex or index buffers by stride.
  std::unordered_map<std::uint32_t, NiDX9BufferRecord*>& GetSharedBuffers(bool index) {
    return index ? m_kSharedIndexBuffers : m_kSharedVertexBuffers;
  }
  // The volatile streams, whose buffers a device reset releases and
  // remakes.
  void AddVolatileStream(NiDX9DataStream* stream);
  void RemoveVolatileStream(NiDX9DataStream* stream);
  std::uint32_t GetVolatileStreamCount();

 protected:
  bool Do_BeginFrame() override;
  bool Do_EndFrame() override;
  bool Do_DisplayFrame() override;
  bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode) override;
  bool Do_EndUsingRenderTargetGroup() override;

 private:
  NiDX9Renderer();
  bool Initialize(const std::uint32_t* values, void* deviceWindow, void* focusWindow);
  bool InitDeviceCaps();
  bool InitDeviceResources(const NiDX9PresentParams& params);
  bool InitTextureFormats();
  void CheckTextureFormats(std::uint32_t table, std::uint32_t usage, std::uint32_t resourceType);
  bool ChooseDefaultTextureFormats();
  // Width and height of buffer 0 of the current group.
  void GetCurrentSize(std::uint32_t& width, std::uint32_t& height) const;
  NiDX9Viewport MakeViewport(const NiRect<float>& viewport) const;

  // The fourteen creation values (the two windows as 0 here).
  std::uint32_t m_auiCreate[14] = {};
  void* m_pkDeviceWindow = nullptr;
  void* m_pkFocusWindow = nullptr;
  std::unique_ptr<NiDX9Device> m_pkDevice;
  std::uint32_t m_uiDeviceThread = 0;
  std::uint32_t m_uiAdapter = 0;
  std::uint32_t m_uiDevType = 0;
  std::uint32_t m_uiBehaviorFlags = 0;
  std::uint32_t m_uiAdapterFormat = 0;
  const NiDX9AdapterDesc* m_pkAdapterDesc = nullptr;
  const NiDX9DeviceDesc* m_pkDeviceDesc = nullptr;
  NiDX9Caps m_kCaps;
  NiDX9PresentParams m_kPresentParams;
  std::uint32_t m_auiShaderVersions[10] = {};
  std::uint32_t m_uiRendFlags = 0;
  std::uint32_t m_uiMaxAnisotropy = 0;
  bool m_bDeviceLost = false;
  std::string m_kBehaviour;

  std::uint32_t m_uiBackground = 0xFF808080u;
  float m_fDepthClear = 1.0f;
  std::uint32_t m_uiStencilClear = 0;

  NiRenderTargetGroup* m_pkCurrentGroup = nullptr;
  NiRenderTargetGroup* m_pkOnscreenGroup = nullptr;
  std::unordered_map<void*, NiPointer<NiRenderTargetGroup>> m_kWindowMap;
  std::vector<NiDX92DBufferDataPtr> m_kDisplayList;
  NiPointer<NiRenderTargetGroup> m_spDefaultGroup;

  NiDX9Viewport m_kD3DViewport;
  NiDX9Matrix m_kD3DView;
  NiDX9Matrix m_kInvView;
  NiDX9Matrix m_kD3DProj;
  NiPoint3 m_kCamRight{0.0f, 0.0f, 1.0f};
  NiPoint3 m_kCamUp{0.0f, 1.0f, 0.0f};
  NiPoint3 m_kModelCamRight{0.0f, 0.0f, 1.0f};
  NiPoint3 m_kModelCamUp{0.0f, 1.0f, 0.0f};
  float m_fNearDepth = 0.1f;
  float m_fDepthRange = 0.9f;
  NiViewFrustum m_kCachedFrustum;
  NiRect<float> m_kCachedPort{0.0f, 1.0f, 1.0f, 0.0f};
  mutable std::unordered_map<std::uint32_t, std::unique_ptr<NiPixelFormat>> m_kDepthStencilFormats;

  std::unique_ptr<NiPixelFormat> m_apkTextureFormats[TEXTURE_TABLES][22];
  const NiPixelFormat* m_apkDefaultFormats[TEXTURE_TABLES] = {};
  NiPointer<NiPixelData> m_aspDefaultData[TEXTURE_TABLES];
  NiPointer<NiSourceTexture> m_spClampTexture;
  std::uint32_t m_uiDefaultTextureFormat = kNoTextureFormat;

  NiDX9RenderStatePtr m_spRenderState;
  std::unique_ptr<NiDX9TextureManager> m_pkTextureManager;
  std::recursive_mutex m_kBufferLock;
  std::unordered_map<std::uint32_t, NiDX9BufferRecord*> m_kSharedVertexBuffers;
  std::unordered_map<std::uint32_t, NiDX9BufferRecord*> m_kSharedIndexBuffers;
  std::mutex m_kVolatileLock;
  std::vector<NiDX9DataStream*> m_kVolatileStreams;
  std::unique_ptr<NiDX9DataStreamFactory> m_pkDataStreamFactory;
  std::uint32_t m_uiFrame = 0;
};

using NiDX9RendererPtr = NiPointer<NiDX9Renderer>;
