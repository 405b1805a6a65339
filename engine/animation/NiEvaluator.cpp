#include "engine/animation/NiEvaluator.h"

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiEvaluator, NiObject);

bool NiEvaluator::GetChannelPosedValue(std::uint32_t, void*) const { return false; }

bool NiEvaluator::UpdateChannel(float, std::uint32_t, NiEvaluatorSPData*, void*) const { return false; }

void NiEvaluator::GetActiveTimeRange(float& begin, float& end) const {
  begin = 0.0f;
  end = 0.0f;
}

NiEvaluator* NiEvaluator::GetSequenceEvaluator(float, float) { return static_cast<NiEvaluator*>(Clone()); }

void NiEvaluator::CopyMembers(NiEvaluator* copy, NiCloneContext& context) const {
  RegisterCopy(context, copy);
  copy->m_kIDTag = m_kIDTag;
  for (int i = 0; i < 4; ++i) copy->m_aiEvalChannelTypes[i] = m_aiEvalChannelTypes[i];
}

void NiEvaluator::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  m_kIDTag.LoadBinary(stream);
  for (auto& type : m_aiEvalChannelTypes) stream.ReadValue(type);
}

bool NiEvaluator::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  m_kIDTag.RegisterForSave(stream);
  return true;
}

void NiEvaluator::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  m_kIDTag.SaveBinary(stream);
  for (auto type : m_aiEvalChannelTypes) stream.WriteValue(type);
}

bool NiEvaluator::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* evaluator = static_cast<const NiEvaluator*>(other);
  if (!(m_kIDTag == evaluator->m_kIDTag)) return false;
  for (int i = 0; i < 4; ++i)
    if (m_aiEvalChannelTypes[i] != evaluator->m_aiEvalChannelTypes[i]) return false;
  return true;
}

void NiEvaluator::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiEvaluator"));
  auto text = [](const NiFixedString& s) { return s.GetText() != nullptr ? s.GetText() : "NULL"; };
  strings->Add(NiDebugText("m_kIDTag.m_kAVObjectName", text(m_kIDTag.GetAVObjectName())));
  strings->Add(NiDebugText("m_kIDTag.m_kPropertyType", text(m_kIDTag.GetPropertyType())));
  strings->Add(NiDebugText("m_kIDTag.m_kCtlrType", text(m_kIDTag.GetCtlrType())));
  strings->Add(NiDebugText("m_kIDTag.m_kCtlrID", text(m_kIDTag.GetCtlrID())));
  strings->Add(NiDebugText("m_kIDTag.m_kEvaluatorID", text(m_kIDTag.GetEvaluatorID())));
  strings->Add(NiDebugUInt("m_aiEvalChannelTypes[0]", m_aiEvalChannelTypes[0]));
  strings->Add(NiDebugUInt("m_aiEvalChannelTypes[1]", m_aiEvalChannelTypes[1]));
  strings->Add(NiDebugUInt("m_aiEvalChannelTypes[2]", m_aiEvalChannelTypes[2]));
  strings->Add(NiDebugUInt("m_aiEvalChannelTypes[3]", m_aiEvalChannelTypes[3]));
}
