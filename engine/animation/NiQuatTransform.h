#pragma once
// A transform of translation, rotation and uniform scale whose three parts
// are each valid or invalid on their own: the value of transform
// interpolators, evaluators and blends. The invalid marker of every value
// of the animation library is the float -3.4028235e38; a translation or
// rotation counts as invalid when its x is the marker.
#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiQuaternion.h"

class NiDebugStringList;
class NiValueStream;

class NiQuatTransform {
 public:
  static constexpr float INVALID = -3.4028235e38f;
  static const NiPoint3 INVALID_POINT3;
  static const NiQuaternion INVALID_QUATERNION;
  static const NiColorA INVALID_COLORA;

  NiPoint3 m_kTranslate{INVALID, INVALID, INVALID};
  NiQuaternion m_kRotate{INVALID, INVALID, INVALID, INVALID};
  float m_fScale = INVALID;

  NiQuatTransform() = default;
  NiQuatTransform(const NiPoint3& translate, const NiQuaternion& rotate, float scale)
      : m_kTranslate(translate), m_kRotate(rotate), m_fScale(scale) {}

  bool IsTranslateValid() const { return m_kTranslate.x != INVALID; }
  bool IsRotateValid() const { return m_kRotate.m_fX != INVALID; }
  bool IsScaleValid() const { return m_fScale != INVALID; }
  bool IsTransformInvalid() const { return !IsTranslateValid() && !IsRotateValid() && !IsScaleValid(); }
  void MakeInvalid() { *this = NiQuatTransform(); }

  // Each part inverted on its own (invalid stays invalid).
  NiQuatTransform HatInverse() const;
  // This then `other`: products of rotations (normalised) and scales, sum of
  // translations; a part is invalid when either side's is.
  NiQuatTransform operator*(const NiQuatTransform& other) const;
  bool operator==(const NiQuatTransform& other) const {
    return m_kTranslate == other.m_kTranslate && m_kRotate == other.m_kRotate && m_fScale == other.m_fScale;
  }

  static NiQuaternion Normalized(const NiQuaternion& q);

  // 32 bytes: translate, rotate (w, x, y, z), scale.
  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;
  void AddDebugStrings(NiDebugStringList* strings) const;
};
