#pragma once
// The key operation tables: fourteen tables of 36 function entries and the
// key-size table, indexed by content x 6 + type. Each of the 21 key kinds
// fills its row once, at program start (every file that includes this
// header carries a static flag initialised from the registration), so the
// tables are complete before any stream is read. Indexes without a kind
// keep null entries and key size 0; callers check the kind with IsKnown
// before calling through a row read from a file.
//
// The module operations on whole arrays (insertion positions, range copies,
// range ends, Euler axes, key times) live here too.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"

class NiObjectStream;

class NiKeyOps {
 public:
  using IsConstantFn = bool (*)(const NiKey* keys, std::uint32_t count);
  // Terms of the segment from key index to index + 1; each output is a
  // value of the content (floats for bool).
  using SegmentCoefficientsFn = void (*)(const NiKey* keys, std::uint32_t count, std::uint32_t index,
                                         void* s0, void* s1, void* s2, void* s3);
  using ComputeDerivedFn = void (*)(NiKey* keys, std::uint32_t count, std::uint8_t size);
  using InsertKeyFn = bool (*)(float time, NiKey*& keys, std::uint32_t& count);
  using DeleteArrayFn = void (*)(NiKey* keys);
  using CreateArrayFn = NiKey* (*)(std::uint32_t count);
  using CopyKeyFn = void (*)(NiKey* destination, const NiKey* source);
  using SaveArrayFn = void (*)(NiObjectStream& stream, const NiKey* keys, std::uint32_t count);
  using KeysEqualFn = bool (*)(const NiKey* a, const NiKey* b);
  // Value (or derivative) at the normalised segment time u.
  using InterpolateFn = void (*)(float u, const NiKey* key0, const NiKey* key1, void* out);
  using MaxCurvatureFn = float (*)(const NiKey* keys, std::uint32_t count);
  // Null for a base kind, and for a count the stream cannot hold (the
  // stream is then marked invalid).
  using LoadArrayFn = NiKey* (*)(NiObjectStream& stream, std::uint32_t count);

  static constexpr std::uint32_t kTableSize = 36;

  static std::uint32_t Index(std::uint32_t content, std::uint32_t type) {
    return content * NUM_KEY_TYPES + type;
  }

  static IsConstantFn ms_apfnIsConstant[kTableSize];
  static SegmentCoefficientsFn ms_apfnSegmentCoefficients[kTableSize];
  static ComputeDerivedFn ms_apfnComputeDerived[kTableSize];
  static InsertKeyFn ms_apfnInsertKey[kTableSize];
  static DeleteArrayFn ms_apfnDeleteArray[kTableSize];
  static CreateArrayFn ms_apfnCreateArray[kTableSize];
  static CopyKeyFn ms_apfnCopyKey[kTableSize];
  static SaveArrayFn ms_apfnSaveArray[kTableSize];
  static KeysEqualFn ms_apfnKeysEqual[kTableSize];
  static InterpolateFn ms_apfnInterpolateD2[kTableSize];
  static InterpolateFn ms_apfnInterpolateD1[kTableSize];
  static InterpolateFn ms_apfnInterpolate[kTableSize];
  static MaxCurvatureFn ms_apfnMaxCurvature[kTableSize];
  static LoadArrayFn ms_apfnLoadArray[kTableSize];
  static std::uint8_t ms_aucKeySize[kTableSize];

  // A registered kind (content x type).
  static bool IsKnown(std::uint32_t content, std::uint32_t type) {
    return content < NUM_KEY_CONTENTS && type < NUM_KEY_TYPES && ms_aucKeySize[Index(content, type)] != 0;
  }
  // The kind's key size, 0 for an index without a kind.
  static std::uint8_t KeySize(std::uint32_t content, std::uint32_t type) {
    return content < NUM_KEY_CONTENTS && type < NUM_KEY_TYPES ? ms_aucKeySize[Index(content, type)] : 0;
  }
  // True when the kind is registered and not a base kind, i.e. a kind that
  // stored data may use.
  static bool IsStorable(std::uint32_t content, std::uint32_t type) {
    return type != INTERP_NONE && IsKnown(content, type);
  }

  // Registration of the 21 kinds: 1 for the call that filled the row, 0 for
  // every later call.
  static std::uint8_t RegisterKind(std::uint32_t content, std::uint32_t type);
  static bool RegisterAll();

  // --- Module operations -------------------------------------------------------------
  static bool KeyTimesEqual(const NiKey* a, const NiKey* b) { return a->m_fTime == b->m_fTime; }
  static void LoadKeyTime(NiKey* key, NiObjectStream& stream);
  static void SaveKeyTime(NiObjectStream& stream, const NiKey* key);
  // Position = index of the first key later than the time (count when
  // none); false with the index of a key that has exactly the time.
  static bool FindInsertPosition(float time, const NiKey* keys, std::uint32_t count, std::uint32_t& position,
                                 std::uint8_t size);
  // A new array of the keys in [start, end], times relative to start.
  static void CopyKeysInRange(std::uint32_t content, std::uint32_t type, const NiKey* keys,
                              std::uint32_t count, float start, float end, NiKey*& outKeys,
                              std::uint32_t& outCount);
  // Makes sure the curve has keys at start and end.
  static void InsertRangeEnds(std::uint32_t content, std::uint32_t type, NiKey*& keys, std::uint32_t& count,
                              float start, float end);
  static void SetEulerAxes(NiKeyRotEuler* key, NiKey* xKeys, std::uint32_t xCount, NiKeyType xType,
                           NiKey* yKeys, std::uint32_t yCount, NiKeyType yType, NiKey* zKeys,
                           std::uint32_t zCount, NiKeyType zType);
  static void ReleaseEulerAxes(NiKeyRotEuler* key);
  // Frees an array of `count` keys of any registered kind, releasing the
  // axes of Euler keys first.
  static void FreeArray(std::uint32_t content, std::uint32_t type, NiKey* keys, std::uint32_t count = 1);

  // The default value of each content when a curve has no key.
  static const float ms_fDefaultFloat;
  static const NiPoint3 ms_kDefaultPos;
  static const NiQuaternion ms_kDefaultRot;
  static const NiColorA ms_kDefaultColor;
  static const std::uint8_t ms_ucDefaultBool;
};

namespace {
// Every file that includes the key declarations fills the tables during
// static initialisation; only the first call in start-up order writes.
[[maybe_unused]] const bool g_bNiKeyOpsRegistered = NiKeyOps::RegisterAll();
}  // namespace
