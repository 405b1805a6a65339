#pragma once
// Draws a bounding volume: a small scene subtree of triangle meshes under
// a node with a wireframe property, a vertex-colour property and a material
// whose emissive colour is the given colour. The node carries collision
// data that keeps collision queries and picks out of the subtree.
#include "engine/main/scene/NiNode.h"
#include "engine/math/NiPoint3.h"

class NiBoundingVolume;

// A new node drawing the volume (sphere and capsule radii enlarged by
// 1.05 · scale; a half-space drawn as a square the size of the reference
// object's world bound, or not at all without one); null for no volume or
// a volume of another kind. The caller owns the node.
NiNode* NiCreateBoundingVolumeNode(const NiBoundingVolume* volume, const NiPoint3& color, float scale = 1.0f,
                                   const NiAVObject* reference = nullptr);
