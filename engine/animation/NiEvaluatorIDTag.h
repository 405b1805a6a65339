#pragma once
// The identity of an animated property: object name, property type,
// controller type, controller ID and evaluator ID, with the hash of the
// five texts modulo 31 and modulo 127. Two identities are the same when
// all five interned texts are the same handles.
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiObjectStream;

class IDTag {
 public:
  IDTag() = default;
  IDTag(const NiFixedString& avObjectName, const NiFixedString& propertyType, const NiFixedString& ctlrType,
        const NiFixedString& ctlrID, const NiFixedString& evaluatorID) {
    SetTags(avObjectName, propertyType, ctlrType, ctlrID, evaluatorID);
  }

  void SetTags(const NiFixedString& avObjectName, const NiFixedString& propertyType,
               const NiFixedString& ctlrType, const NiFixedString& ctlrID, const NiFixedString& evaluatorID);
  const NiFixedString& GetAVObjectName() const { return m_kAVObjectName; }
  const NiFixedString& GetPropertyType() const { return m_kPropertyType; }
  const NiFixedString& GetCtlrType() const { return m_kCtlrType; }
  const NiFixedString& GetCtlrID() const { return m_kCtlrID; }
  const NiFixedString& GetEvaluatorID() const { return m_kEvaluatorID; }
  std::uint16_t GetHashValue31() const { return m_usHash31; }
  std::uint16_t GetHashValue127() const { return m_usHash127; }

  bool operator==(const IDTag& other) const {
    return m_kAVObjectName == other.m_kAVObjectName && m_kPropertyType == other.m_kPropertyType &&
           m_kCtlrType == other.m_kCtlrType && m_kCtlrID == other.m_kCtlrID &&
           m_kEvaluatorID == other.m_kEvaluatorID;
  }

  // hash = hash * 33 + character (signed 8-bit) over the non-empty texts in
  // order, truncated to 16 bits.
  static std::uint16_t Hash(const char* avObjectName, const char* propertyType, const char* ctlrType,
                            const char* ctlrID, const char* evaluatorID);

  // Five string-table references.
  void LoadBinary(NiObjectStream& stream);
  void SaveBinary(NiObjectStream& stream) const;
  void RegisterForSave(NiObjectStream& stream) const;

 private:
  void ComputeHash();

  NiFixedString m_kAVObjectName;
  NiFixedString m_kPropertyType;
  NiFixedString m_kCtlrType;
  NiFixedString m_kCtlrID;
  NiFixedString m_kEvaluatorID;
  std::uint16_t m_usHash31 = 0;
  std::uint16_t m_usHash127 = 0;
};
