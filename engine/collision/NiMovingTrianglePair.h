#pragma once
// Two triangles moving with constant velocities over [0, T]: whether they
// can touch (separating axes with swept projections: the two face
// normals, then either the nine edge crosses or, for parallel planes, the
// six in-plane axes) and when and where they first touch. The vertices
// and velocities are read through pointers at their time-0 positions.
#include <cstdint>

#include "engine/math/NiPoint3.h"
#include "engine/system/NiMemObject.h"

class NiMovingTrianglePair : public NiMemObject {
 public:
  // The tolerance shared by the pair routines.
  static const float ms_fEpsilon;

  void Init(const NiPoint3* a0, const NiPoint3* a1, const NiPoint3* a2, const NiPoint3* velocityA,
            const NiPoint3* b0, const NiPoint3* b1, const NiPoint3* b2, const NiPoint3* velocityB);
  // True when no axis keeps the triangles apart over [0, time].
  bool Test(float time);
  // The first contact within [0, time]: its time, its point and, when
  // asked, the two unit face normals. False when an axis keeps them apart.
  bool Find(float time, float& contactTime, NiPoint3& point, bool wantNormals, NiPoint3& normalA,
            NiPoint3& normalB);

  // The number of the axis that set the contact time (0 for none).
  std::uint32_t GetContactAxis() const { return m_uiAxis; }

  static void MinMax3(float x, float y, float z, float& minimum, float& maximum);
  // The three values ascending, each with its index before sorting; ties
  // keep the lower index first.
  static void SortWithIndices3(const float values[3], float sorted[3], int indices[3]);

 private:
  enum class Axis { N0, N1, EdgeCross, N1Cross, N0Cross };

  bool TestAxis(float a0, float a1, float b0, float b1, float speed) const;
  bool FindAxis(std::uint32_t number, const float a[3], const float b[3], float speed);
  // Projections of both triangles on one axis (relative to A0), the way
  // `kind` says which values coincide; `index` names the edge(s).
  void Project(Axis kind, const NiPoint3& axis, int indexA, int indexB, float a[3], float b[3],
               float& speed) const;
  bool RunAxes(bool find);
  bool RunAxis(bool find, std::uint32_t number, Axis kind, const NiPoint3& axis, int indexA, int indexB);
  void ComputeContact();
  NiPoint3 PointA(int k) const { return *m_apkA[k] + m_fFirst * *m_pkVelocityA; }
  NiPoint3 PointB(int k) const { return *m_apkB[k] + m_fFirst * *m_pkVelocityB; }
  NiPoint3 EdgeEdgeContact(int au, int av, int bu, int bv) const;
  NiPoint3 EdgeFaceContact(int au, int av) const;
  NiPoint3 FaceEdgeContact(int bu, int bv) const;
  NiPoint3 FaceFaceContact() const;

  const NiPoint3* m_apkA[3] = {nullptr, nullptr, nullptr};
  const NiPoint3* m_apkB[3] = {nullptr, nullptr, nullptr};
  const NiPoint3* m_pkVelocityA = nullptr;
  const NiPoint3* m_pkVelocityB = nullptr;
  NiPoint3 m_kW;
  NiPoint3 m_kD;
  NiPoint3 m_akE[3];
  NiPoint3 m_akF[3];
  float m_fTime = 0.0f;
  NiPoint3 m_kN0;
  NiPoint3 m_kN1;
  float m_fN0N0 = 0.0f;
  float m_fN1N1 = 0.0f;
  NiPoint3 m_kN0xN1;
  float m_fCrossSqr = 0.0f;

  float m_fFirst = 0.0f;
  std::uint32_t m_uiAxis = 0;
  float m_afA[3] = {0.0f, 0.0f, 0.0f};
  int m_aiA[3] = {0, 1, 2};
  float m_afB[3] = {0.0f, 0.0f, 0.0f};
  int m_aiB[3] = {0, 1, 2};
  NiPoint3 m_kPoint;
};
