#include "engine/math/NiStaticValues.h"

#include <cfloat>
#include <cmath>

namespace {
constexpr float kMostNegative = -FLT_MAX;
const float kQuatRootReference = std::sqrt(0.959066f);
}  // namespace

const float NiStaticValues::ms_fWorldUnitScale = 0.025f;
const float NiStaticValues::ms_fCameraDistance = 600.0f * ms_fWorldUnitScale;
const float NiStaticValues::ms_fDefaultViewDistance = 20000.0f * ms_fWorldUnitScale;
const std::int32_t NiStaticValues::ms_iPathSampleSegments = 20;
const float NiStaticValues::ms_fPathSampleStep = 1.0f / static_cast<float>(ms_iPathSampleSegments);
const float NiStaticValues::ms_fMinusOne = -1.0f;
const float NiStaticValues::ms_fSqrtMaxFloat = static_cast<float>(std::sqrt(3.4028234663852886e38));
const float NiStaticValues::ms_fQuatReferenceLength = 0.959066f;
const float NiStaticValues::ms_fQuatSecondStepLimit = 0.915212f;
const float NiStaticValues::ms_fQuatThirdStepLimit = 0.6521197f;
const float NiStaticValues::ms_fQuatNormalizeScale = 1.000311f / kQuatRootReference;
const float NiStaticValues::ms_fQuatNormalizeSlope = -0.5f / (kQuatRootReference * 0.959066f) * 1.000311f;
const float NiStaticValues::ms_afRotationMarker[4] = {kMostNegative, kMostNegative, kMostNegative,
                                                      kMostNegative};
const float NiStaticValues::ms_afInvalidTable[13] = {
    kMostNegative, kMostNegative, kMostNegative, kMostNegative, kMostNegative, kMostNegative, kMostNegative,
    kMostNegative, kMostNegative, kMostNegative, 0.0f,          0.0f,          0.0f};
const float NiStaticValues::ms_afUnitSphere[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const float NiStaticValues::ms_afIdentityQuaternion[4] = {1.0f, 0.0f, 0.0f, 0.0f};
const float NiStaticValues::ms_afUnitW[4] = {0.0f, 0.0f, 0.0f, 1.0f};
const float NiStaticValues::ms_afZeroVector[3] = {0.0f, 0.0f, 0.0f};
const float NiStaticValues::ms_aafZeroRecords[4][4] = {};
