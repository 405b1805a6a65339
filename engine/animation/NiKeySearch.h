#pragma once
// Taking a value from a key array at a time: the search for the segment
// that holds the time (with a resume index that keeps forward playback
// constant-time), the clamped form, the segment form that evaluators use,
// the rotation search of the transform interpolators, the Euler rotation,
// and the geometry of position curves (coordinate frame).
//
// One overload per content: float, NiPoint3 (position), NiQuaternion
// (rotation), NiColorA (colour), std::uint8_t (bool). Two keys with equal
// times form a step to the later key: no search yields inf or NaN.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiKeyInterpolate.h"
#include "engine/animation/NiKeyOps.h"

class NiKeySearch {
 public:
  // Count >= 1 (the callers test it).
  static void InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, float& out);
  static void InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, NiPoint3& out);
  static void InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, NiQuaternion& out);
  static void InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, NiColorA& out);
  static void InterpolateCached(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                std::uint32_t& resume, std::uint8_t size, std::uint8_t& out);

  // Any count and any time: no key gives the default value, times outside
  // the keys the first or last key's value.
  static void InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                 std::uint8_t size, float& out);
  static void InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                 std::uint8_t size, NiPoint3& out);
  static void InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                 std::uint8_t size, NiQuaternion& out);
  static void InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                 std::uint8_t size, NiColorA& out);
  static void InterpolateClamped(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                 std::uint8_t size, std::uint8_t& out);

  // The segment that holds the time, its bounds and its four terms
  // (count >= 1).
  static void SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                        std::uint32_t& resume, std::uint8_t size, float& start, float& end, float* terms);
  static void SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                        std::uint32_t& resume, std::uint8_t size, float& start, float& end, NiPoint3* terms);
  static void SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                        std::uint32_t& resume, std::uint8_t size, float& start, float& end,
                        NiQuaternion* terms);
  static void SegmentAt(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                        std::uint32_t& resume, std::uint8_t size, float& start, float& end, NiColorA* terms);
  // Bool terms are floats (1.0 for true).
  static void SegmentAtBool(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                            std::uint32_t& resume, std::uint8_t size, float& start, float& end, float* terms);

  // The plain rotation search with Euler curves handled.
  static void InterpolateRotation(float time, const NiKey* keys, NiKeyType type, std::uint32_t count,
                                  std::uint32_t& resume, std::uint8_t size, NiQuaternion& out);

  static void CoordinateFrame(float u, const NiKey* key0, const NiKey* key1, NiKeyType type,
                              NiPoint3& tangent, NiPoint3& normal, NiPoint3& binormal, float& curvature);

  static float Hermite(float u, float y0, float out0, float y1, float in1) {
    return NiKeyInterpolate::Hermite(u, y0, out0, y1, in1);
  }
  static float Lerp(float u, float a, float b) { return NiKeyInterpolate::Lerp(u, a, b); }
  // qz * qy * qx from the three angles (radians).
  static NiQuaternion EulerToQuaternion(float x, float y, float z);
  static void SplitBezierTangents(float previousValue, float previousTime, float& previousOut,
                                  float nextValue, float nextTime, float& nextIn, float newTime,
                                  float newValue, float& newIn, float& newOut);
  // The Euler rotation of the first Euler key at an absolute time.
  static NiQuaternion InterpolateEuler(float time, const NiKeyRotEuler* key);
};
