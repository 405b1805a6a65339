#pragma once
// Small builders for interpolator and controller tests: key arrays from
// (time, value) lists, a file round trip, a stream that reads a current
// file as an older version, and an interpolator that answers fixed values.
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiInterpolator.h"
#include "engine/animation/NiKeyOps.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/tools/SceneBuilder.h"

namespace interptest {

template <typename Value>
NiKey* MakeKeys(NiKeyContent content, NiKeyType type, std::initializer_list<std::pair<float, Value>> keys) {
  const std::uint32_t index = NiKeyOps::Index(content, type);
  NiKey* array = NiKeyOps::ms_apfnCreateArray[index](static_cast<std::uint32_t>(keys.size()));
  const std::uint8_t size = NiKeyOps::ms_aucKeySize[index];
  std::uint32_t i = 0;
  for (const auto& [time, value] : keys) {
    NiKey* key = NiKeyAt(array, i++, size);
    key->m_fTime = time;
    *reinterpret_cast<Value*>(reinterpret_cast<char*>(key) + sizeof(float)) = value;
  }
  const auto derived = NiKeyOps::ms_apfnComputeDerived[index];
  if (derived != nullptr) derived(array, static_cast<std::uint32_t>(keys.size()), size);
  return array;
}

inline NiPointer<NiObject> RoundTrip(NiObject* object) {
  const auto file = scenetools::SceneBuilder::Save({object});
  auto loaded = scenetools::SceneBuilder::Load(file);
  return loaded.empty() ? nullptr : loaded[0];
}

// Reads a file whose header names the current version as if it were an
// older one, so that objects follow their older record layouts.
class OlderVersionStream : public NiObjectStream {
 public:
  explicit OlderVersionStream(std::uint32_t version) : m_uiOlderVersion(version) {}
  bool ReadHeader() override {
    if (!NiObjectStream::ReadHeader()) return false;
    SetFileVersion(m_uiOlderVersion);
    return true;
  }

 private:
  std::uint32_t m_uiOlderVersion;
};

// Answers every value kind with fixed values, or fails when `fails` is set.
class FixedInterpolator : public NiInterpolator {
  NiDeclareType

      public : FixedInterpolator() = default;

  bool Update(float time, NiObjectNET*, NiQuatTransform& value) override {
    m_kTimes.push_back(time);
    if (m_bFails) return false;
    value = m_kTransform;
    return true;
  }
  bool Update(float time, NiObjectNET*, float& value) override {
    m_kTimes.push_back(time);
    if (m_bFails) return false;
    value = m_fFloat;
    return true;
  }
  bool Update(float time, NiObjectNET*, bool& value) override {
    m_kTimes.push_back(time);
    if (m_bFails) return false;
    value = m_bBool;
    return true;
  }
  bool Update(float time, NiObjectNET*, NiQuaternion& value) override {
    m_kTimes.push_back(time);
    if (m_bFails) return false;
    value = m_kTransform.m_kRotate;
    return true;
  }
  bool IsTransformValueSupported() const override { return true; }
  bool IsFloatValueSupported() const override { return true; }
  bool IsBoolValueSupported() const override { return true; }
  bool IsQuaternionValueSupported() const override { return true; }

  static FixedInterpolator* Float(float value) {
    auto* i = new FixedInterpolator;
    i->m_fFloat = value;
    return i;
  }
  static FixedInterpolator* Bool(bool value) {
    auto* i = new FixedInterpolator;
    i->m_bBool = value;
    return i;
  }
  static FixedInterpolator* Transform(const NiQuatTransform& value) {
    auto* i = new FixedInterpolator;
    i->m_kTransform = value;
    return i;
  }

  NiQuatTransform m_kTransform;
  float m_fFloat = 0.0f;
  bool m_bBool = false;
  bool m_bFails = false;
  std::vector<float> m_kTimes;
};

}  // namespace interptest
