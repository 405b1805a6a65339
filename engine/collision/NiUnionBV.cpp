#include "engine/collision/NiUnionBV.h"

#include <cstdio>
#include <limits>

#include "engine/system/NiValueStream.h"

NiUnionBV::~NiUnionBV() { RemoveAllBoundingVolumes(); }

void NiUnionBV::RemoveAllBoundingVolumes() {
  for (NiBoundingVolume* child : m_kChildren) delete child;
  m_kChildren.clear();
}

void NiUnionBV::AddBoundingVolume(NiBoundingVolume* child) {
  if (child != nullptr) m_kChildren.push_back(child);
}

void NiUnionBV::LoadBinary(NiValueStream& stream) {
  NiBoundingVolume::LoadBinary(stream);
  std::uint32_t count = 0;
  if (!stream.ReadValue(count)) return;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t kind = 0;
    // Each child record starts with its kind code; a file that ends stops
    // the reading.
    if (!stream.ReadValue(kind)) return;
    if (kind >= BV_MAX_NUM) continue;
    NiBoundingVolume* child = CreateFromStream(stream, kind);
    if (child == nullptr) return;
    m_kChildren.push_back(child);
  }
}

void NiUnionBV::SaveBinary(NiValueStream& stream) const {
  NiBoundingVolume::SaveBinary(stream);
  stream.WriteValue(static_cast<std::uint32_t>(m_kChildren.size()));
  for (const NiBoundingVolume* child : m_kChildren) child->SaveBinary(stream);
}

void NiUnionBV::UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) {
  if (model.Type() != UNION_BV) return;
  const auto& other = static_cast<const NiUnionBV&>(model);
  for (std::size_t i = 0; i < m_kChildren.size() && i < other.m_kChildren.size(); ++i) {
    m_kChildren[i]->UpdateWorldData(*other.m_kChildren[i], transform);
  }
}

NiBoundingVolume* NiUnionBV::Create() const {
  auto* copy = new NiUnionBV;
  if (copy == nullptr) return nullptr;
  for (const NiBoundingVolume* child : m_kChildren) copy->AddBoundingVolume(child->Create());
  return copy;
}

NiBoundingVolume* NiUnionBV::Clone() const {
  auto* copy = new NiUnionBV;
  if (copy == nullptr) return nullptr;
  for (const NiBoundingVolume* child : m_kChildren) copy->AddBoundingVolume(child->Clone());
  return copy;
}

void NiUnionBV::Copy(const NiBoundingVolume& other) {
  if (other.Type() != UNION_BV || &other == this) return;
  const auto& source = static_cast<const NiUnionBV&>(other);
  RemoveAllBoundingVolumes();
  for (const NiBoundingVolume* child : source.m_kChildren) {
    NiBoundingVolume* copy = child->Create();
    if (copy == nullptr) continue;
    copy->Copy(*child);
    m_kChildren.push_back(copy);
  }
}

bool NiUnionBV::operator==(const NiBoundingVolume& other) const {
  if (other.Type() != UNION_BV) return false;
  const auto& source = static_cast<const NiUnionBV&>(other);
  if (source.m_kChildren.size() != m_kChildren.size()) return false;
  for (std::size_t i = 0; i < m_kChildren.size(); ++i) {
    if (*m_kChildren[i] != *source.m_kChildren[i]) return false;
  }
  return true;
}

void NiUnionBV::AddViewerStrings(const char* prefix, NiDebugStringList* strings) const {
  AddLine(strings, "%s = UNION_BV", prefix);
  for (std::size_t i = 0; i < m_kChildren.size(); ++i) {
    char childPrefix[13];
    std::snprintf(childPrefix, sizeof(childPrefix), "   child %i", static_cast<int>(i));
    m_kChildren[i]->AddViewerStrings(childPrefix, strings);
  }
}

NiBoundingVolume* NiUnionBV::Load(NiValueStream& stream) {
  auto* volume = new NiUnionBV;
  if (volume != nullptr) volume->LoadBinary(stream);
  return volume;
}

// --- Pair routines -------------------------------------------------------------

bool NiUnionBV::TestUnionOther(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                               NiBoundingVolume& other, const NiPoint3& otherVelocity) {
  auto& self = static_cast<NiUnionBV&>(unionVolume);
  for (std::size_t i = 0; i < self.m_kChildren.size(); ++i) {
    if (TestIntersect(time, *self.m_kChildren[i], velocity, other, otherVelocity)) {
      self.m_uiHitChild = static_cast<std::uint32_t>(i);
      return true;
    }
  }
  return false;
}

bool NiUnionBV::TestUnionUnion(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                               NiBoundingVolume& b, const NiPoint3& velocityB) {
  auto& unionA = static_cast<NiUnionBV&>(a);
  auto& unionB = static_cast<NiUnionBV&>(b);
  for (std::size_t i = 0; i < unionA.m_kChildren.size(); ++i) {
    for (std::size_t j = 0; j < unionB.m_kChildren.size(); ++j) {
      if (TestIntersect(time, *unionA.m_kChildren[i], velocityA, *unionB.m_kChildren[j], velocityB)) {
        unionA.m_uiHitChild = static_cast<std::uint32_t>(i);
        unionB.m_uiHitChild = static_cast<std::uint32_t>(j);
        return true;
      }
    }
  }
  return false;
}

bool NiUnionBV::TestUnionTri(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                             const NiPoint3& triangleVelocity) {
  auto& self = static_cast<NiUnionBV&>(unionVolume);
  for (std::size_t i = 0; i < self.m_kChildren.size(); ++i) {
    if (TestTriIntersect(time, *self.m_kChildren[i], velocity, p0, p1, p2, triangleVelocity)) {
      self.m_uiHitChild = static_cast<std::uint32_t>(i);
      return true;
    }
  }
  return false;
}

namespace {

// The earliest contact so far and its outputs.
struct EarliestContact {
  float m_fBest = std::numeric_limits<float>::max();
  bool m_bFound = false;

  bool Offer(bool hit, float time, const NiPoint3& point, bool wantNormals, const NiPoint3& normal0,
             const NiPoint3& normal1, float& contactTime, NiPoint3& contactPoint, NiPoint3& out0,
             NiPoint3& out1) {
    if (!hit || !(time < m_fBest)) return false;
    m_fBest = time;
    contactTime = time;
    contactPoint = point;
    if (wantNormals) {
      out0 = normal0;
      out1 = normal1;
    }
    m_bFound = true;
    return true;
  }
};

}  // namespace

bool NiUnionBV::FindUnionOther(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                               NiBoundingVolume& other, const NiPoint3& otherVelocity, float& contactTime,
                               NiPoint3& point, bool wantNormals, NiPoint3& normalUnion,
                               NiPoint3& normalOther) {
  auto& self = static_cast<NiUnionBV&>(unionVolume);
  EarliestContact earliest;
  for (std::size_t i = 0; i < self.m_kChildren.size(); ++i) {
    float t = 0.0f;
    NiPoint3 p;
    NiPoint3 n0;
    NiPoint3 n1;
    const bool hit =
        FindIntersect(time, *self.m_kChildren[i], velocity, other, otherVelocity, t, p, wantNormals, n0, n1);
    if (earliest.Offer(hit, t, p, wantNormals, n0, n1, contactTime, point, normalUnion, normalOther)) {
      self.m_uiHitChild = static_cast<std::uint32_t>(i);
    }
  }
  return earliest.m_bFound;
}

bool NiUnionBV::FindUnionUnion(float time, NiBoundingVolume& a, const NiPoint3& velocityA,
                               NiBoundingVolume& b, const NiPoint3& velocityB, float& contactTime,
                               NiPoint3& point, bool wantNormals, NiPoint3& normalA, NiPoint3& normalB) {
  auto& unionA = static_cast<NiUnionBV&>(a);
  auto& unionB = static_cast<NiUnionBV&>(b);
  EarliestContact earliest;
  for (std::size_t i = 0; i < unionA.m_kChildren.size(); ++i) {
    for (std::size_t j = 0; j < unionB.m_kChildren.size(); ++j) {
      float t = 0.0f;
      NiPoint3 p;
      NiPoint3 n0;
      NiPoint3 n1;
      const bool hit = FindIntersect(time, *unionA.m_kChildren[i], velocityA, *unionB.m_kChildren[j],
                                     velocityB, t, p, wantNormals, n0, n1);
      if (earliest.Offer(hit, t, p, wantNormals, n0, n1, contactTime, point, normalA, normalB)) {
        unionA.m_uiHitChild = static_cast<std::uint32_t>(i);
        unionB.m_uiHitChild = static_cast<std::uint32_t>(j);
      }
    }
  }
  return earliest.m_bFound;
}

bool NiUnionBV::FindUnionTri(float time, NiBoundingVolume& unionVolume, const NiPoint3& velocity,
                             const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                             const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                             bool wantNormals, NiPoint3& normalUnion, NiPoint3& normalTriangle) {
  auto& self = static_cast<NiUnionBV&>(unionVolume);
  EarliestContact earliest;
  for (std::size_t i = 0; i < self.m_kChildren.size(); ++i) {
    float t = 0.0f;
    NiPoint3 p;
    NiPoint3 n0;
    NiPoint3 n1;
    const bool hit = FindTriIntersect(time, *self.m_kChildren[i], velocity, p0, p1, p2, triangleVelocity, t,
                                      p, wantNormals, n0, n1);
    if (earliest.Offer(hit, t, p, wantNormals, n0, n1, contactTime, point, normalUnion, normalTriangle)) {
      self.m_uiHitChild = static_cast<std::uint32_t>(i);
    }
  }
  return earliest.m_bFound;
}
