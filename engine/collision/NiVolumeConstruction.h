#pragma once
// The functions behind the collision library's four construction hooks:
// volumes made from a bounding sphere, from points and from a mesh.
#include <cstdint>

#include "engine/math/NiPoint3.h"

class NiBoundingVolume;
class NiMesh;
class NiSphereBound;

// The one shared sphere volume of the library, set to the bound's centre
// and `radius`; owned by the library, overwritten by the next call.
NiBoundingVolume* TransientSphereFromBound(float radius, const NiSphereBound& bound);
// A new sphere volume with the bound's centre and `radius`.
NiBoundingVolume* NewSphereFromBound(float radius, const NiSphereBound& bound);
// A new box volume fitted to the points; null for no points.
NiBoundingVolume* NewBoxFromPoints(std::uint16_t count, const NiPoint3* points);
// A new box volume fitted to the mesh's positions (the default box when the
// mesh has none); null without a mesh.
NiBoundingVolume* NewBoxFromMesh(NiMesh* mesh);
