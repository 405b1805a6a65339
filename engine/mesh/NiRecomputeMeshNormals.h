#pragma once
// Rebuilds the normals of one sub-mesh from its positions and triangles:
// each triangle's unit normal is added to the normals of its corners (and,
// with the normal-sharing streams "NORMALSHAREINDEX" 0 and
// "NORMALSHAREGROUP" 0, to the normals that share a corner's normal), and
// every normal of the sub-mesh's region is then made unit length.
// Positions and normals are three 32-bit or 16-bit floats each.
//
// The work is done on a copy of the normals, which replaces them only when
// everything succeeded: a refused lock, a missing stream, an empty index
// region, an unsupported primitive or index format, or an element number
// outside its stream answers false and leaves the normals as they were.
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiMesh;

struct NiRecomputeNormalsRequest {
  NiMesh* m_pkMesh = nullptr;
  NiFixedString m_kPositionSemantic;
  std::uint32_t m_uiPositionIndex = 0;
  NiFixedString m_kNormalSemantic;
  std::uint32_t m_uiNormalIndex = 0;
  std::uint16_t m_usSubmesh = 0;
  // Locks with tool read (and tool write) as well.
  bool m_bToolAccess = false;
};

bool NiRecomputeMeshNormals(const NiRecomputeNormalsRequest& request);
