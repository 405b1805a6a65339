#pragma once
// The scene-graph engine's texture cache as the icon sheets use it: a file
// texture by 8-bit name (shared when already there), and the texture of an
// index that this returned.
class IEngineTextureCache {
 public:
  virtual ~IEngineTextureCache() = default;
  // -1 when no texture can be made.
  virtual int FindEngineTexture(const char* fileName) = 0;
  virtual void* GetEngineTexture(int index) = 0;
};
