#pragma once
// The common part of the single-curve key data containers (NiFloatData,
// NiPosData, NiRotData, NiColorData, NiBoolData): one curve of one
// content, its stored form after the NiObject part (count, type, keys),
// equality of counts, types, sizes and keys, and the debug line
// "m_uiNumKeys". Copies share the object (the NiObject default); CopyRange
// makes a real copy of a time range.
#include <cstdint>

#include "engine/animation/NiKeyCurve.h"
#include "engine/main/object/NiObject.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiDebugStringList.h"

template <NiKeyContent Content>
class NiSingleCurveData : public NiObject {
 public:
  std::uint32_t GetNumKeys() const { return m_kCurve.GetNumKeys(); }
  NiKey* GetAnim() const { return m_kCurve.GetKeys(); }
  NiKeyType GetType() const { return m_kCurve.GetType(); }
  std::uint8_t GetKeySize() const { return m_kCurve.GetKeySize(); }
  const NiKeyCurve& GetCurve() const { return m_kCurve; }

  // Frees the current keys and adopts the new array.
  void ReplaceKeys(NiKey* keys, std::uint32_t count, NiKeyType type) { m_kCurve.Replace(keys, count, type); }
  void EnsureKeysAtRange(float start, float end) { m_kCurve.EnsureKeysAtRange(start, end); }

  void LoadBinary(NiObjectStream& stream) override {
    NiObject::LoadBinary(stream);
    m_kCurve.Load(stream, TypeIsStored(stream), INTERP_STEP);
  }
  void SaveBinary(NiObjectStream& stream) override {
    NiObject::SaveBinary(stream);
    m_kCurve.Save(stream);
  }
  bool IsEqualTo(const NiObject* other) const override {
    if (!NiObject::IsEqualTo(other)) return false;
    return m_kCurve.IsEqual(static_cast<const NiSingleCurveData*>(other)->m_kCurve);
  }
  void AddDebugStrings(NiDebugStringList* strings) const override {
    if (strings == nullptr) return;
    NiObject::AddDebugStrings(strings);
    strings->Add(NiDebugHeader(GetTypeRecord()->GetName()));
    strings->Add(NiDebugUInt("m_uiNumKeys", m_kCurve.GetNumKeys()));
  }

 protected:
  NiSingleCurveData() = default;
  // Only bool data of files before 10.1.0.104 leave the type out.
  virtual bool TypeIsStored(const NiObjectStream&) const { return true; }
  // A stream copy of the object whose keys are those in [start, end].
  template <typename T>
  static T* CopyRangeOf(const T* source, float start, float end) {
    auto* copy = static_cast<T*>(const_cast<T*>(source)->CopyThroughStream());
    if (copy == nullptr) return nullptr;
    copy->m_kCurve.CopyRangeFrom(source->m_kCurve, start, end);
    return copy;
  }

  NiKeyCurve m_kCurve{Content};
};
