#pragma once
// The functions that tie culling and drawing together: cull a scene into a
// visible array for a camera, hand an array to the renderer's sorter (or
// draw it object by object when the renderer has none), and both in one.
#include <cstdint>

class NiAVObject;
class NiCamera;
class NiCullingProcess;
class NiVisibleArray;

// Gives the renderer the camera's data, optionally empties the array, culls
// the scene into it and returns the number of objects appended; 0 without
// a renderer, camera, scene, culling process or array.
std::uint32_t NiCullToVisibleArray(const NiCamera* camera, NiAVObject* scene, NiCullingProcess* culler,
                                   NiVisibleArray* visible, bool resetArray = true);
// Hands the array to the renderer's sorter, or draws each object at once
// without one; returns the array's count (0 without a renderer or array).
std::uint32_t NiSubmitVisibleArray(NiVisibleArray* visible);
// Starts the sorter for the camera, submits the array and finishes the
// sorter (which draws what it sorted); returns the array's count.
std::uint32_t NiDrawVisibleArray(const NiCamera* camera, NiVisibleArray* visible);
// Culls the scene into the array (the culling process's own when none is
// given) and draws it; returns the number of objects drawn.
std::uint32_t NiCullAndDrawScene(const NiCamera* camera, NiAVObject* scene, NiCullingProcess* culler,
                                 NiVisibleArray* visible = nullptr);
