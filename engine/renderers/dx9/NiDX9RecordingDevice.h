#pragma once
// A Direct3D 9 device that keeps what it is given instead of drawing: the
// current render, texture-stage and sampler states, bound textures,
// targets, viewport and transforms, a count of every kind of call and,
// when asked, a log of them. Its surfaces, textures and buffers are blocks
// of memory that can be locked and read back. Native tests and the
// headless build use it; a call kind can be made to fail.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/renderers/dx9/NiDX9Device.h"

class NiDX9RecordingDevice : public NiDX9Device {
 public:
  enum CallKind : std::uint32_t {
    CALL_RENDER_STATE,
    CALL_TEXTURE_STAGE_STATE,
    CALL_SAMPLER_STATE,
    CALL_SET_TEXTURE,
    CALL_SET_SHADER,
    CALL_SET_DECLARATION,
    CALL_SET_FVF,
    CALL_SET_RENDER_TARGET,
    CALL_SET_DEPTH_STENCIL,
    CALL_CLEAR,
    CALL_VIEWPORT,
    CALL_TRANSFORM,
    CALL_BEGIN_SCENE,
    CALL_END_SCENE,
    CALL_PRESENT,
    CALL_DRAW,
    CALL_CREATE_BUFFER,
    CALL_LOCK_BUFFER,
    CALL_CREATE_TEXTURE,
    CALL_CREATE_SURFACE,
    CALL_LOCK_RECT,
    CALL_RESET,
    CALL_KINDS
  };

  struct Call {
    CallKind m_eKind;
    std::uint32_t m_uiA;
    std::uint32_t m_uiB;
    std::uint32_t m_uiC;
  };

  // A device whose back buffer and depth-stencil surface follow the
  // parameters (a depth-stencil surface only with the automatic one).
  explicit NiDX9RecordingDevice(const NiDX9PresentParams& params, const NiDX9Caps& caps);
  ~NiDX9RecordingDevice() override;

  // --- What the device holds ----------------------------------------------
  std::uint32_t GetCallCount(CallKind kind) const { return m_auiCalls[kind]; }
  std::uint32_t GetTotalCallCount() const;
  void ResetCallCounts();
  void SetLogging(bool on) { m_bLogging = on; }
  const std::vector<Call>& GetLog() const { return m_kLog; }
  void ClearLog() { m_kLog.clear(); }
  void SetFailing(CallKind kind, bool fail) { m_abFailing[kind] = fail; }

  std::uint32_t GetRenderStateValue(std::uint32_t state) const { return m_auiRenderStates[state & 0xFF]; }
  std::uint32_t GetTextureStageValue(std::uint32_t stage, std::uint32_t state) const;
  std::uint32_t GetSamplerValue(std::uint32_t sampler, std::uint32_t state) const;
  NiDX9Handle GetBoundTexture(std::uint32_t sampler) const { return m_apkTextures[sampler & 15]; }
  NiDX9Handle GetBoundRenderTarget(std::uint32_t index) const { return m_apkRenderTargets[index & 3]; }
  NiDX9Handle GetBoundDepthStencil() const { return m_pkDepthStencil; }
  NiDX9Handle GetBackBuffer() const { return m_pkBackBuffer; }
  NiDX9Handle GetAutoDepthStencil() const { return m_pkAutoDepth; }
  const NiDX9Viewport& GetViewport() const { return m_kViewport; }
  const NiDX9Matrix& GetView() const { return m_kView; }
  const NiDX9Matrix& GetProjection() const { return m_kProjection; }
  std::uint32_t GetLastClearFlags() const { return m_uiLastClearFlags; }
  std::uint32_t GetLastClearColour() const { return m_uiLastClearColour; }
  const NiDX9Rect& GetLastClearRect() const { return m_kLastClearRect; }
  std::uint32_t GetLastLockFlags() const { return m_uiLastLockFlags; }
  bool IsInScene() const { return m_bInScene; }
  // Live objects made by or for the device (the two implicit surfaces
  // included).
  std::uint32_t GetLiveObjectCount() const;
  // References held on an object, 0 for one already gone.
  std::uint32_t GetRefCount(NiDX9Handle object) const;
  // The bytes of a texture level or buffer (for tests).
  const std::vector<std::uint8_t>* GetBytes(NiDX9Handle object, std::uint32_t face = 0,
                                            std::uint32_t level = 0) const;
  // Makes the device read the image file of exactly these bytes as an
  // image of `info` (the device decodes no file format itself; the
  // texture it makes holds zeroed levels).
  void AddImageFile(const std::vector<std::uint8_t>& bytes, const NiDX9ImageInfo& info);
  // Makes TestCooperativeLevel answer `result`.
  void SetCooperativeLevel(std::int32_t result) { m_iCooperative = result; }

  // --- NiDX9Device -----------------------------------------------------------
  std::int32_t GetDeviceCaps(NiDX9Caps& caps) override;
  std::int32_t TestCooperativeLevel() override { return m_iCooperative; }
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

 private:
  struct Object;
  bool Record(CallKind kind, std::uint32_t a = 0, std::uint32_t b = 0, std::uint32_t c = 0);
  Object* Find(NiDX9Handle handle) const;
  Object* MakeSurface(const NiDX9SurfaceDesc& desc);
  void SetBound(NiDX9Handle& slot, NiDX9Handle object);

  NiDX9Caps m_kCaps;
  NiDX9PresentParams m_kParams;
  std::vector<std::unique_ptr<Object>> m_kObjects;
  std::uint32_t m_auiCalls[CALL_KINDS] = {};
  bool m_abFailing[CALL_KINDS] = {};
  bool m_bLogging = false;
  std::vector<Call> m_kLog;
  std::uint32_t m_auiRenderStates[256] = {};
  std::uint32_t m_auiStageStates[16][33] = {};
  std::uint32_t m_auiSamplerStates[16][14] = {};
  NiDX9Handle m_apkTextures[16] = {};
  NiDX9Handle m_apkRenderTargets[4] = {};
  NiDX9Handle m_pkDepthStencil = nullptr;
  NiDX9Handle m_pkBackBuffer = nullptr;
  NiDX9Handle m_pkAutoDepth = nullptr;
  NiDX9Handle m_pkVertexShader = nullptr;
  NiDX9Handle m_pkPixelShader = nullptr;
  NiDX9Handle m_pkDeclaration = nullptr;
  std::uint32_t m_uiFVF = 0;
  NiDX9Viewport m_kViewport;
  NiDX9Matrix m_kView;
  NiDX9Matrix m_kProjection;
  std::uint32_t m_uiLastClearFlags = 0;
  std::uint32_t m_uiLastClearColour = 0;
  NiDX9Rect m_kLastClearRect;
  std::uint32_t m_uiLastLockFlags = 0;
  std::int32_t m_iCooperative = 0;
  std::vector<std::pair<std::vector<std::uint8_t>, NiDX9ImageInfo>> m_kImageFiles;
  bool m_bInScene = false;
};
