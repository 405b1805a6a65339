#pragma once
// An oriented box: a centre, three unit axes (right-handed) and one
// half-extent per axis. Fitted to points or to a mesh's positions, and
// streamed as the centre, the three axes and the three half-extents.
#include <cstdint>

#include "engine/math/NiPoint3.h"

class NiMesh;
class NiValueStream;

class NiOrientedBox {
 public:
  NiPoint3 m_kCenter;
  NiPoint3 m_akAxis[3] = {NiPoint3::UNIT_X, NiPoint3::UNIT_Y, NiPoint3::UNIT_Z};
  float m_afExtent[3] = {1.0f, 1.0f, 1.0f};

  bool operator==(const NiOrientedBox& o) const;
  bool operator!=(const NiOrientedBox& o) const { return !(*this == o); }

  // Fits the box to `count` points (at least one).
  void FitPoints(std::uint16_t count, const NiPoint3* points);
  // Fits the box to the mesh's positions (three floats each, every
  // sub-mesh region); no change without such a position stream.
  void FitMesh(NiMesh* mesh);
  // When one of the three ranges is zero the box becomes axis-aligned
  // around the ranges (a half-extent that is not above 0 becomes 0.1) and
  // the answer is true; otherwise false and no change.
  bool SetAxisAlignedIfFlat(float minX, float maxX, float minY, float maxY, float minZ, float maxZ);

  void SaveBinary(NiValueStream& stream) const;
  void LoadBinary(NiValueStream& stream);

 private:
  // The axes from the eigenvectors of N · c · c^T (right-handed).
  void AxesFromMean(const NiPoint3& mean, float count);
  // Centre and half-extents from the ranges of the projections.
  void FromProjections(const NiPoint3& mean, const float minimum[3], const float maximum[3]);
};
