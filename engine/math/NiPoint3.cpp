#include "engine/math/NiPoint3.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiPoint3 NiPoint3::ZERO(0.0f, 0.0f, 0.0f);
const NiPoint3 NiPoint3::UNIT_X(1.0f, 0.0f, 0.0f);
const NiPoint3 NiPoint3::UNIT_Y(0.0f, 1.0f, 0.0f);
const NiPoint3 NiPoint3::UNIT_Z(0.0f, 0.0f, 1.0f);

float NiPoint3::Unitize() {
  const float length = Length();
  if (length > 1e-6f) {
    const float inverse = 1.0f / length;
    x *= inverse;
    y *= inverse;
    z *= inverse;
  } else {
    x = y = z = 0.0f;
  }
  return length;
}

NiPoint3 NiPoint3::UnitCross(const NiPoint3& o) const {
  NiPoint3 cross = Cross(o);
  const float length = cross.Length();
  if (length > 1e-6f) return cross / length;
  return ZERO;
}

void NiPoint3::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&x, 3); }

void NiPoint3::SaveBinary(NiValueStream& stream) const { stream.WriteFloats(&x, 3); }

char* NiPoint3::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 64;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%g,%g,%g)", name, static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
  }
  return text;
}

namespace {

// Mantissas (23 bits) of sqrt(1 + i/128) for i < 128 and of
// sqrt(2 * (1 + i/128)) for the upper half.
struct SqrtTable {
  std::uint32_t entries[256];
  SqrtTable() {
    for (int i = 0; i < 128; ++i) {
      entries[i] = Mantissa(std::sqrt(1.0f + static_cast<float>(i) / 128.0f));
      entries[128 + i] = Mantissa(std::sqrt(2.0f * (1.0f + static_cast<float>(i) / 128.0f)));
    }
  }
  static std::uint32_t Mantissa(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof(bits));
    return bits & 0x7FFFFF;
  }
};

const SqrtTable& Table() {
  static const SqrtTable table;
  return table;
}

float TableRoot(float value, const SqrtTable& table) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof(bits));
  const std::int32_t exponent = static_cast<std::int32_t>(bits >> 23) - 127;
  std::uint32_t mantissa = bits & 0x7FFFFF;
  if ((exponent & 1) != 0) mantissa |= 0x800000;
  const std::uint32_t rootBits =
      (static_cast<std::uint32_t>((exponent >> 1) + 127) << 23) | table.entries[mantissa >> 16];
  float root;
  std::memcpy(&root, &rootBits, sizeof(root));
  return root;
}

void UnitizeOne(float* point, const SqrtTable& table) {
  const float sum = point[0] * point[0] + point[1] * point[1] + point[2] * point[2];
  if (sum == 0.0f) {
    point[0] = point[1] = point[2] = 0.0f;
    return;
  }
  const float inverse = 1.0f / TableRoot(sum, table);
  point[0] *= inverse;
  point[1] *= inverse;
  point[2] *= inverse;
}

}  // namespace

float NiPoint3::FastSqrt(float value) {
  if (value <= 0.0f) return 0.0f;
  return TableRoot(value, Table());
}

void NiPoint3::UnitizeVectors(void* points, std::uint32_t count, std::uint32_t stride) {
  if (points == nullptr) return;
  const SqrtTable& table = Table();
  auto* bytes = static_cast<unsigned char*>(points);
  std::uint32_t i = 0;
  for (; i + 4 <= count; i += 4) {
    UnitizeOne(reinterpret_cast<float*>(bytes + static_cast<std::size_t>(i) * stride), table);
    UnitizeOne(reinterpret_cast<float*>(bytes + static_cast<std::size_t>(i + 1) * stride), table);
    UnitizeOne(reinterpret_cast<float*>(bytes + static_cast<std::size_t>(i + 2) * stride), table);
    UnitizeOne(reinterpret_cast<float*>(bytes + static_cast<std::size_t>(i + 3) * stride), table);
  }
  for (; i < count; ++i) {
    UnitizeOne(reinterpret_cast<float*>(bytes + static_cast<std::size_t>(i) * stride), table);
  }
}
