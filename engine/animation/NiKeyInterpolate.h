#pragma once
// The value of one segment of a key curve at the normalised segment time u
// (0 at the first key, 1 at the second), one inline overload per stored key
// kind. The Interpolate entries of the key operation tables and the
// searches of NiKeySearch both compute through these, so a search that
// knows the kind gets the same value as a call through the tables.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/math/NiQuaternionBlend.h"

class NiKeyInterpolate {
 public:
  // (1 - u) a + u b.
  static float Lerp(float u, float a, float b) { return (1.0f - u) * a + u * b; }
  // The cubic Hermite segment from y0 (outgoing slope out0) to y1 (incoming
  // slope in1), in nested form.
  static float Hermite(float u, float y0, float out0, float y1, float in1) {
    const float delta = y1 - y0;
    return y0 + u * (out0 + u * ((3.0f * delta - (in1 + 2.0f * out0)) + u * (out0 + in1 - 2.0f * delta)));
  }

  static void Value(float u, const NiKeyFloatLinear& a, const NiKeyFloatLinear& b, float& out) {
    out = Lerp(u, a.m_fValue, b.m_fValue);
  }
  static void Value(float u, const NiKeyFloatStep& a, const NiKeyFloatStep& b, float& out) {
    out = u < 1.0f ? a.m_fValue : b.m_fValue;
  }
  static void Value(float u, const NiKeyFloatBezier& a, const NiKeyFloatBezier& b, float& out) {
    out = Hermite(u, a.m_fValue, a.m_fOutTan, b.m_fValue, b.m_fInTan);
  }
  static void Value(float u, const NiKeyFloatTCB& a, const NiKeyFloatTCB& b, float& out) {
    out = Hermite(u, a.m_fValue, a.m_fOutTan, b.m_fValue, b.m_fInTan);
  }

  static void Value(float u, const NiKeyPosLinear& a, const NiKeyPosLinear& b, NiPoint3& out) {
    out = a.m_kValue * (1.0f - u) + b.m_kValue * u;
  }
  static void Value(float u, const NiKeyPosStep& a, const NiKeyPosStep& b, NiPoint3& out) {
    out = u < 1.0f ? a.m_kValue : b.m_kValue;
  }
  // The cubic terms of the first key describe the whole segment.
  static void Value(float u, const NiKeyPosBezier& a, const NiKeyPosBezier&, NiPoint3& out) {
    out = a.m_kValue + (a.m_kOutTan + (a.m_kA + a.m_kB * u) * u) * u;
  }
  static void Value(float u, const NiKeyPosTCB& a, const NiKeyPosTCB&, NiPoint3& out) {
    out = a.m_kValue + (a.m_kOutTan + (a.m_kA + a.m_kB * u) * u) * u;
  }

  static void Value(float u, const NiKeyRotLinear& a, const NiKeyRotLinear& b, NiQuaternion& out) {
    out = NiQuaternionBlend::Slerp(u, a.m_kValue, b.m_kValue);
  }
  static void Value(float u, const NiKeyRotStep& a, const NiKeyRotStep& b, NiQuaternion& out) {
    out = u < 1.0f ? a.m_kValue : b.m_kValue;
  }
  static void Value(float u, const NiKeyRotBezier& a, const NiKeyRotBezier& b, NiQuaternion& out) {
    out = NiQuaternionBlend::Squad(u, a.m_kValue, a.m_kIntermediate, b.m_kIntermediate, b.m_kValue);
  }
  static void Value(float u, const NiKeyRotTCB& a, const NiKeyRotTCB& b, NiQuaternion& out) {
    out = NiQuaternionBlend::Squad(u, a.m_kValue, a.m_kA, b.m_kB, b.m_kValue);
  }

  static void Value(float u, const NiKeyColorLinear& a, const NiKeyColorLinear& b, NiColorA& out) {
    const float v = 1.0f - u;
    out = NiColorA(v * a.m_kValue.r + u * b.m_kValue.r, v * a.m_kValue.g + u * b.m_kValue.g,
                   v * a.m_kValue.b + u * b.m_kValue.b, v * a.m_kValue.a + u * b.m_kValue.a);
  }
  static void Value(float u, const NiKeyColorStep& a, const NiKeyColorStep& b, NiColorA& out) {
    out = u < 1.0f ? a.m_kValue : b.m_kValue;
  }

  static void Value(float u, const NiKeyBoolStep& a, const NiKeyBoolStep& b, std::uint8_t& out) {
    out = u < 1.0f ? a.m_ucValue : b.m_ucValue;
  }
};
