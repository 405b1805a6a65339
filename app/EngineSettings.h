#pragma once
// The engine switches of the installation's "Setting.ini": whether the
// task system runs on its own threads ([KM] "FloodgateMT", default 1) and
// the world layer's debug drawing ([APP] "DrawDoodadABV",
// "DrawCharacterABV1", "DrawCharacterABV2", "WireframeDecal", each default
// 0, and "CharABVRadius": 0 gives the radius 20, any other value the value
// times 0.01).
#include <cstdint>
#include <string>

struct EngineSettings {
  static constexpr char kFileName[] = "Setting.ini";

  bool floodgateMultithreaded = true;
  bool drawDoodadABV = false;
  bool drawCharacterABV1 = false;
  bool drawCharacterABV2 = false;
  bool wireframeDecal = false;
  float characterABVRadius = 20.0f;

  // Reads the file "<folder>\Setting.ini" (at most 260 characters; a longer
  // path reads as no file), key by key in the order above.
  static EngineSettings Read(const std::string& folder);
};
