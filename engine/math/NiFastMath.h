#pragma once
// Fast numeric routines shared by animation and texturing.
#include <cstdint>

// An approximation of atan2(y, x) by a polynomial in the ratio of the
// smaller to the larger magnitude; (0, 0) gives 0.
float NiFastAtan2(float y, float x);

// Expands quantised values: out[i] = offset + range · (values[i] / 32767).
void NiExpandShorts(const std::int16_t* values, float offset, float range, float* out, std::uint32_t count);
