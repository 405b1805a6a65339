#pragma once
// Animation keys: one timed value of an animation curve. A curve is a flat
// array of key records of one kind; its owner keeps the count, the content,
// the type and the key size (the array stride) beside it. Every record
// begins with the time (seconds), followed by the value; the kinds differ in
// the value they carry (content) and in how values between two keys are
// formed (type). No key has virtual operations: every operation on an array
// goes through the tables of NiKeyOps, indexed by content x 6 + type.
#include <cstdint>

#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiQuaternion.h"

enum NiKeyContent : std::uint32_t {
  KEY_FLOAT = 0,
  KEY_POS = 1,
  KEY_ROT = 2,
  KEY_COLOR = 3,
  KEY_TEXT = 4,
  KEY_BOOL = 5,
  NUM_KEY_CONTENTS = 6
};

enum NiKeyType : std::uint32_t {
  INTERP_NONE = 0,
  INTERP_LINEAR = 1,
  INTERP_BEZIER = 2,
  INTERP_TCB = 3,
  INTERP_EULER = 4,
  INTERP_STEP = 5,
  NUM_KEY_TYPES = 6
};

class NiKey {
 public:
  float m_fTime = 0.0f;
};

// Float records.
class NiKeyFloat : public NiKey {
 public:
  float m_fValue = 0.0f;
};
class NiKeyFloatLinear : public NiKeyFloat {};
class NiKeyFloatStep : public NiKeyFloat {};
class NiKeyFloatBezier : public NiKeyFloat {
 public:
  float m_fInTan = 0.0f;
  float m_fOutTan = 0.0f;
};
class NiKeyFloatTCB : public NiKeyFloat {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  float m_fInTan = 0.0f;   // derived
  float m_fOutTan = 0.0f;  // derived
};

// Position records.
class NiKeyPos : public NiKey {
 public:
  NiPoint3 m_kValue;
};
class NiKeyPosLinear : public NiKeyPos {};
class NiKeyPosStep : public NiKeyPos {};
class NiKeyPosBezier : public NiKeyPos {
 public:
  NiPoint3 m_kInTan;
  NiPoint3 m_kOutTan;
  NiPoint3 m_kA;  // derived
  NiPoint3 m_kB;  // derived
};
class NiKeyPosTCB : public NiKeyPos {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  NiPoint3 m_kInTan;   // derived
  NiPoint3 m_kOutTan;  // derived
  NiPoint3 m_kA;       // derived
  NiPoint3 m_kB;       // derived
};

// Rotation records (w, x, y, z).
class NiKeyRot : public NiKey {
 public:
  NiQuaternion m_kValue{0.0f, 0.0f, 0.0f, 0.0f};
};
class NiKeyRotLinear : public NiKeyRot {};
class NiKeyRotStep : public NiKeyRot {};
class NiKeyRotBezier : public NiKeyRot {
 public:
  NiQuaternion m_kIntermediate{0.0f, 0.0f, 0.0f, 0.0f};  // derived
};
class NiKeyRotTCB : public NiKeyRot {
 public:
  float m_fTension = 0.0f;
  float m_fContinuity = 0.0f;
  float m_fBias = 0.0f;
  NiQuaternion m_kA{0.0f, 0.0f, 0.0f, 0.0f};  // outgoing intermediate, derived
  NiQuaternion m_kB{0.0f, 0.0f, 0.0f, 0.0f};  // incoming intermediate, derived
};

// One float curve of an Euler rotation: the rotation angle about one axis
// in radians.
class NiEulerAxis {
 public:
  std::uint32_t m_uiNumKeys = 0;
  NiKeyType m_eType = INTERP_NONE;
  std::uint8_t m_ucKeySize = 0;
  NiKey* m_pkKeys = nullptr;
  std::uint32_t m_uiLastIndex = 0;
};

// A rotation built from three float curves, about X, Y and Z. The
// quaternion field is zero and unused.
class NiKeyRotEuler : public NiKeyRot {
 public:
  NiEulerAxis m_akAxis[3];
};

// Colour records (r, g, b, a).
class NiKeyColor : public NiKey {
 public:
  NiColorA m_kValue{0.0f, 0.0f, 0.0f, 0.0f};
};
class NiKeyColorLinear : public NiKeyColor {};
class NiKeyColorStep : public NiKeyColor {};

// Bool records: 0 or 1, padded to 8 bytes.
class NiKeyBool : public NiKey {
 public:
  std::uint8_t m_ucValue = 0;
};
class NiKeyBoolStep : public NiKeyBool {};

static_assert(sizeof(NiKeyFloat) == 8 && sizeof(NiKeyFloatBezier) == 16 && sizeof(NiKeyFloatTCB) == 28);
static_assert(sizeof(NiKeyPos) == 16 && sizeof(NiKeyPosBezier) == 64 && sizeof(NiKeyPosTCB) == 76);
static_assert(sizeof(NiKeyRot) == 20 && sizeof(NiKeyRotBezier) == 36 && sizeof(NiKeyRotTCB) == 64);
static_assert(sizeof(NiKeyColor) == 20 && sizeof(NiKeyBool) == 8);

// Key i of an array of stride `size`.
inline NiKey* NiKeyAt(NiKey* keys, std::uint32_t index, std::uint8_t size) {
  return reinterpret_cast<NiKey*>(reinterpret_cast<char*>(keys) + std::size_t{index} * size);
}
inline const NiKey* NiKeyAt(const NiKey* keys, std::uint32_t index, std::uint8_t size) {
  return reinterpret_cast<const NiKey*>(reinterpret_cast<const char*>(keys) + std::size_t{index} * size);
}
