#pragma once
// The texture-coordinate transform of a texturing map: translation,
// rotation about a centre and scale, combined by one of three methods into
// a cached 3 by 3 matrix that is rebuilt when the values change.
#include <cstdint>

#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPoint2.h"

class NiValueStream;

class NiMapTransform {
 public:
  enum TransformMethod : std::uint32_t {
    MAYA_DEPRECATED_TRANSFORM = 0,
    MAX_TRANSFORM = 1,
    MAYA_TRANSFORM = 2,
  };

  NiMapTransform() { UpdateMatrix(); }
  NiMapTransform(const NiPoint2& translation, float rotation, const NiPoint2& scale, const NiPoint2& center,
                 std::uint32_t method);

  bool operator==(const NiMapTransform& o) const;
  bool operator!=(const NiMapTransform& o) const { return !(*this == o); }

  // Rebuilds the matrix (methods 0 to 2; any other keeps it) and clears
  // the dirty flag.
  void UpdateMatrix();
  const NiMatrix3& GetMatrix() {
    if (m_bDirty) UpdateMatrix();
    return m_kMatrix;
  }
  const NiMatrix3& GetCachedMatrix() const { return m_kMatrix; }
  bool IsDirty() const { return m_bDirty; }

  const NiPoint2& GetTranslation() const { return m_kTranslation; }
  float GetRotation() const { return m_fRotation; }
  const NiPoint2& GetScale() const { return m_kScale; }
  const NiPoint2& GetCenter() const { return m_kCenter; }
  std::uint32_t GetMethod() const { return m_eMethod; }
  void SetTranslation(const NiPoint2& value) {
    m_kTranslation = value;
    m_bDirty = true;
  }
  void SetRotation(float value) {
    m_fRotation = value;
    m_bDirty = true;
  }
  void SetScale(const NiPoint2& value) {
    m_kScale = value;
    m_bDirty = true;
  }
  void SetCenter(const NiPoint2& value) {
    m_kCenter = value;
    m_bDirty = true;
  }
  void SetMethod(std::uint32_t value) {
    m_eMethod = value;
    m_bDirty = true;
  }

  // Translation, scale, rotation, method, centre; loading marks the matrix
  // dirty.
  void LoadBinary(NiValueStream& stream);
  void SaveBinary(NiValueStream& stream) const;

 private:
  NiPoint2 m_kTranslation{0.0f, 0.0f};
  float m_fRotation = 0.0f;
  NiPoint2 m_kScale{1.0f, 1.0f};
  NiPoint2 m_kCenter{0.5f, 0.5f};
  bool m_bDirty = true;
  NiMatrix3 m_kMatrix;
  std::uint32_t m_eMethod = MAYA_DEPRECATED_TRANSFORM;
};
