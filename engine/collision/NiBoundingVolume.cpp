#include "engine/collision/NiBoundingVolume.h"

#include <cstdio>

#include "engine/collision/NiCollision.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiValueStream.h"

namespace {

// Nesting of volume records being read on this thread (unions hold
// records).
thread_local std::uint32_t t_uiNesting = 0;

bool ValidKind(std::int32_t kind) {
  return kind >= 0 && kind < static_cast<std::int32_t>(NiCollision::kKinds);
}

}  // namespace

void NiBoundingVolume::SaveBinary(NiValueStream& stream) const {
  stream.WriteValue(static_cast<std::uint32_t>(Type()));
}

void NiBoundingVolume::AddLine(NiDebugStringList* strings, const char* format, const char* prefix) {
  if (strings == nullptr) return;
  const int length = std::snprintf(nullptr, 0, format, prefix != nullptr ? prefix : "");
  if (length < 0) return;
  auto* text = static_cast<char*>(NiRawAlloc(static_cast<std::size_t>(length) + 1));
  if (text == nullptr) return;
  std::snprintf(text, static_cast<std::size_t>(length) + 1, format, prefix != nullptr ? prefix : "");
  strings->Add(text);
}

bool NiBoundingVolume::TestIntersect(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                     NiBoundingVolume& b, const NiPoint3& velocityB) {
  NiCollision::TestFunction* table = NiCollision::GetTestIntersectTable();
  const std::int32_t kindA = a.Type();
  const std::int32_t kindB = b.Type();
  if (table == nullptr || !ValidKind(kindA) || !ValidKind(kindB)) return false;
  if (NiCollision::TestFunction routine = table[kindA * NiCollision::kKinds + kindB]) {
    return routine(time, a, velocityA, b, velocityB);
  }
  if (NiCollision::TestFunction routine = table[kindB * NiCollision::kKinds + kindA]) {
    return routine(time, b, velocityB, a, velocityA);
  }
  return false;
}

bool NiBoundingVolume::FindIntersect(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                                     NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                                     NiPoint3& point, bool wantNormals, NiPoint3& normalA,
                                     NiPoint3& normalB) {
  NiCollision::FindFunction* table = NiCollision::GetFindIntersectTable();
  const std::int32_t kindA = a.Type();
  const std::int32_t kindB = b.Type();
  if (table == nullptr || !ValidKind(kindA) || !ValidKind(kindB)) return false;
  if (NiCollision::FindFunction routine = table[kindA * NiCollision::kKinds + kindB]) {
    return routine(time, a, velocityA, b, velocityB, contactTime, point, wantNormals, normalA, normalB);
  }
  if (NiCollision::FindFunction routine = table[kindB * NiCollision::kKinds + kindA]) {
    return routine(time, b, velocityB, a, velocityA, contactTime, point, wantNormals, normalB, normalA);
  }
  return false;
}

bool NiBoundingVolume::TestTriIntersect(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                                        const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                        const NiPoint3& triangleVelocity) {
  NiCollision::TestTriFunction* table = NiCollision::GetTestTriIntersectTable();
  const std::int32_t kind = volume.Type();
  if (table == nullptr || !ValidKind(kind) || table[kind] == nullptr) return false;
  return table[kind](time, volume, velocity, p0, p1, p2, triangleVelocity);
}

bool NiBoundingVolume::FindTriIntersect(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                                        const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                                        const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                                        bool wantNormals, NiPoint3& volumeNormal, NiPoint3& triangleNormal) {
  NiCollision::FindTriFunction* table = NiCollision::GetFindTriIntersectTable();
  const std::int32_t kind = volume.Type();
  if (table == nullptr || !ValidKind(kind) || table[kind] == nullptr) return false;
  return table[kind](time, volume, velocity, p0, p1, p2, triangleVelocity, contactTime, point, wantNormals,
                     volumeNormal, triangleNormal);
}

NiBoundingVolume* NiBoundingVolume::CreateFromStream(NiValueStream& stream) {
  std::uint32_t kind = 0;
  if (!stream.ReadValue(kind)) return nullptr;
  return CreateFromStream(stream, kind);
}

NiBoundingVolume* NiBoundingVolume::CreateFromStream(NiValueStream& stream, std::uint32_t kind) {
  NiCollision::LoaderFunction loader = NiCollision::GetLoader(kind);
  if (loader == nullptr || t_uiNesting >= kMaxNesting) return nullptr;
  ++t_uiNesting;
  NiBoundingVolume* volume = loader(stream);
  --t_uiNesting;
  return volume;
}
