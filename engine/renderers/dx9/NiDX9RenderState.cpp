#include "engine/renderers/dx9/NiDX9RenderState.h"

#include <cstring>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiDitherProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/property/NiSpecularProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"

namespace {

constexpr std::uint32_t kOne = 0x3F800000u;  // 1.0f
constexpr std::uint32_t kKeep = 1;

// Direct3D 9's documented default of each render state from ZENABLE to
// BLENDOPALPHA (ZENABLE's value is replaced by the has-depth flag).
const std::uint32_t kDefaults[NiDX9RenderState::kDefaultRenderStates][2] = {
    {7, 1},
    {8, 3},
    {9, 2},
    {14, 1},
    {15, 0},
    {16, 1},
    {19, 2},
    {20, 1},
    {22, 3},
    {23, 4},
    {24, 0},
    {25, 8},
    {26, 0},
    {27, 0},
    {28, 0},
    {29, 0},
    {34, 0},
    {35, 0},
    {36, 0},
    {37, kOne},
    {38, kOne},
    {48, 0},
    {52, 0},
    {53, kKeep},
    {54, kKeep},
    {55, kKeep},
    {56, 8},
    {57, 0},
    {58, 0xFFFFFFFFu},
    {59, 0xFFFFFFFFu},
    {60, 0xFFFFFFFFu},
    {128, 0},
    {129, 0},
    {130, 0},
    {131, 0},
    {132, 0},
    {133, 0},
    {134, 0},
    {135, 0},
    {136, 1},
    {137, 1},
    {139, 0},
    {140, 0},
    {141, 1},
    {142, 1},
    {143, 0},
    {145, 1},
    {146, 2},
    {147, 0},
    {148, 0},
    {151, 0},
    {152, 0},
    {154, kOne},
    {155, kOne},
    {156, 0},
    {157, 0},
    {158, kOne},
    {159, 0},
    {160, 0},
    {161, 1},
    {162, 0xFFFFFFFFu},
    {163, 0},
    {165, 0},
    {166, 0x42800000u},
    {167, 0},
    {168, 0xF},
    {170, 0},
    {171, 1},
    {172, 3},
    {173, 1},
    {174, 0},
    {175, 0},
    {176, 0},
    {178, kOne},
    {179, kOne},
    {180, 0},
    {181, 0},
    {182, kOne},
    {183, 0},
    {184, 0},
    {185, 0},
    {186, kKeep},
    {187, kKeep},
    {188, kKeep},
    {189, 8},
    {190, 0xF},
    {191, 0xF},
    {192, 0xF},
    {193, 0xFFFFFFFFu},
    {194, 0},
    {195, 0},
    {198, 0},
    {199, 0},
    {200, 0},
    {201, 0},
    {202, 0},
    {203, 0},
    {204, 0},
    {205, 0},
    {206, 0},
    {207, 2},
    {208, 1},
    {209, 1},
};

const std::uint32_t kBlend[11] = {2, 1, 3, 4, 9, 10, 5, 6, 7, 8, 11};
const std::uint32_t kAlphaTest[8] = {8, 2, 3, 4, 5, 6, 7, 1};
const std::uint32_t kStencilTest[8] = {1, 2, 3, 4, 5, 6, 7, 8};
const std::uint32_t kStencilAction[6] = {1, 2, 3, 4, 5, 6};
const std::uint32_t kCull[8] = {dx9::CULL_CW,  dx9::CULL_CCW, dx9::CULL_CW,   dx9::CULL_CCW,
                                dx9::CULL_CCW, dx9::CULL_CW,  dx9::CULL_NONE, dx9::CULL_NONE};
const std::uint32_t kZTest[8] = {8, 2, 3, 4, 5, 6, 7, 1};

std::uint32_t FloatBits(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  return bits;
}

template <typename T>
std::uint16_t FlagsOf(const NiPropertySet& set, std::int32_t type, std::uint16_t missing) {
  const auto* property = static_cast<const T*>(set.GetAt(type));
  return property != nullptr ? property->GetFlags() : missing;
}

std::uint32_t Pick(const std::uint32_t* table, std::uint32_t size, std::uint32_t index) {
  return index < size ? table[index] : table[0];
}

}  // namespace

std::uint32_t NiDX9RenderState::GetBlendFunction(std::uint32_t index) { return Pick(kBlend, 11, index); }
std::uint32_t NiDX9RenderState::GetAlphaTestFunction(std::uint32_t index) {
  return Pick(kAlphaTest, 8, index);
}
std::uint32_t NiDX9RenderState::GetStencilFunction(std::uint32_t index) {
  return Pick(kStencilTest, 8, index);
}
std::uint32_t NiDX9RenderState::GetStencilAction(std::uint32_t index) {
  return Pick(kStencilAction, 6, index);
}
std::uint32_t NiDX9RenderState::GetZBufferFunction(std::uint32_t index) { return Pick(kZTest, 8, index); }
std::uint32_t NiDX9RenderState::GetCullMode(std::uint32_t drawMode, bool swap) {
  return kCull[(drawMode & 3) * 2 + (swap ? 1 : 0)];
}

void NiDX9RenderState::GetDefaultRenderState(std::uint32_t index, std::uint32_t& state,
                                             std::uint32_t& value) {
  state = kDefaults[index % kDefaultRenderStates][0];
  value = kDefaults[index % kDefaultRenderStates][1];
}

NiDX9RenderState* NiDX9RenderState::Create(NiDX9Device* device, const NiDX9Caps& caps, bool hasDepth) {
  return new NiDX9RenderState(device, caps, hasDepth);
}

NiDX9RenderState::NiDX9RenderState(NiDX9Device* device, const NiDX9Caps& caps, bool hasDepth)
    : m_pkDevice(device) {
  for (Pair& pair : m_akRenderStates) pair = {kUnset, kUnset};
  for (auto& stage : m_akStageStates)
    for (Pair& pair : stage) pair = {kUnset, kUnset};
  for (auto& sampler : m_akSamplerStates)
    for (Pair& pair : sampler) pair = {kUnset, kUnset};
  SetCaps(caps, hasDepth);
}

void NiDX9RenderState::SetCaps(const NiDX9Caps& caps, bool hasDepth) {
  m_kCaps = caps;
  m_bTableFog = (caps.m_uiRasterCaps & dx9::PRASTERCAPS_FOGTABLE) != 0 &&
                (caps.m_uiRasterCaps & dx9::PRASTERCAPS_WFOG) != 0;
  m_bHasDepth = hasDepth;
}

void NiDX9RenderState::Reinitialize(const NiDX9Caps& caps, bool hasDepth) {
  SetCaps(caps, hasDepth);
  ResetToDefaults();
}

std::uint32_t NiDX9RenderState::StageCount() const {
  return m_kCaps.m_uiMaxTextureBlendStages < kStages ? m_kCaps.m_uiMaxTextureBlendStages : kStages;
}

std::uint32_t NiDX9RenderState::SamplerCount() const {
  return m_kCaps.m_uiMaxSimultaneousTextures < kStages ? m_kCaps.m_uiMaxSimultaneousTextures : kStages;
}

void NiDX9RenderState::SetRenderState(std::uint32_t state, std::uint32_t value) {
  Pair& pair = m_akRenderStates[state & 0xFF];
  if (pair.m_uiCurrent == value) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetRenderState(state, value);
  pair.m_uiCurrent = value;
}

void NiDX9RenderState::SetSavingRenderState(std::uint32_t state, std::uint32_t value) {
  Pair& pair = m_akRenderStates[state & 0xFF];
  if (pair.m_uiCurrent != value && m_pkDevice != nullptr) m_pkDevice->SetRenderState(state, value);
  pair.m_uiSaved = pair.m_uiCurrent;
  pair.m_uiCurrent = value;
}

void NiDX9RenderState::RestoreRenderState(std::uint32_t state) {
  Pair& pair = m_akRenderStates[state & 0xFF];
  if (pair.m_uiSaved == pair.m_uiCurrent) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetRenderState(state, pair.m_uiSaved);
  pair.m_uiCurrent = pair.m_uiSaved;
}

void NiDX9RenderState::SetFloatState(std::uint32_t state, float value) {
  SetRenderState(state, FloatBits(value));
}

void NiDX9RenderState::SetTextureStageState(std::uint32_t stage, std::uint32_t state, std::uint32_t value) {
  if (stage >= kStages || state >= kStageStates) return;
  Pair& pair = m_akStageStates[stage][state];
  if (pair.m_uiCurrent == value) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetTextureStageState(stage, state, value);
  pair.m_uiCurrent = value;
}

std::uint32_t NiDX9RenderState::GetTextureStageState(std::uint32_t stage, std::uint32_t state) const {
  return stage < kStages && state < kStageStates ? m_akStageStates[stage][state].m_uiCurrent : kUnset;
}

void NiDX9RenderState::SetSamplerState(std::uint32_t sampler, std::uint32_t state, std::uint32_t value) {
  if (sampler >= kStages || state >= kSamplerStates) return;
  Pair& pair = m_akSamplerStates[sampler][state];
  if (pair.m_uiCurrent == value) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetSamplerState(sampler, state, value);
  pair.m_uiCurrent = value;
}

std::uint32_t NiDX9RenderState::GetSamplerState(std::uint32_t sampler, std::uint32_t state) const {
  return sampler < kStages && state < kSamplerStates ? m_akSamplerStates[sampler][state].m_uiCurrent : kUnset;
}

void NiDX9RenderState::SetTexture(std::uint32_t sampler, NiDX9Handle texture) {
  if (sampler >= kStages || m_apkTextures[sampler] == texture) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetTexture(sampler, texture);
  m_apkTextures[sampler] = texture;
}

void NiDX9RenderState::RemoveTexture(NiDX9Handle texture) {
  if (texture == nullptr) return;
  for (std::uint32_t sampler = 0; sampler < kStages; ++sampler) {
    if (m_apkTextures[sampler] != texture) continue;
    if (m_pkDevice != nullptr) m_pkDevice->SetTexture(sampler, nullptr);
    m_apkTextures[sampler] = nullptr;
  }
}

void NiDX9RenderState::ClearTextureBindings() {
  for (NiDX9Handle& texture : m_apkTextures) texture = nullptr;
}

void NiDX9RenderState::SetVertexShader(NiDX9Handle shader) {
  if (m_apkVertexShader[0] == shader) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetVertexShader(shader);
  m_apkVertexShader[0] = shader;
}

void NiDX9RenderState::SetPixelShader(NiDX9Handle shader) {
  if (m_apkPixelShader[0] == shader) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetPixelShader(shader);
  m_apkPixelShader[0] = shader;
}

void NiDX9RenderState::SetVertexDeclaration(NiDX9Handle declaration) {
  if (m_bDeclarationLast && m_apkDeclaration[0] == declaration) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetVertexDeclaration(declaration);
  m_apkDeclaration[0] = declaration;
  m_bDeclarationLast = true;
}

void NiDX9RenderState::SetFVF(std::uint32_t fvf) {
  if (!m_bDeclarationLast && m_auiFVF[0] == fvf) return;
  if (m_pkDevice != nullptr) m_pkDevice->SetFVF(fvf);
  m_auiFVF[0] = fvf;
  m_bDeclarationLast = false;
}

void NiDX9RenderState::ForgetShaderState() {
  m_apkVertexShader[0] = reinterpret_cast<NiDX9Handle>(static_cast<std::uintptr_t>(kUnset));
  m_apkPixelShader[0] = reinterpret_cast<NiDX9Handle>(static_cast<std::uintptr_t>(kUnset));
  m_auiFVF[0] = kUnset;
  m_bDeclarationLast = false;
}

void NiDX9RenderState::ApplyProperties(const NiPropertySet& set) {
  SetRenderState(dx9::RS_FILLMODE, (FlagsOf<NiWireframeProperty>(set, NiProperty::WIREFRAME, 0) & 1)
                                       ? dx9::FILL_WIREFRAME
                                       : dx9::FILL_SOLID);
  SetRenderState(dx9::RS_SHADEMODE, (FlagsOf<NiShadeProperty>(set, NiProperty::SHADE, 0) & 1)
                                        ? dx9::SHADE_GOURAUD
                                        : dx9::SHADE_FLAT);

  const std::uint16_t alpha =
      FlagsOf<NiAlphaProperty>(set, NiProperty::ALPHA, NiAlphaProperty::kDefaultFlags);
  if (alpha & 1) {
    SetRenderState(dx9::RS_ALPHABLENDENABLE, 1);
    SetRenderState(dx9::RS_SRCBLEND, GetBlendFunction((alpha >> 1) & 0xF));
    SetRenderState(dx9::RS_DESTBLEND, GetBlendFunction((alpha >> 5) & 0xF));
  } else {
    SetRenderState(dx9::RS_ALPHABLENDENABLE, 0);
  }
  if (alpha & 0x200) {
    const auto* property = static_cast<const NiAlphaProperty*>(set.GetAt(NiProperty::ALPHA));
    SetRenderState(dx9::RS_ALPHATESTENABLE, 1);
    SetRenderState(dx9::RS_ALPHAFUNC, GetAlphaTestFunction((alpha >> 10) & 7));
    SetRenderState(dx9::RS_ALPHAREF, property != nullptr ? property->GetTestRef() : 0);
  } else {
    SetRenderState(dx9::RS_ALPHATESTENABLE, 0);
  }

  const std::uint16_t z = FlagsOf<NiZBufferProperty>(set, NiProperty::ZBUFFER, 0);
  if (z & 3) {
    SetRenderState(dx9::RS_ZENABLE, 1);
    SetRenderState(dx9::RS_ZFUNC, (z & 1) ? GetZBufferFunction((z >> 2) & 0xF) : dx9::CMP_ALWAYS);
  } else {
    SetRenderState(dx9::RS_ZENABLE, 0);
  }
  SetRenderState(dx9::RS_ZWRITEENABLE, (z >> 1) & 1);
  SetRenderState(dx9::RS_DITHERENABLE, FlagsOf<NiDitherProperty>(set, NiProperty::DITHER, 0) & 1);
  SetRenderState(dx9::RS_SPECULARENABLE, FlagsOf<NiSpecularProperty>(set, NiProperty::SPECULAR, 0) & 1);

  const auto* stencil = static_cast<const NiStencilProperty*>(set.GetAt(NiProperty::STENCIL));
  const std::uint16_t s = stencil != nullptr ? stencil->GetFlags() : 0;
  if (s & 1) {
    SetRenderState(dx9::RS_STENCILENABLE, 1);
    SetRenderState(dx9::RS_STENCILFUNC, GetStencilFunction((s >> 12) & 0xF));
    SetRenderState(dx9::RS_STENCILREF, stencil->GetStencilReference());
    SetRenderState(dx9::RS_STENCILMASK, stencil->GetStencilMask());
    SetRenderState(dx9::RS_STENCILFAIL, GetStencilAction((s >> 1) & 7));
    SetRenderState(dx9::RS_STENCILZFAIL, GetStencilAction((s >> 4) & 7));
    SetRenderState(dx9::RS_STENCILPASS, GetStencilAction((s >> 7) & 7));
  } else {
    SetRenderState(dx9::RS_STENCILENABLE, 0);
  }
  SetRenderState(dx9::RS_CULLMODE, GetCullMode((s >> 10) & 3, m_bLeftRightSwap));

  const auto* fog = static_cast<const NiFogProperty*>(set.GetAt(NiProperty::FOG));
  if (fog != nullptr && (fog->GetFlags() & 1)) {
    const std::uint32_t function = (fog->GetFlags() >> 1) & 3;
    if (function > 1) {
      SetRenderState(dx9::RS_FOGENABLE, 0);
    } else {
      SetRenderState(dx9::RS_FOGENABLE, 1);
      const float b = m_fFarMinusNear * fog->GetDepth();
      SetFloatState(dx9::RS_FOGSTART, m_fFar - b);
      SetFloatState(dx9::RS_FOGEND, m_fFar + b * m_fFogEndFactor);
      SetFloatState(dx9::RS_FOGDENSITY, b != 0.0f ? 1.0f / b : 0.0f);
      if (function == 0) {
        if (m_bTableFog) {
          SetRenderState(dx9::RS_FOGTABLEMODE, dx9::FOG_LINEAR);
          SetRenderState(dx9::RS_FOGVERTEXMODE, dx9::FOG_NONE);
        }
        SetRenderState(dx9::RS_RANGEFOGENABLE, 0);
      } else {
        if (m_bTableFog) {
          SetRenderState(dx9::RS_FOGTABLEMODE, dx9::FOG_NONE);
          SetRenderState(dx9::RS_FOGVERTEXMODE, dx9::FOG_LINEAR);
        }
        SetRenderState(dx9::RS_RANGEFOGENABLE, 1);
      }
      const NiColor& colour = fog->GetFogColor();
      if (colour.r != m_afFogColour[0] || colour.g != m_afFogColour[1] || colour.b != m_afFogColour[2]) {
        m_afFogColour[0] = colour.r;
        m_afFogColour[1] = colour.g;
        m_afFogColour[2] = colour.b;
        const auto byte = [](float v) { return static_cast<std::uint32_t>(v * 255.0f) & 0xFF; };
        m_uiFogColour = 0xFF000000u | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
      }
      SetRenderState(dx9::RS_FOGCOLOR, m_uiFogColour);
    }
  } else {
    SetRenderState(dx9::RS_FOGENABLE, 0);
  }
}

void NiDX9RenderState::UpdateNormalizeNormals(float scale) {
  SetRenderState(dx9::RS_NORMALIZENORMALS, scale >= 0.99f && scale <= 1.01f ? 0u : 1u);
}

void NiDX9RenderState::ResetToDefaults() {
  for (std::uint32_t row = 0; row < kDefaultRenderStates; ++row) {
    const std::uint32_t state = kDefaults[row][0];
    const std::uint32_t value = state == dx9::RS_ZENABLE ? (m_bHasDepth ? 1u : 0u) : kDefaults[row][1];
    if (m_pkDevice != nullptr) m_pkDevice->SetRenderState(state, value);
    m_akRenderStates[state] = {value, value};
  }
  ForgetShaderState();
  m_apkDeclaration[0] = reinterpret_cast<NiDX9Handle>(static_cast<std::uintptr_t>(kUnset));
  ResetTextureStageDefaults();
  ClearTextureBindings();

  SetRenderState(dx9::RS_CULLMODE, dx9::CULL_CW);
  SetRenderState(dx9::RS_FILLMODE, dx9::FILL_SOLID);
  SetRenderState(dx9::RS_SHADEMODE, dx9::SHADE_GOURAUD);
  SetRenderState(dx9::RS_ALPHABLENDENABLE, 0);
  SetRenderState(dx9::RS_SRCBLEND, GetBlendFunction(6));
  SetRenderState(dx9::RS_DESTBLEND, GetBlendFunction(7));
  SetRenderState(dx9::RS_ALPHATESTENABLE, 0);
  SetRenderState(dx9::RS_ALPHAFUNC, dx9::CMP_ALWAYS);
  SetRenderState(dx9::RS_ALPHAREF, 0);
  SetRenderState(dx9::RS_ZFUNC, dx9::CMP_ALWAYS);
  SetRenderState(dx9::RS_ZWRITEENABLE, 0);
  SetRenderState(dx9::RS_DITHERENABLE, 0);
  SetRenderState(dx9::RS_SPECULARENABLE, 0);
  SetRenderState(dx9::RS_FOGENABLE, 0);
  SetRenderState(dx9::RS_FOGTABLEMODE, m_bTableFog ? dx9::FOG_LINEAR : dx9::FOG_NONE);
  SetRenderState(dx9::RS_FOGVERTEXMODE, dx9::FOG_LINEAR);
  SetRenderState(dx9::RS_RANGEFOGENABLE, 0);
  SetRenderState(dx9::RS_FOGCOLOR, 0);
  SetRenderState(dx9::RS_NORMALIZENORMALS, 1);
  SetRenderState(dx9::RS_ZENABLE, 1);
  SetRenderState(dx9::RS_LOCALVIEWER, 1);
  m_afFogColour[0] = m_afFogColour[1] = m_afFogColour[2] = 0.0f;
  m_uiFogColour = 0xFF000000u;
}

void NiDX9RenderState::ResetTextureStageDefaults() {
  const auto set = [this](std::uint32_t stage, std::uint32_t state, std::uint32_t value) {
    if (m_pkDevice != nullptr) m_pkDevice->SetTextureStageState(stage, state, value);
    m_akStageStates[stage][state] = {value, value};
  };
  for (std::uint32_t stage = 0; stage < StageCount(); ++stage) {
    set(stage, dx9::TSS_COLOROP, stage == 0 ? dx9::TOP_MODULATE : dx9::TOP_DISABLE);
    set(stage, dx9::TSS_ALPHAOP, stage == 0 ? dx9::TOP_SELECTARG1 : dx9::TOP_DISABLE);
    set(stage, dx9::TSS_COLORARG1, dx9::TA_TEXTURE);
    set(stage, dx9::TSS_ALPHAARG1, dx9::TA_TEXTURE);
    for (std::uint32_t state :
         {dx9::TSS_COLORARG2, dx9::TSS_ALPHAARG2, dx9::TSS_COLORARG0, dx9::TSS_ALPHAARG0, dx9::TSS_RESULTARG})
      set(stage, state, dx9::TA_CURRENT);
    for (std::uint32_t state = dx9::TSS_BUMPENVMAT00; state <= dx9::TSS_BUMPENVMAT11; ++state)
      set(stage, state, 0);
    set(stage, dx9::TSS_BUMPENVLSCALE, 0);
    set(stage, dx9::TSS_BUMPENVLOFFSET, 0);
    set(stage, dx9::TSS_TEXCOORDINDEX, stage);
    set(stage, dx9::TSS_TEXTURETRANSFORMFLAGS, 0);
  }
  const std::uint32_t samplerDefaults[][2] = {{dx9::SAMP_ADDRESSU, dx9::TADDRESS_WRAP},
                                              {dx9::SAMP_ADDRESSV, dx9::TADDRESS_WRAP},
                                              {dx9::SAMP_ADDRESSW, dx9::TADDRESS_WRAP},
                                              {dx9::SAMP_BORDERCOLOR, 0},
                                              {dx9::SAMP_MAGFILTER, dx9::TEXF_POINT},
                                              {dx9::SAMP_MINFILTER, dx9::TEXF_POINT},
                                              {dx9::SAMP_MIPFILTER, dx9::TEXF_NONE},
                                              {dx9::SAMP_MIPMAPLODBIAS, 0},
                                              {dx9::SAMP_MAXMIPLEVEL, 0},
                                              {dx9::SAMP_MAXANISOTROPY, 1},
                                              {dx9::SAMP_SRGBTEXTURE, 0},
                                              {dx9::SAMP_ELEMENTINDEX, 0},
                                              {dx9::SAMP_DMAPOFFSET, 256}};
  for (std::uint32_t sampler = 0; sampler < SamplerCount(); ++sampler) {
    for (const auto& row : samplerDefaults) {
      if (m_pkDevice != nullptr) m_pkDevice->SetSamplerState(sampler, row[0], row[1]);
      m_akSamplerStates[sampler][row[0]] = {row[1], row[1]};
    }
  }
}

void NiDX9RenderState::CaptureRenderStates() {
  for (Pair& pair : m_akRenderStates) pair.m_uiSaved = pair.m_uiCurrent;
}

void NiDX9RenderState::RestoreRenderStates() {
  for (std::uint32_t state = 0; state < kRenderStates; ++state) {
    Pair& pair = m_akRenderStates[state];
    if (pair.m_uiSaved == pair.m_uiCurrent) continue;
    if (m_pkDevice != nullptr) m_pkDevice->SetRenderState(state, pair.m_uiSaved);
    pair.m_uiCurrent = pair.m_uiSaved;
  }
}

void NiDX9RenderState::CaptureShaderState() {
  m_auiFVF[1] = m_auiFVF[0];
  m_apkDeclaration[1] = m_apkDeclaration[0];
  m_apkVertexShader[1] = m_apkVertexShader[0];
  m_apkPixelShader[1] = m_apkPixelShader[0];
}

void NiDX9RenderState::RestoreShaderState() {
  if (m_auiFVF[1] != 0 && m_auiFVF[1] != kUnset && (m_bDeclarationLast || m_auiFVF[1] != m_auiFVF[0])) {
    if (m_pkDevice != nullptr) m_pkDevice->SetFVF(m_auiFVF[1]);
    m_auiFVF[0] = m_auiFVF[1];
    m_bDeclarationLast = false;
  }
  const auto unset = reinterpret_cast<NiDX9Handle>(static_cast<std::uintptr_t>(kUnset));
  if (m_apkDeclaration[1] != nullptr && m_apkDeclaration[1] != unset &&
      (!m_bDeclarationLast || m_apkDeclaration[1] != m_apkDeclaration[0])) {
    if (m_pkDevice != nullptr) m_pkDevice->SetVertexDeclaration(m_apkDeclaration[1]);
    m_apkDeclaration[0] = m_apkDeclaration[1];
    m_bDeclarationLast = true;
  }
  if (m_apkPixelShader[1] != m_apkPixelShader[0]) {
    if (m_pkDevice != nullptr && m_apkPixelShader[1] != unset)
      m_pkDevice->SetPixelShader(m_apkPixelShader[1]);
    m_apkPixelShader[0] = m_apkPixelShader[1];
  }
  if (m_apkVertexShader[1] != m_apkVertexShader[0]) {
    if (m_pkDevice != nullptr && m_apkVertexShader[1] != unset)
      m_pkDevice->SetVertexShader(m_apkVertexShader[1]);
    m_apkVertexShader[0] = m_apkVertexShader[1];
  }
}

void NiDX9RenderState::CaptureTextureStageStates() {
  for (std::uint32_t stage = 0; stage < StageCount(); ++stage)
    for (Pair& pair : m_akStageStates[stage]) pair.m_uiSaved = pair.m_uiCurrent;
  for (std::uint32_t sampler = 0; sampler < SamplerCount(); ++sampler)
    for (Pair& pair : m_akSamplerStates[sampler]) pair.m_uiSaved = pair.m_uiCurrent;
}

void NiDX9RenderState::RestoreTextureStageStates() {
  for (std::uint32_t stage = 0; stage < StageCount(); ++stage) {
    for (std::uint32_t state = 0; state < kStageStates; ++state) {
      Pair& pair = m_akStageStates[stage][state];
      if (pair.m_uiSaved == pair.m_uiCurrent) continue;
      if (m_pkDevice != nullptr) m_pkDevice->SetTextureStageState(stage, state, pair.m_uiSaved);
      pair.m_uiCurrent = pair.m_uiSaved;
    }
  }
  for (std::uint32_t sampler = 0; sampler < SamplerCount(); ++sampler) {
    for (std::uint32_t state = 0; state < kSamplerStates; ++state) {
      Pair& pair = m_akSamplerStates[sampler][state];
      if (pair.m_uiSaved == pair.m_uiCurrent) continue;
      if (m_pkDevice != nullptr) m_pkDevice->SetSamplerState(sampler, state, pair.m_uiSaved);
      pair.m_uiCurrent = pair.m_uiSaved;
    }
  }
}

void NiDX9RenderState::SetMaxFogValue(float value) {
  if (!(value > 0.0f)) value = 0.00001f;
  m_fMaxFogValue = value;
  m_fFogEndFactor = 1.0f / value - 1.0f;
}

void NiDX9RenderState::SetCameraNearAndFar(float nearDistance, float farDistance) {
  m_fNear = nearDistance;
  m_fFar = farDistance;
  m_fFarMinusNear = farDistance - nearDistance;
}
