#include "engine/animation/NiFlipController.h"

#include <cmath>
#include <cstdio>

#include "engine/animation/NiBlendFloatInterpolator.h"
#include "engine/animation/NiControllerSequence.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

NiImplementType(NiFlipController, NiFloatInterpController);

NiObject* NiFlipController::CreateObject(const char**, std::uint32_t) { return new NiFlipController; }

NiFlipController::~NiFlipController() { NiRawFree(m_pcCtlrID); }

void NiFlipController::AttachTexture(NiTexture* texture, std::uint32_t index) {
  if (index >= m_kTextures.size()) m_kTextures.resize(std::size_t{index} + 1);
  m_kTextures[index] = texture;
}

void NiFlipController::SetAffectedMapIndex(std::uint32_t index) {
  if (index == m_uiAffectedMap) return;
  m_uiAffectedMap = index;
  NiRawFree(m_pcCtlrID);
  m_pcCtlrID = nullptr;
}

bool NiFlipController::SetAffectedMap(const NiTexturingProperty::Map* map) {
  const auto* property = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
  if (property == nullptr || map == nullptr) return false;
  for (std::uint32_t i = 0; i < property->GetMapArraySize(); ++i) {
    if (property->GetMap(i) == map) {
      SetAffectedMapIndex(i);
      return true;
    }
  }
  for (std::uint32_t i = 0; i < property->GetShaderMapCount(); ++i) {
    if (property->GetShaderMap(i) == map) {
      SetAffectedMapIndex(i + kShaderMapBase);
      return true;
    }
  }
  return false;
}

std::uint32_t NiFlipController::IndexForValue(float value, std::uint32_t count) {
  // The value plus 0.01, truncated; a negative, unknown or too large index
  // stands for the last texture.
  const float truncated = std::trunc(value + 0.01f);
  if (!(truncated >= 0.0f) || truncated >= static_cast<float>(count)) return count - 1;
  return static_cast<std::uint32_t>(truncated);
}

void NiFlipController::Update(float time) {
  if (!ShouldRunUpdate(time)) return;
  float value = 0.0f;
  if (!m_spInterpolator->Update(m_fLastScaledTime, m_pkTarget, value)) return;
  UpdateValue(time, value, 0);
}

const char* NiFlipController::GetCtlrID() {
  if (m_pcCtlrID == nullptr) {
    m_pcCtlrID = static_cast<char*>(NiRawAlloc(16));
    std::snprintf(m_pcCtlrID, 16, "%d", static_cast<int>(m_uiAffectedMap));
  }
  return m_pcCtlrID;
}

bool NiFlipController::UpdateValue(float, float value, std::uint16_t) {
  if (m_kTextures.empty()) return true;
  m_uiIndex = IndexForValue(value, static_cast<std::uint32_t>(m_kTextures.size()));
  auto* property = NiDynamicCast<NiTexturingProperty>(m_pkTarget);
  if (property == nullptr) return true;
  NiTexture* texture = m_kTextures[m_uiIndex];
  if (m_uiAffectedMap < property->GetMapArraySize()) {
    if (NiTexturingProperty::Map* map = property->GetMap(m_uiAffectedMap)) map->SetTexture(texture);
  } else if (m_uiAffectedMap >= kShaderMapBase &&
             m_uiAffectedMap - kShaderMapBase < property->GetShaderMapCount()) {
    if (NiTexturingProperty::Map* map = property->GetShaderMap(m_uiAffectedMap - kShaderMapBase))
      map->SetTexture(texture);
  }
  return true;
}

bool NiFlipController::UpdateValue(float time, NiControllerSequence* sequence, NiEvaluator* evaluator,
                                   NiEvaluatorSPData* scratchPadEntry, std::uint16_t) {
  if (sequence != nullptr) m_fLastScaledTime = sequence->GetLastScaledTime();
  // Only a float channel writes a float; any other kind would write past it.
  if (evaluator == nullptr || evaluator->GetEvalChannelType(0) != NiEvaluator::EVALFLOATCHANNEL) return true;
  float value = 0.0f;
  if (evaluator->GetChannelPosedValue(0, &value) ||
      evaluator->UpdateChannel(time, 0, scratchPadEntry, &value))
    UpdateValue(time, value, 0);
  return true;
}

NiBlendInterpolator* NiFlipController::CreateBlendInterpolator(std::uint16_t, bool managerControlled,
                                                               float weightThreshold,
                                                               std::uint8_t arraySize) const {
  auto* blend = new NiBlendFloatInterpolator(managerControlled, weightThreshold, arraySize);
  blend->SetOnlyUseHighestWeight(true);
  return blend;
}

bool NiFlipController::InterpTargetIsCorrectType(NiObjectNET* target) const {
  return NiDynamicCast<NiTexturingProperty>(target) != nullptr;
}

void NiFlipController::GetTargetFloatValue(float& value) const { value = static_cast<float>(m_uiIndex); }

NiObject* NiFlipController::CreateCopy(NiCloneContext& context) {
  auto* copy = new NiFlipController;
  CopyMembers(copy, context);
  copy->m_uiAffectedMap = m_uiAffectedMap;
  copy->m_kTextures = m_kTextures;
  return copy;
}

void NiFlipController::LoadBinary(NiObjectStream& stream) {
  NiFloatInterpController::LoadBinary(stream);
  stream.ReadValue(m_uiAffectedMap);
  stream.ReadLinkIDList();
}

void NiFlipController::ResolveLinks(NiObjectStream& stream) {
  NiFloatInterpController::ResolveLinks(stream);
  const std::uint32_t count = stream.NextLinkCount();
  m_kTextures.clear();
  m_kTextures.resize(count);
  for (std::uint32_t i = 0; i < count && !stream.IsInvalid(); ++i)
    m_kTextures[i] = stream.ResolveNextLinkAs<NiTexture>();
}

bool NiFlipController::RegisterForSave(NiObjectStream& stream) {
  if (!NiFloatInterpController::RegisterForSave(stream)) return false;
  for (const NiTexturePtr& texture : m_kTextures)
    if (texture != nullptr) texture->RegisterForSave(stream);
  return true;
}

void NiFlipController::SaveBinary(NiObjectStream& stream) {
  NiFloatInterpController::SaveBinary(stream);
  stream.WriteValue(m_uiAffectedMap);
  stream.WriteValue(static_cast<std::uint32_t>(m_kTextures.size()));
  for (const NiTexturePtr& texture : m_kTextures) stream.WriteLinkID(texture);
}

bool NiFlipController::IsEqualTo(const NiObject* other) const {
  return NiFloatInterpController::IsEqualTo(other) &&
         static_cast<const NiFlipController*>(other)->m_uiAffectedMap == m_uiAffectedMap;
}
