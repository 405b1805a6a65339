#pragma once
// A mesh's model bound from the positions of all its sub-meshes
// ("POSITION" 0, three 32-bit or 16-bit floats): the box-centred sphere of
// each sub-mesh's region, merged in sub-mesh order. Another position
// format, or positions that cannot be locked, leave the bound unchanged.
#include <cstdint>

#include "engine/math/NiSphereBound.h"

class NiMesh;

// The sphere of n points of three floats (or, with `half`, three
// half-precision values) `stride` bytes apart: centre of their box,
// radius to the farthest point; n = 0 gives the zero sphere.
NiSphereBound NiComputeSphereFromStridedPoints(std::uint32_t count, const void* points, std::uint32_t stride,
                                               bool half = false);
// Locks the positions with read (tool read too when `toolAccess`).
void NiComputeMeshModelBound(NiMesh* mesh, bool toolAccess);
