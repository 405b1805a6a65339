#include "engine/main/render/NiTextureEffect.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiTextureEffect, NiDynamicEffect);

namespace {
constexpr std::uint32_t kVersion10_3_0_3 = NiObjectStream::MakeVersion(10, 3, 0, 3);
constexpr std::uint32_t kVersion20_5_0_3 = NiObjectStream::MakeVersion(20, 5, 0, 3);

const char* const kTypeTexts[NiTextureEffect::TEXTURE_TYPE_MAX] = {"ProjectedLight", "ProjectedShadow",
                                                                   "EnvironmentMap", "FogMap"};
NiFixedString* g_pkTypeNames = nullptr;

const char* const kTypeEnumNames[] = {"PROJECTED_LIGHT", "PROJECTED_SHADOW", "ENVIRONMENT_MAP", "FOG_MAP"};
const char* const kCoordEnumNames[] = {"WORLD_PARALLEL", "WORLD_PERSPECTIVE", "SPHERE_MAP",
                                       "SPECULAR_CUBE_MAP", "DIFFUSE_CUBE_MAP"};
}  // namespace

NiObject* NiTextureEffect::CreateObject(const char**, std::uint32_t) { return new NiTextureEffect; }

NiTextureEffect::NiTextureEffect() { m_ucEffectType = TEXTURE_EFFECT; }

NiTextureEffect::~NiTextureEffect() { NiRenderer::NotifyEffect(this); }

void NiTextureEffect::StartUp() {
  if (g_pkTypeNames != nullptr) return;
  g_pkTypeNames = new NiFixedString[TEXTURE_TYPE_MAX];
  if (g_pkTypeNames == nullptr) return;
  for (std::uint32_t i = 0; i < TEXTURE_TYPE_MAX; ++i) g_pkTypeNames[i] = kTypeTexts[i];
}

void NiTextureEffect::ShutDown() {
  delete[] g_pkTypeNames;
  g_pkTypeNames = nullptr;
}

bool NiTextureEffect::TypeFromName(const char* name, std::uint32_t& type) {
  if (name == nullptr || g_pkTypeNames == nullptr) return false;
  for (std::uint32_t i = 0; i < TEXTURE_TYPE_MAX; ++i) {
    if (g_pkTypeNames[i].GetText() == name || g_pkTypeNames[i].EqualsNoCase(name)) {
      type = i;
      return true;
    }
  }
  return false;
}

const NiFixedString& NiTextureEffect::TypeName(std::uint32_t type) {
  static const NiFixedString kNone;
  if (g_pkTypeNames == nullptr || type >= TEXTURE_TYPE_MAX) return kNone;
  return g_pkTypeNames[type];
}

void NiTextureEffect::UpdateProjection() {
  const NiMatrix3& rotate = m_kWorld.m_Rotate;
  const NiPoint3& translate = m_kWorld.m_Translate;
  const float scale = m_kWorld.m_fScale;
  switch (m_eCoordMode) {
    case SPHERE_MAP: {
      const NiPoint3 row0 = rotate.GetCol(2) * 0.5f;
      const NiPoint3 row1 = rotate.GetCol(1) * -0.5f;
      m_kWorldProjMat = NiMatrix3(row0, row1, NiPoint3(0.0f, 0.0f, 0.0f));
      m_kWorldProjTrans = NiPoint3(0.5f, 0.5f, 0.0f);
      break;
    }
    case SPECULAR_CUBE_MAP:
    case DIFFUSE_CUBE_MAP:
      m_kWorldProjMat = m_kModelProjMat * rotate.Transpose();
      m_kWorldProjTrans = NiPoint3(0.0f, 0.0f, 0.0f);
      break;
    default: {
      // A zero scale collapses the effect; its projection is left unscaled.
      const float inverse = scale != 0.0f ? 1.0f / scale : 1.0f;
      m_kWorldProjMat = m_kModelProjMat * rotate.Transpose() * inverse;
      m_kWorldProjTrans = m_kModelProjTrans - m_kWorldProjMat * translate;
      break;
    }
  }
  m_kWorldPlane.m_kNormal = rotate * m_kModelPlane.m_kNormal;
  m_kWorldPlane.m_fConstant = m_kWorldPlane.m_kNormal * translate + m_kModelPlane.m_fConstant * scale;
  IncRevisionID();
}

void NiTextureEffect::UpdateWorldData() {
  NiDynamicEffect::UpdateWorldData();
  UpdateProjection();
}

void NiTextureEffect::CopyMembers(NiTextureEffect* copy, NiCloneContext& context) {
  NiDynamicEffect::CopyMembers(copy, context);
  copy->m_kModelProjMat = m_kModelProjMat;
  copy->m_kModelProjTrans = m_kModelProjTrans;
  copy->m_kWorldProjMat = m_kWorldProjMat;
  copy->m_kWorldProjTrans = m_kWorldProjTrans;
  copy->m_spTexture = m_spTexture;
  copy->m_eFilter = m_eFilter;
  copy->m_eClamp = m_eClamp;
  copy->m_eTextureMode = m_eTextureMode;
  copy->m_eCoordMode = m_eCoordMode;
  copy->m_usMaxAnisotropy = m_usMaxAnisotropy;
  copy->m_bPlaneEnable = m_bPlaneEnable;
  copy->m_kModelPlane = m_kModelPlane;
  copy->m_kWorldPlane = m_kWorldPlane;
}

NiObject* NiTextureEffect::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTextureEffect;
  if (copy != nullptr) CopyMembers(copy, context);
  return copy;
}

// Modes outside their lists fail the load: the renderer picks its sampler
// and projection states by them.
void NiTextureEffect::LoadBinary(NiObjectStream& stream) {
  NiDynamicEffect::LoadBinary(stream);
  const std::uint32_t version = stream.GetFileVersion();
  m_kModelProjMat.LoadBinary(stream);
  m_kModelProjTrans.LoadBinary(stream);
  std::uint32_t filter = 0, clamp = 0, type = 0, coord = 0;
  stream.ReadValue(filter);
  m_usMaxAnisotropy = 1;
  if (version > kVersion20_5_0_3) stream.ReadValue(m_usMaxAnisotropy);
  stream.ReadValue(clamp);
  stream.ReadValue(type);
  stream.ReadValue(coord);
  stream.ReadLinkID();
  stream.ReadBool(m_bPlaneEnable);
  m_kModelPlane.LoadBinary(stream);
  if (version <= kVersion10_3_0_3) {
    std::uint16_t dropped = 0;
    stream.ReadValue(dropped);
    stream.ReadValue(dropped);
  }
  if (filter >= FILTER_MAX_MODES || clamp >= CLAMP_MAX_MODES || type >= TEXTURE_TYPE_MAX ||
      coord >= NUM_COORD_GEN) {
    stream.MarkInvalid();
    return;
  }
  m_eFilter = filter;
  m_eClamp = clamp;
  m_eTextureMode = static_cast<TextureType>(type);
  m_eCoordMode = static_cast<CoordGenType>(coord);
}

void NiTextureEffect::ResolveLinks(NiObjectStream& stream) {
  NiDynamicEffect::ResolveLinks(stream);
  m_spTexture = stream.ResolveNextLinkAs<NiTexture>();
}

bool NiTextureEffect::RegisterForSave(NiObjectStream& stream) {
  if (!NiDynamicEffect::RegisterForSave(stream)) return false;
  if (m_spTexture != nullptr) m_spTexture->RegisterForSave(stream);
  return true;
}

void NiTextureEffect::SaveBinary(NiObjectStream& stream) {
  NiDynamicEffect::SaveBinary(stream);
  stream.WriteFloats(&m_kModelProjMat.m_pEntry[0][0], 9);
  m_kModelProjTrans.SaveBinary(stream);
  stream.WriteValue(m_eFilter);
  stream.WriteValue(m_usMaxAnisotropy);
  stream.WriteValue(m_eClamp);
  stream.WriteValue(static_cast<std::uint32_t>(m_eTextureMode));
  stream.WriteValue(static_cast<std::uint32_t>(m_eCoordMode));
  stream.WriteLinkID(m_spTexture);
  stream.WriteBool(m_bPlaneEnable);
  m_kModelPlane.SaveBinary(stream);
}

bool NiTextureEffect::IsEqualTo(const NiObject* other) const {
  if (!NiDynamicEffect::IsEqualTo(other)) return false;
  const auto* effect = NiDynamicCast<NiTextureEffect>(other);
  return effect != nullptr && m_kModelProjMat == effect->m_kModelProjMat &&
         m_kModelProjTrans == effect->m_kModelProjTrans && m_eFilter == effect->m_eFilter &&
         m_eClamp == effect->m_eClamp && m_eTextureMode == effect->m_eTextureMode &&
         m_eCoordMode == effect->m_eCoordMode && m_bPlaneEnable == effect->m_bPlaneEnable &&
         m_kModelPlane == effect->m_kModelPlane && m_usMaxAnisotropy == effect->m_usMaxAnisotropy;
}

void NiTextureEffect::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiDynamicEffect::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTextureEffect"));
  strings->Add(m_kModelProjMat.GetViewerString("m_kModelProjMat"));
  strings->Add(m_kModelProjTrans.GetViewerString("m_kModelProjTrans"));
  strings->Add(NiDebugEnum("m_eTextureMode", m_eTextureMode, kTypeEnumNames, 4));
  strings->Add(NiDebugUInt("m_eFilter", m_eFilter));
  strings->Add(NiDebugUInt("m_eClamp", m_eClamp));
  // The texture mode is listed a second time here.
  strings->Add(NiDebugEnum("m_eTextureMode", m_eTextureMode, kTypeEnumNames, 4));
  strings->Add(NiDebugEnum("m_eCoordMode", m_eCoordMode, kCoordEnumNames, 5));
  strings->Add(NiDebugBool("m_bPlaneEnable", m_bPlaneEnable));
  strings->Add(m_kModelPlane.GetViewerString("m_kModelPlane"));
}
