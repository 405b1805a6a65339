#pragma once
// The display settings of a kind or riding kind from its 3D model: scale,
// UI offset and adjustment offset.

struct cltKindUIOffset {
  float scale = 1.0f;
  float ui[3] = {0.0f, 0.0f, 0.0f};
  float adjust[3] = {0.0f, 0.0f, 0.0f};
};
