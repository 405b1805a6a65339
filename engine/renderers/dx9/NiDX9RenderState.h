#pragma once
// The renderer's cache of the Direct3D 9 device state: every render state,
// texture-stage state and sampler state, the bound textures, shaders,
// declaration and FVF. A set that would not change the device is skipped.
// It turns the engine's rendering properties into render states, sets
// Direct3D's documented defaults, and saves and restores the whole state
// around drawing code of its own.
#include <cstdint>

#include "engine/main/property/NiPropertySet.h"
#include "engine/renderers/dx9/NiDX9Device.h"
#include "engine/system/NiRefObject.h"

class NiDX9RenderState : public NiRefObject {
 public:
  static constexpr std::uint32_t kRenderStates = 256;
  static constexpr std::uint32_t kStages = 16;
  static constexpr std::uint32_t kStageStates = 33;
  static constexpr std::uint32_t kSamplerStates = 14;
  static constexpr std::uint32_t kDefaultRenderStates = 103;

  // A cache for the device; `hasDepth` is the default of ZENABLE.
  static NiDX9RenderState* Create(NiDX9Device* device, const NiDX9Caps& caps, bool hasDepth);
  ~NiDX9RenderState() override = default;

  // New capabilities (after a reset), then ResetToDefaults.
  void Reinitialize(const NiDX9Caps& caps, bool hasDepth);
  // The device the cache writes to (null: none).
  void SetDevice(NiDX9Device* device) { m_pkDevice = device; }
  NiDX9Device* GetDevice() const { return m_pkDevice; }

  // --- Cached sets -----------------------------------------------------------
  void SetRenderState(std::uint32_t state, std::uint32_t value);
  std::uint32_t GetRenderState(std::uint32_t state) const {
    return m_akRenderStates[state & 0xFF].m_uiCurrent;
  }
  // The saved (previous) value of a render state.
  std::uint32_t GetSavedRenderState(std::uint32_t state) const {
    return m_akRenderStates[state & 0xFF].m_uiSaved;
  }
  // Sets the state as SetRenderState does and makes the value it had the
  // saved one, whether or not the device was called.
  void SetSavingRenderState(std::uint32_t state, std::uint32_t value);
  // Puts back the saved value when it differs from the current one.
  void RestoreRenderState(std::uint32_t state);
  void SetTextureStageState(std::uint32_t stage, std::uint32_t state, std::uint32_t value);
  std::uint32_t GetTextureStageState(std::uint32_t stage, std::uint32_t state) const;
  void SetSamplerState(std::uint32_t sampler, std::uint32_t state, std::uint32_t value);
  std::uint32_t GetSamplerState(std::uint32_t sampler, std::uint32_t state) const;
  void SetTexture(std::uint32_t sampler, NiDX9Handle texture);
  NiDX9Handle GetTexture(std::uint32_t sampler) const {
    return sampler < kStages ? m_apkTextures[sampler] : nullptr;
  }
  // Unbinds the texture from every sampler that holds it.
  void RemoveTexture(NiDX9Handle texture);
  void ClearTextureBindings();
  void SetVertexShader(NiDX9Handle shader);
  void SetPixelShader(NiDX9Handle shader);
  void SetVertexDeclaration(NiDX9Handle declaration);
  void SetFVF(std::uint32_t fvf);
  // Forgets the vertex and pixel shaders and the FVF, and that the device
  // last got a declaration, so that the next sets reach the device.
  void ForgetShaderState();

  // --- Properties --------------------------------------------------------------
  // Applies one object's properties (missing slots count as properties
  // with all flags clear, the alpha slot as the default alpha property).
  void ApplyProperties(const NiPropertySet& properties);
  // NORMALIZENORMALS off for a scale within [0.99, 1.01], else on.
  void UpdateNormalizeNormals(float scale);

  // --- Defaults, saving and restoring ------------------------------------------------
  void ResetToDefaults();
  void ResetTextureStageDefaults();
  void CaptureRenderStates();
  void RestoreRenderStates();
  void CaptureShaderState();
  void RestoreShaderState();
  void CaptureTextureStageStates();
  void RestoreTextureStageStates();

  // --- Values the renderer keeps here --------------------------------------------------
  bool GetLeftRightSwap() const { return m_bLeftRightSwap; }
  void SetLeftRightSwap(bool swap) { m_bLeftRightSwap = swap; }
  float GetMaxFogValue() const { return m_fMaxFogValue; }
  // A value not above 0 becomes 0.00001.
  void SetMaxFogValue(float value);
  void SetCameraNearAndFar(float nearDistance, float farDistance);
  bool UsesTableFog() const { return m_bTableFog; }

  // The conversion tables: engine index -> Direct3D value.
  static std::uint32_t GetBlendFunction(std::uint32_t index);
  static std::uint32_t GetAlphaTestFunction(std::uint32_t index);
  static std::uint32_t GetStencilFunction(std::uint32_t index);
  static std::uint32_t GetStencilAction(std::uint32_t index);
  static std::uint32_t GetCullMode(std::uint32_t drawMode, bool swap);
  static std::uint32_t GetZBufferFunction(std::uint32_t index);
  // The render state and value of default-table row `index`.
  static void GetDefaultRenderState(std::uint32_t index, std::uint32_t& state, std::uint32_t& value);

 private:
  NiDX9RenderState(NiDX9Device* device, const NiDX9Caps& caps, bool hasDepth);
  void SetCaps(const NiDX9Caps& caps, bool hasDepth);
  void SetFloatState(std::uint32_t state, float value);
  std::uint32_t StageCount() const;
  std::uint32_t SamplerCount() const;

  struct Pair {
    std::uint32_t m_uiCurrent;
    std::uint32_t m_uiSaved;
  };
  static constexpr std::uint32_t kUnset = 0xBAADF00Du;

  NiDX9Device* m_pkDevice;
  NiDX9Caps m_kCaps;
  bool m_bTableFog = false;
  bool m_bHasDepth = true;
  Pair m_akRenderStates[kRenderStates];
  Pair m_akStageStates[kStages][kStageStates];
  Pair m_akSamplerStates[kStages][kSamplerStates];
  NiDX9Handle m_apkTextures[kStages] = {};
  NiDX9Handle m_apkVertexShader[2] = {};
  NiDX9Handle m_apkPixelShader[2] = {};
  NiDX9Handle m_apkDeclaration[2] = {};
  std::uint32_t m_auiFVF[2] = {};
  bool m_bDeclarationLast = false;
  bool m_bLeftRightSwap = false;
  float m_fNear = 0.1f;
  float m_fFar = 1.0f;
  float m_fFarMinusNear = 0.9f;
  float m_fMaxFogValue = 1.0f;
  float m_fFogEndFactor = 0.0f;
  float m_afFogColour[3] = {};
  std::uint32_t m_uiFogColour = 0xFF000000u;
};

using NiDX9RenderStatePtr = NiPointer<NiDX9RenderState>;
