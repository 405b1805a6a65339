#pragma once
// A 3 by 3 float matrix, stored row by row; element (row, column). A
// rotation maps a column vector v to M·v, so its columns are the rotated
// axes. Streamed as nine 32-bit floats, row by row, cleaned of tiny values
// first.
#include "engine/math/NiPoint3.h"

class NiValueStream;

class NiMatrix3 {
 public:
  float m_pEntry[3][3];

  // The identity.
  constexpr NiMatrix3() : m_pEntry{{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}} {}
  // From three rows.
  constexpr NiMatrix3(const NiPoint3& row0, const NiPoint3& row1, const NiPoint3& row2)
      : m_pEntry{{row0.x, row0.y, row0.z}, {row1.x, row1.y, row1.z}, {row2.x, row2.y, row2.z}} {}

  float GetEntry(int row, int column) const { return m_pEntry[row][column]; }
  void SetEntry(int row, int column, float value) { m_pEntry[row][column] = value; }
  NiPoint3 GetRow(int row) const { return {m_pEntry[row][0], m_pEntry[row][1], m_pEntry[row][2]}; }
  NiPoint3 GetCol(int column) const {
    return {m_pEntry[0][column], m_pEntry[1][column], m_pEntry[2][column]};
  }
  void SetCol(int column, const NiPoint3& value) {
    m_pEntry[0][column] = value.x;
    m_pEntry[1][column] = value.y;
    m_pEntry[2][column] = value.z;
  }

  void MakeIdentity() { *this = NiMatrix3(); }
  void MakeZero();
  void MakeDiagonal(float a, float b, float c);
  static NiMatrix3 FromColumns(const NiPoint3& c0, const NiPoint3& c1, const NiPoint3& c2);

  // Rotations by an angle in radians (rows as in the engine's convention).
  void MakeXRotation(float angle);
  void MakeYRotation(float angle);
  void MakeZRotation(float angle);
  // Rotation by an angle about a unit axis.
  void MakeRotation(float angle, const NiPoint3& axis);
  // X rotation by a times (Y rotation by b times Z rotation by c).
  void FromEulerAnglesXYZ(float a, float b, float c);

  bool operator==(const NiMatrix3& other) const;
  bool operator!=(const NiMatrix3& other) const { return !(*this == other); }
  NiMatrix3 operator+(const NiMatrix3& other) const;
  NiMatrix3 operator-(const NiMatrix3& other) const;
  NiMatrix3 operator*(const NiMatrix3& other) const;
  NiMatrix3 operator*(float scale) const;
  NiPoint3 operator*(const NiPoint3& v) const;

  NiMatrix3 Transpose() const;
  // Transpose of this times another matrix.
  NiMatrix3 TransposeTimes(const NiMatrix3& other) const;
  // Transpose times a vector: the vector's products with the columns.
  NiPoint3 TransposeTimes(const NiPoint3& v) const;
  // Adjugate over determinant; false when |determinant| <= 1e-6.
  bool Inverse(NiMatrix3& inverse) const;
  // The inverse, or the zero matrix when there is none.
  NiMatrix3 Inverse() const;
  // Every element with magnitude at most 1e-8 that is not 0 becomes 0.
  void Snap();
  // Eigenvalues and eigenvectors (the columns of `vectors`, a rotation) of
  // a symmetric matrix.
  void EigenSolveSymmetric(float values[3], NiMatrix3& vectors) const;

  void LoadBinary(NiValueStream& stream);
  // Snaps the matrix first: the saved values and the matrix itself lose
  // their tiny elements.
  void SaveBinary(NiValueStream& stream);
  // "label = ((..),(..),(..))" as a new raw block (NiRawFree).
  char* GetViewerString(const char* label) const;

  static const NiMatrix3 IDENTITY;
  static const NiMatrix3 ZERO;
};
