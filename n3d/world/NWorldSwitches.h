#pragma once
// The world layer's debug-drawing switches, set once at engine start-up
// from the installation's settings: bounding volumes of doodads and of
// characters (two kinds), decals as wireframe, and the radius of the
// characters' bounding volume.
struct NWorldSwitches {
  static constexpr float kDefaultCharacterRadius = 20.0f;

  static inline bool drawDoodadABV = false;
  static inline bool drawCharacterABV1 = false;
  static inline bool drawCharacterABV2 = false;
  static inline bool wireframeDecal = false;
  static inline float characterABVRadius = kDefaultCharacterRadius;
};
