#include "engine/animation/NiTextureTransformController.h"

#include <cstdio>

#include "engine/main/object/NiObjectStream.h"
#include "engine/math/NiMapTransform.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiTextureTransformController, NiFloatInterpController);

namespace {
constexpr std::uint32_t kCtlrIDSize = 50;
}  // namespace

NiObject* NiTextureTransformController::CreateObject(const char**, std::uint32_t) {
  return new NiTextureTransformController;
}

NiTextureTransformController::NiTextureTransformController(NiTexturingProperty* target,
                                                           NiTexturingProperty::Map* map,
                                                           TransformMember member)
    : m_eMember(member) {
  SetTarget(target);
  if (target == nullptr || map == nullptr) return;
  for (std::uint32_t i = 0; i < target->GetMapArraySize(); ++i) {
    if (target->GetMap(i) == map) {
      m_uiMapIndex = i;
      return;
    }
  }
  for (std::uint32_t i = 0; i < target->GetShaderMapCount(); ++i) {
    if (target->GetShaderMap(i) == map) {
      m_bShaderMap = true;
      m_uiMapIndex = i;
      return;
    }
  }
}

NiTextureTransformController::~NiTextureTransformController() { NiRawFree(m_pcCtlrID); }

NiTexturingProperty::Map* NiTextureTransformController::LookUpMap() const {
  const auto* property = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
  if (property == nullptr) return nullptr;
  if (m_bShaderMap)
    return m_uiMapIndex < property->GetShaderMapCount() ? property->GetShaderMap(m_uiMapIndex) : nullptr;
  return m_uiMapIndex < property->GetMapArraySize() ? property->GetMap(m_uiMapIndex) : nullptr;
}

// The map is looked up at every use rather than kept: the property may
// replace its maps at any time, and a kept pointer would outlive them.
NiTexturingProperty::Map* NiTextureTransformController::FindMap() { return LookUpMap(); }

void NiTextureTransformController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value = 0.0f;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

const char* NiTextureTransformController::GetCtlrID() {
  static const char* const kFormats[] = {"%d-%d-TT_TRANSLATE_U", "%d-%d-TT_TRANSLATE_V", "%d-%d-TT_ROTATE",
                                         "%d-%d-TT_SCALE_U", "%d-%d-TT_SCALE_V"};
  if (m_pcCtlrID == nullptr) {
    m_pcCtlrID = static_cast<char*>(NiRawAlloc(kCtlrIDSize));
    m_pcCtlrID[0] = '\0';
    if (m_eMember <= TT_SCALE_V)
      std::snprintf(m_pcCtlrID, kCtlrIDSize, kFormats[m_eMember], m_bShaderMap ? 1 : 0,
                    static_cast<int>(m_uiMapIndex));
  }
  return m_pcCtlrID;
}

bool NiTextureTransformController::UpdateValue(float, float value, std::uint16_t) {
  NiTexturingProperty::Map* map = FindMap();
  if (map == nullptr) return true;
  NiMapTransform* transform = map->GetTextureTransform();
  if (transform == nullptr) {
    transform = new NiMapTransform(NiPoint2(0.0f, 0.0f), 0.0f, NiPoint2(1.0f, 1.0f), NiPoint2(0.5f, 0.5f),
                                   NiMapTransform::MAYA_TRANSFORM);
    map->SetTextureTransform(transform);
  }
  const NiPoint2 translation = transform->GetTranslation();
  const NiPoint2 scale = transform->GetScale();
  switch (m_eMember) {
    case TT_TRANSLATE_U:
      transform->SetTranslation(NiPoint2(value, translation.y));
      break;
    case TT_TRANSLATE_V:
      transform->SetTranslation(NiPoint2(translation.x, value));
      break;
    case TT_ROTATE:
      transform->SetRotation(value);
      break;
    case TT_SCALE_U:
      transform->SetScale(NiPoint2(value, scale.y));
      break;
    case TT_SCALE_V:
      transform->SetScale(NiPoint2(scale.x, value));
      break;
    default:
      break;
  }
  return true;
}

bool NiTextureTransformController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiTexturingProperty>(target) != nullptr;
}

void NiTextureTransformController::GetTargetFloatValue(float& value) const {
  value = 0.0f;
  const NiTexturingProperty::Map* map = LookUpMap();
  const NiMapTransform* transform = map != nullptr ? map->GetTextureTransform() : nullptr;
  if (transform == nullptr) return;
  switch (m_eMember) {
    case TT_TRANSLATE_U:
      value = transform->GetTranslation().x;
      break;
    case TT_TRANSLATE_V:
      value = transform->GetTranslation().y;
      break;
    case TT_ROTATE:
      value = transform->GetRotation();
      break;
    case TT_SCALE_U:
      value = transform->GetScale().x;
      break;
    case TT_SCALE_V:
      value = transform->GetScale().y;
      break;
    default:
      break;
  }
}

NiObject* NiTextureTransformController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiTextureTransformController;
  CopyMembers(copy, context);
  copy->m_bShaderMap = m_bShaderMap;
  copy->m_uiMapIndex = m_uiMapIndex;
  copy->m_eMember = m_eMember;
  return copy;
}

void NiTextureTransformController::LoadBinary(NiObjectStream& stream) {
  NiFloatInterpController::LoadBinary(stream);
  stream.ReadBool(m_bShaderMap);
  stream.ReadValue(m_uiMapIndex);
  // Older files count the standard slots without the normal and parallax
  // maps, which now sit before the decal maps.
  if (stream.GetFileVersion() < NiObjectStream::MakeVersion(20, 2, 0, 5) && m_uiMapIndex >= 6)
    m_uiMapIndex += 2;
  stream.ReadValue(m_eMember);
}

void NiTextureTransformController::SaveBinary(NiObjectStream& stream) {
  NiFloatInterpController::SaveBinary(stream);
  stream.WriteBool(m_bShaderMap);
  stream.WriteValue(m_uiMapIndex);
  stream.WriteValue(m_eMember);
}

bool NiTextureTransformController::IsEqualTo(const NiObject* other) const {
  if (!NiFloatInterpController::IsEqualTo(other)) return false;
  const auto* controller = static_cast<const NiTextureTransformController*>(other);
  return m_bShaderMap == controller->m_bShaderMap && m_uiMapIndex == controller->m_uiMapIndex &&
         m_eMember == controller->m_eMember;
}

void NiTextureTransformController::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiFloatInterpController::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiTextureTransformController"));
}
