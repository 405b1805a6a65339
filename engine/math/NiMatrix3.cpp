#include "engine/math/NiMatrix3.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiMatrix3 NiMatrix3::IDENTITY;
const NiMatrix3 NiMatrix3::ZERO(NiPoint3::ZERO, NiPoint3::ZERO, NiPoint3::ZERO);

void NiMatrix3::MakeZero() { *this = ZERO; }

void NiMatrix3::MakeDiagonal(float a, float b, float c) {
  *this = NiMatrix3({a, 0.0f, 0.0f}, {0.0f, b, 0.0f}, {0.0f, 0.0f, c});
}

NiMatrix3 NiMatrix3::FromColumns(const NiPoint3& c0, const NiPoint3& c1, const NiPoint3& c2) {
  NiMatrix3 m;
  m.SetCol(0, c0);
  m.SetCol(1, c1);
  m.SetCol(2, c2);
  return m;
}

void NiMatrix3::MakeXRotation(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  *this = NiMatrix3({1.0f, 0.0f, 0.0f}, {0.0f, c, s}, {0.0f, -s, c});
}

void NiMatrix3::MakeYRotation(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  *this = NiMatrix3({c, 0.0f, -s}, {0.0f, 1.0f, 0.0f}, {s, 0.0f, c});
}

void NiMatrix3::MakeZRotation(float angle) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  *this = NiMatrix3({c, s, 0.0f}, {-s, c, 0.0f}, {0.0f, 0.0f, 1.0f});
}

void NiMatrix3::MakeRotation(float angle, const NiPoint3& axis) {
  const float c = std::cos(angle);
  const float s = std::sin(angle);
  const float t = 1.0f - c;
  const float x = axis.x;
  const float y = axis.y;
  const float z = axis.z;
  *this = NiMatrix3({c + t * x * x, t * x * y + s * z, t * x * z - s * y},
                    {t * x * y - s * z, c + t * y * y, t * y * z + s * x},
                    {t * x * z + s * y, t * y * z - s * x, c + t * z * z});
}

void NiMatrix3::FromEulerAnglesXYZ(float a, float b, float c) {
  NiMatrix3 x;
  NiMatrix3 y;
  NiMatrix3 z;
  x.MakeXRotation(a);
  y.MakeYRotation(b);
  z.MakeZRotation(c);
  *this = x * (y * z);
}

bool NiMatrix3::operator==(const NiMatrix3& other) const {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      if (m_pEntry[r][c] != other.m_pEntry[r][c]) return false;
    }
  }
  return true;
}

NiMatrix3 NiMatrix3::operator+(const NiMatrix3& other) const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) result.m_pEntry[r][c] = m_pEntry[r][c] + other.m_pEntry[r][c];
  }
  return result;
}

NiMatrix3 NiMatrix3::operator-(const NiMatrix3& other) const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) result.m_pEntry[r][c] = m_pEntry[r][c] - other.m_pEntry[r][c];
  }
  return result;
}

NiMatrix3 NiMatrix3::operator*(const NiMatrix3& other) const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      result.m_pEntry[r][c] = m_pEntry[r][0] * other.m_pEntry[0][c] + m_pEntry[r][1] * other.m_pEntry[1][c] +
                              m_pEntry[r][2] * other.m_pEntry[2][c];
    }
  }
  return result;
}

NiMatrix3 NiMatrix3::operator*(float scale) const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) result.m_pEntry[r][c] = m_pEntry[r][c] * scale;
  }
  return result;
}

NiPoint3 NiMatrix3::operator*(const NiPoint3& v) const {
  return {m_pEntry[0][0] * v.x + m_pEntry[0][1] * v.y + m_pEntry[0][2] * v.z,
          m_pEntry[1][0] * v.x + m_pEntry[1][1] * v.y + m_pEntry[1][2] * v.z,
          m_pEntry[2][0] * v.x + m_pEntry[2][1] * v.y + m_pEntry[2][2] * v.z};
}

NiMatrix3 NiMatrix3::Transpose() const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) result.m_pEntry[r][c] = m_pEntry[c][r];
  }
  return result;
}

NiMatrix3 NiMatrix3::TransposeTimes(const NiMatrix3& other) const {
  NiMatrix3 result;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      result.m_pEntry[r][c] = m_pEntry[0][r] * other.m_pEntry[0][c] + m_pEntry[1][r] * other.m_pEntry[1][c] +
                              m_pEntry[2][r] * other.m_pEntry[2][c];
    }
  }
  return result;
}

NiPoint3 NiMatrix3::TransposeTimes(const NiPoint3& v) const {
  return {m_pEntry[0][0] * v.x + m_pEntry[1][0] * v.y + m_pEntry[2][0] * v.z,
          m_pEntry[0][1] * v.x + m_pEntry[1][1] * v.y + m_pEntry[2][1] * v.z,
          m_pEntry[0][2] * v.x + m_pEntry[1][2] * v.y + m_pEntry[2][2] * v.z};
}

bool NiMatrix3::Inverse(NiMatrix3& inverse) const {
  const float(&m)[3][3] = m_pEntry;
  NiMatrix3 adjugate({m[1][1] * m[2][2] - m[1][2] * m[2][1], m[0][2] * m[2][1] - m[0][1] * m[2][2],
                      m[0][1] * m[1][2] - m[0][2] * m[1][1]},
                     {m[1][2] * m[2][0] - m[1][0] * m[2][2], m[0][0] * m[2][2] - m[0][2] * m[2][0],
                      m[0][2] * m[1][0] - m[0][0] * m[1][2]},
                     {m[1][0] * m[2][1] - m[1][1] * m[2][0], m[0][1] * m[2][0] - m[0][0] * m[2][1],
                      m[0][0] * m[1][1] - m[0][1] * m[1][0]});
  const float determinant = m[0][0] * adjugate.m_pEntry[0][0] + m[0][1] * adjugate.m_pEntry[1][0] +
                            m[0][2] * adjugate.m_pEntry[2][0];
  if (std::fabs(determinant) <= 1e-6f) return false;
  inverse = adjugate * (1.0f / determinant);
  return true;
}

NiMatrix3 NiMatrix3::Inverse() const {
  NiMatrix3 inverse;
  if (!Inverse(inverse)) return ZERO;
  return inverse;
}

void NiMatrix3::Snap() {
  for (auto& row : m_pEntry) {
    for (float& value : row) {
      if (value != 0.0f && std::fabs(value) <= 1e-8f) value = 0.0f;
    }
  }
}

namespace {

// Householder reduction of a symmetric 3 by 3 matrix to tridiagonal form:
// diagonal, sub-diagonal and the orthogonal transform. True when the
// transform is a reflection.
bool Tridiagonalize(const NiMatrix3& matrix, float diag[3], float subd[3], NiMatrix3& rotation) {
  const float m00 = matrix.m_pEntry[0][0];
  float m01 = matrix.m_pEntry[0][1];
  float m02 = matrix.m_pEntry[0][2];
  const float m11 = matrix.m_pEntry[1][1];
  const float m12 = matrix.m_pEntry[1][2];
  const float m22 = matrix.m_pEntry[2][2];
  diag[0] = m00;
  subd[2] = 0.0f;
  if (std::fabs(m02) > 1e-6f) {
    const float length = std::sqrt(m01 * m01 + m02 * m02);
    const float inverse = 1.0f / length;
    m01 *= inverse;
    m02 *= inverse;
    const float q = 2.0f * m01 * m12 + m02 * (m22 - m11);
    diag[1] = m11 + m02 * q;
    diag[2] = m22 - m02 * q;
    subd[0] = length;
    subd[1] = m12 - m01 * q;
    rotation = NiMatrix3({1.0f, 0.0f, 0.0f}, {0.0f, m01, m02}, {0.0f, m02, -m01});
    return true;
  }
  diag[1] = m11;
  diag[2] = m22;
  subd[0] = m01;
  subd[1] = m12;
  rotation = NiMatrix3::IDENTITY;
  return false;
}

// The QL iteration with implicit shifts on a tridiagonal matrix; the
// rotation collects the eigenvectors in its columns.
void QLAlgorithm(float diag[3], float subd[3], NiMatrix3& rotation) {
  constexpr int kMaxIterations = 32;
  for (int i0 = 0; i0 < 3; ++i0) {
    int iteration = 0;
    for (; iteration < kMaxIterations; ++iteration) {
      int i1 = i0;
      for (; i1 <= 1; ++i1) {
        const float sum = std::fabs(diag[i1]) + std::fabs(diag[i1 + 1]);
        if (std::fabs(subd[i1]) + sum == sum) break;
      }
      if (i1 == i0) break;
      float tmp0 = (diag[i0 + 1] - diag[i0]) / (2.0f * subd[i0]);
      float tmp1 = std::sqrt(tmp0 * tmp0 + 1.0f);
      tmp0 = diag[i1] - diag[i0] + subd[i0] / (tmp0 < 0.0f ? tmp0 - tmp1 : tmp0 + tmp1);
      float sine = 1.0f;
      float cosine = 1.0f;
      float tmp2 = 0.0f;
      for (int i2 = i1 - 1; i2 >= i0; --i2) {
        const float tmp3 = sine * subd[i2];
        const float tmp4 = cosine * subd[i2];
        if (std::fabs(tmp3) >= std::fabs(tmp0)) {
          cosine = tmp0 / tmp3;
          tmp1 = std::sqrt(cosine * cosine + 1.0f);
          subd[i2 + 1] = tmp3 * tmp1;
          sine = 1.0f / tmp1;
          cosine *= sine;
        } else {
          sine = tmp3 / tmp0;
          tmp1 = std::sqrt(sine * sine + 1.0f);
          subd[i2 + 1] = tmp0 * tmp1;
          cosine = 1.0f / tmp1;
          sine *= cosine;
        }
        tmp0 = diag[i2 + 1] - tmp2;
        tmp1 = (diag[i2] - tmp0) * sine + 2.0f * tmp4 * cosine;
        tmp2 = sine * tmp1;
        diag[i2 + 1] = tmp0 + tmp2;
        tmp0 = cosine * tmp1 - tmp4;
        for (int row = 0; row < 3; ++row) {
          const float tmp = rotation.m_pEntry[row][i2 + 1];
          rotation.m_pEntry[row][i2 + 1] = sine * rotation.m_pEntry[row][i2] + cosine * tmp;
          rotation.m_pEntry[row][i2] = cosine * rotation.m_pEntry[row][i2] - sine * tmp;
        }
      }
      diag[i0] -= tmp2;
      subd[i0] = tmp0;
      subd[i1] = 0.0f;
    }
  }
}

}  // namespace

void NiMatrix3::EigenSolveSymmetric(float values[3], NiMatrix3& vectors) const {
  float subd[3];
  const bool reflection = Tridiagonalize(*this, values, subd, vectors);
  QLAlgorithm(values, subd, vectors);
  // A reflection is turned into a rotation.
  if (reflection) {
    for (int row = 0; row < 3; ++row) vectors.m_pEntry[row][2] = -vectors.m_pEntry[row][2];
  }
}

void NiMatrix3::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&m_pEntry[0][0], 9); }

void NiMatrix3::SaveBinary(NiValueStream& stream) {
  Snap();
  stream.WriteFloats(&m_pEntry[0][0], 9);
}

char* NiMatrix3::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 128;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text == nullptr) return nullptr;
  const float(&m)[3][3] = m_pEntry;
  std::snprintf(text, size, "%s = ((%g,%g,%g),(%g,%g,%g),(%g,%g,%g))", name, static_cast<double>(m[0][0]),
                static_cast<double>(m[0][1]), static_cast<double>(m[0][2]), static_cast<double>(m[1][0]),
                static_cast<double>(m[1][1]), static_cast<double>(m[1][2]), static_cast<double>(m[2][0]),
                static_cast<double>(m[2][1]), static_cast<double>(m[2][2]));
  return text;
}
