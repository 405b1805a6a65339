#include "engine/animation/NiEvaluatorIDTag.h"

#include "engine/main/object/NiObjectStream.h"

std::uint16_t IDTag::Hash(const char* avObjectName, const char* propertyType, const char* ctlrType,
                          const char* ctlrID, const char* evaluatorID) {
  std::uint32_t hash = 0;
  for (const char* text : {avObjectName, propertyType, ctlrType, ctlrID, evaluatorID}) {
    if (text == nullptr) continue;
    for (const char* c = text; *c != '\0'; ++c) {
      hash = hash * 33u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<std::int8_t>(*c)));
    }
  }
  return static_cast<std::uint16_t>(hash);
}

void IDTag::ComputeHash() {
  const std::uint16_t hash = Hash(m_kAVObjectName, m_kPropertyType, m_kCtlrType, m_kCtlrID, m_kEvaluatorID);
  m_usHash31 = static_cast<std::uint16_t>(hash % 31);
  m_usHash127 = static_cast<std::uint16_t>(hash % 127);
}

void IDTag::SetTags(const NiFixedString& avObjectName, const NiFixedString& propertyType,
                    const NiFixedString& ctlrType, const NiFixedString& ctlrID,
                    const NiFixedString& evaluatorID) {
  m_kAVObjectName = avObjectName;
  m_kPropertyType = propertyType;
  m_kCtlrType = ctlrType;
  m_kCtlrID = ctlrID;
  m_kEvaluatorID = evaluatorID;
  ComputeHash();
}

void IDTag::LoadBinary(NiObjectStream& stream) {
  stream.ReadString(m_kAVObjectName);
  stream.ReadString(m_kPropertyType);
  stream.ReadString(m_kCtlrType);
  stream.ReadString(m_kCtlrID);
  stream.ReadString(m_kEvaluatorID);
  ComputeHash();
}

void IDTag::SaveBinary(NiObjectStream& stream) const {
  stream.WriteString(m_kAVObjectName);
  stream.WriteString(m_kPropertyType);
  stream.WriteString(m_kCtlrType);
  stream.WriteString(m_kCtlrID);
  stream.WriteString(m_kEvaluatorID);
}

void IDTag::RegisterForSave(NiObjectStream& stream) const {
  stream.RegisterString(m_kAVObjectName);
  stream.RegisterString(m_kPropertyType);
  stream.RegisterString(m_kCtlrType);
  stream.RegisterString(m_kCtlrID);
  stream.RegisterString(m_kEvaluatorID);
}
