#pragma once
// The abstract renderer. The base registers itself as the one current
// renderer for its lifetime, owns the default material and the shader-macro
// sets used when shader programs are compiled, and keeps the frame state
// that decides when camera data and render-target changes are accepted;
// the concrete renderers (Direct3D in win32/, the headless recording
// renderer in render/) implement the device work behind the virtual
// operations. An operation the concrete renderer does not provide refuses:
// it answers false, zero or null.
//
// Frame protocol: BeginFrame (state 0 -> 1), then any number of
// render-target passes (BeginUsingRenderTargetGroup ... EndUsingRender-
// TargetGroup, which hold the render lock), EndFrame (1 -> 3) and
// DisplayFrame (3 -> 0).
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/main/render/NiShaderMacroSet.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiRect.h"
#include "engine/math/NiViewFrustum.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiTPrimitiveArray.h"
#include "platform/Sync.h"

class Ni2DBuffer;
class NiAccumulator;
class NiCamera;
class NiDepthStencilBuffer;
class NiDynamicEffect;
class NiDynamicTexture;
class NiMaterial;
class NiPixelFormat;
class NiProperty;
class NiRenderObject;
class NiRenderTargetGroup;
class NiRenderedCubeMap;
class NiRenderedTexture;

class NiRenderer : public NiObject {
  NiDeclareType

      public :
      // Frame states: 0 outside a frame, 1 inside a frame, 2 and 4 further
      // in-frame states of the concrete renderer, 3 ended and ready to show.
      enum FrameState : std::uint32_t {
        FRAMESTATE_OUTSIDE_FRAME = 0,
        FRAMESTATE_INSIDE_FRAME = 1,
        FRAMESTATE_INSIDE_OFFSCREEN_FRAME = 2,
        FRAMESTATE_WAITING_FOR_DISPLAY = 3,
        FRAMESTATE_INTERNAL_FRAME = 4,
      };

  // Capability flags: textures whose sizes are not powers of two, without
  // (0x4) or with (0x8) restrictions.
  static constexpr std::uint32_t CAPS_NONPOW2_CONDITIONAL_TEXT = 0x4;
  static constexpr std::uint32_t CAPS_NONPOW2_TEXT = 0x8;

  // Clear modes of a render-target pass.
  static constexpr std::uint32_t CLEAR_BACKBUFFER = 0x1;
  static constexpr std::uint32_t CLEAR_STENCIL = 0x2;
  static constexpr std::uint32_t CLEAR_ZBUFFER = 0x4;
  static constexpr std::uint32_t CLEAR_NONE = 0;
  static constexpr std::uint32_t CLEAR_ALL = 0x7;

  // Creates the default material for a new renderer (the material library
  // installs one when it starts); without it the renderer has none.
  using DefaultMaterialFactory = NiMaterial* (*)();
  static void SetDefaultMaterialFactory(DefaultMaterialFactory factory);

  NiRenderer();
  ~NiRenderer() override;

  // The current renderer, or null.
  static NiRenderer* GetRenderer() { return ms_pkRenderer; }
  // Clears the current-renderer pointer (the main library's shutdown).
  static void ClearCurrentRenderer() { ms_pkRenderer = nullptr; }

  // The process-wide text of why the last renderer creation failed (at
  // most 255 characters; empty when none). Null empties it.
  static const char* GetLastErrorString();
  static void SetLastErrorString(const char* text);

  // --- Frame protocol -----------------------------------------------------------
  // From state 0 into state 1 when the concrete renderer agrees; false
  // otherwise (a frame not yet shown must be displayed first).
  bool BeginFrame();
  // Only in state 1: the concrete end-of-frame work; success gives state 3
  // and true, failure state 0 and false.
  bool EndFrame();
  // Only in state 3: shows the frame and returns to state 0 whatever the
  // concrete renderer answers; a frame shown counts in GetFrameID.
  bool DisplayFrame();
  // The number of frames shown so far.
  std::uint32_t GetFrameID() const { return m_uiFrameID; }
  // Starts a render-target pass: inside a frame (states 1, 2, 4), with no
  // pass active and a group (null: the default group); takes the render
  // lock. False, nothing changed, otherwise.
  bool BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode);
  // Ends the pass started above; see the source for the exact rule.
  bool EndUsingRenderTargetGroup();
  // The default group first, otherwise the current pass's group.
  NiRenderTargetGroup* GetCurrentRenderTargetGroup() const { return m_pkCurrentRenderTargetGroup; }
  NiRenderTargetGroup* GetDefaultRenderTargetGroup() const;
  // Passes the camera's world location, axes, frustum and viewport to the
  // concrete renderer while a render-target pass is active (or in state 4);
  // nothing otherwise.
  void SetCameraData(const NiCamera* camera);

  FrameState GetFrameState() const { return m_eFrameState; }
  // Which concrete renderer this is: 2 the Direct3D 9 renderer, 0 one
  // without an id of its own.
  static constexpr std::uint32_t RENDERER_DX9 = 2;
  virtual std::uint32_t GetRendererID() const { return 0; }
  // The platform the renderer draws for (0 to 4); mesh modifiers check
  // their requirements against it.
  virtual std::uint32_t GetPlatformID() const { return 0; }
  bool IsRenderTargetGroupActive() const { return m_bRenderTargetGroupActive; }
  // The screen-space camera for a viewport (the concrete renderer's).
  virtual void Do_SetScreenSpaceCameraData(const NiRect<float>& viewport) {}

  // Draws one render object with the current states (the render objects'
  // immediate draw calls it); false when nothing was drawn.
  virtual bool RenderObject(NiRenderObject* object) { return false; }

  // --- Materials and renderer-side data --------------------------------------------
  // Drops what the current renderer keeps for a material property or an
  // effect; nothing without a renderer.
  static void NotifyMaterialProperty(NiProperty* materialProperty);
  static void NotifyEffect(NiDynamicEffect* effect);
  // The concrete renderer drops its data for the object (slots 46, 47).
  virtual void PurgeMaterial(NiProperty* materialProperty) {}
  virtual void PurgeEffect(NiDynamicEffect* effect) {}

  NiMaterial* GetInitialDefaultMaterial() const;
  NiMaterial* GetDefaultMaterial() const;
  void SetDefaultMaterial(NiMaterial* material);
  // Gives a render object loaded without materials the default material.
  virtual void ApplyDefaultMaterial(NiRenderObject* object);

  // --- Render targets and buffers --------------------------------------------------------
  // Width and height of a render target (null: the default target); false
  // when there is none.
  virtual bool GetRenderTargetSize(const NiRenderTargetGroup* target, std::uint32_t& width,
                                   std::uint32_t& height) const;
  // u = x / width and v = 1 - y / height of the target; false for a target
  // of zero size or none.
  bool ConvertPixelToFraction(std::int32_t x, std::int32_t y, float& u, float& v,
                              const NiRenderTargetGroup* target) const;
  virtual std::uint32_t GetMaxBuffersPerRenderTargetGroup() const { return 0; }
  virtual NiDepthStencilBuffer* GetDefaultDepthStencilBuffer() const { return nullptr; }
  virtual bool IsDepthBufferCompatible(const Ni2DBuffer* buffer, const NiDepthStencilBuffer* depth) const {
    return false;
  }
  virtual std::uint32_t GetCapabilityFlags() const { return 0; }
  // The closest depth-stencil format for a colour format (may be null)
  // with the given depth and stencil bits; null when there is none.
  virtual const NiPixelFormat* FindClosestDepthStencilFormat(const NiPixelFormat* colourFormat,
                                                             std::uint32_t depthBits,
                                                             std::uint32_t stencilBits) const {
    return nullptr;
  }
  // The one above with 24 depth and 8 stencil bits.
  const NiPixelFormat* GetDefaultDepthStencilFormat(const NiPixelFormat* colourFormat) const;
  // A depth-stencil buffer of the buffer's size in the default format for
  // the buffer's format, with the buffer's flags; null when none fits.
  NiDepthStencilBuffer* CreateCompatibleDepthStencilBuffer(const Ni2DBuffer* buffer);

  // Renderer data of the renderer-made textures; false when refused.
  virtual bool CreateRenderedTextureRendererData(NiRenderedTexture& texture, std::uint8_t flag) {
    return false;
  }
  virtual bool CreateRenderedCubeMapRendererData(NiRenderedCubeMap& cubeMap) { return false; }
  virtual bool CreateDynamicTextureRendererData(NiDynamicTexture& texture) { return false; }
  // Locks a dynamic texture's data: the texels, with the pitch (bytes per
  // row) filled in; null when it cannot.
  virtual void* LockDynamicTexture(NiDynamicTexture& texture, std::uint32_t& pitch) { return nullptr; }
  virtual bool UnLockDynamicTexture(NiDynamicTexture& texture) { return false; }

  // --- Sorter --------------------------------------------------------------------------------
  // The accumulator that orders what the scene pass draws (may be none).
  NiAccumulator* GetSorter() const;
  void SetSorter(NiAccumulator* sorter);

  // --- Program cache -------------------------------------------------------------------------
  // Asks the concrete renderer to set up the program cache for the
  // argument with the engine's cache switches and the shader-program
  // directory.
  void SetupProgramCache(NiMaterial* material);

  // --- Shader macros ---------------------------------------------------------------------------
  NiShaderMacroSet& GetGlobalMacros() { return m_kGlobalMacros; }
  // The macro set of a file type ("hlsl"), found without regard to case;
  // with `create` an empty set is made when there is none.
  NiShaderMacroSet* FindFileTypeMacros(const char* fileType, bool create);
  // Fills `out` with the global macros, then the file type's, then the
  // given set's; a later source wins over an earlier one.
  void MergeMacros(const char* fileType, const NiShaderMacroSet* given, NiShaderMacroSet& out) const;

  void AddDebugStrings(NiDebugStringList* strings) const override;

 protected:
  // --- Operations of the concrete renderer ------------------------------------------------------
  virtual bool Do_BeginFrame() { return false; }
  virtual bool Do_EndFrame() { return false; }
  virtual bool Do_DisplayFrame() { return false; }
  virtual bool Do_BeginUsingRenderTargetGroup(NiRenderTargetGroup* group, std::uint32_t clearMode) {
    return false;
  }
  virtual bool Do_EndUsingRenderTargetGroup() { return false; }
  // Runs when the outermost render-target pass ends.
  virtual void FlushRenderTargetPass() {}
  virtual void Do_SetCameraData(const NiPoint3& location, const NiPoint3& direction, const NiPoint3& up,
                                const NiPoint3& right, const NiViewFrustum& frustum,
                                const NiRect<float>& viewport) {}
  virtual void SetupProgramCacheConcrete(NiMaterial* material, bool autoWrite, bool writeDebug, bool locked,
                                         std::uint8_t load, const char* directory) {}

  void SetFrameState(FrameState state) { m_eFrameState = state; }
  void SetRenderTargetGroupActive(bool active) { m_bRenderTargetGroupActive = active; }
  void SetDefaultRenderTargetGroup(NiRenderTargetGroup* group);

  // A recursive lock that knows its owner and nesting depth.
  class Lock {
   public:
    void Enter();
    void Leave();
    std::uint32_t GetDepth() const { return m_uiDepth; }
    bool IsOwnedByCaller() const;

   private:
    platform::CriticalSection m_kSection;
    std::uint32_t m_uiOwner = 0;
    std::uint32_t m_uiDepth = 0;
  };
  Lock& GetRenderLock() { return m_kRenderLock; }

  FrameState m_eFrameState = FRAMESTATE_OUTSIDE_FRAME;
  bool m_bRenderTargetGroupActive = false;
  std::uint32_t m_uiFrameID = 0;

 private:
  NiPointer<NiRenderTargetGroup> m_spDefaultRenderTargetGroup;
  NiRenderTargetGroup* m_pkCurrentRenderTargetGroup = nullptr;
  NiPointer<NiMaterial> m_spInitialDefaultMaterial;
  NiPointer<NiMaterial> m_spDefaultMaterial;
  NiPointer<NiMaterial> m_spThirdMaterial;
  NiPointer<NiAccumulator> m_spSorter;
  Lock m_kRenderLock;
  Lock m_kSourceDataLock;
  Lock m_kPrecacheLock;
  NiShaderMacroSet m_kGlobalMacros;
  NiTPrimitiveArray<NiShaderMacroSet*> m_kFileTypeMacroSets{1};
  NiTPrimitiveArray<const char*> m_kFileTypeNames{1};

  static NiRenderer* ms_pkRenderer;
  static DefaultMaterialFactory ms_pfnDefaultMaterialFactory;
};

using NiRendererPtr = NiPointer<NiRenderer>;
