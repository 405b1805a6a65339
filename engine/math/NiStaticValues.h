#pragma once
// Values the engine and the 3D layer share, set up before the program's
// entry point and only read afterwards.
#include <cstdint>

struct NiStaticValues {
  // The 3D layer's world-unit scale and the distances derived from it.
  static const float ms_fWorldUnitScale;       // 0.025
  static const float ms_fCameraDistance;       // 600 x scale = 15
  static const float ms_fDefaultViewDistance;  // 20000 x scale = 500, for a view distance of 0
  // Path keys are sampled at i x step for i = 0 .. segments.
  static const std::int32_t ms_iPathSampleSegments;  // 20
  static const float ms_fPathSampleStep;             // 1 / 20
  static const float ms_fMinusOne;                   // -1.0
  static const float ms_fSqrtMaxFloat;               // the square root of the largest float
  // Fast quaternion normalisation: a linear estimate around the squared
  // length 0.959066, refined once more below 0.915212 and again below
  // 0.6521197.
  static const float ms_fQuatReferenceLength;
  static const float ms_fQuatSecondStepLimit;
  static const float ms_fQuatThirdStepLimit;
  static const float ms_fQuatNormalizeScale;  // about 1.0214352
  static const float ms_fQuatNormalizeSlope;  // about -0.5325156
  // The "no rotation" marker: four times the most negative float.
  static const float ms_afRotationMarker[4];
  // Ten most negative floats followed by the zero vector.
  static const float ms_afInvalidTable[13];
  // The unit bounding sphere: centre (0, 0, 0), radius 1.
  static const float ms_afUnitSphere[4];
  static const float ms_afIdentityQuaternion[4];  // (1, 0, 0, 0): w first, as the engine keeps it
  static const float ms_afUnitW[4];               // (0, 0, 0, 1)
  static const float ms_afZeroVector[3];
  static const float ms_aafZeroRecords[4][4];
};
