#pragma once
// The texture operations of the current renderer, as the engine core calls
// them: creating the device data of source textures and cube maps and of
// depth buffers, copying between 2D buffers, attaching buffer data and
// hearing about palettes. The renderer installs its implementation when it
// is created and removes it when it goes; with none installed the engine
// core behaves as without a renderer.
#include <cstdint>

class Ni2DBuffer;
class NiDepthStencilBuffer;
class NiPalette;
class NiPixelFormat;
class NiSourceCubeMap;
class NiSourceTexture;

class NiTextureRendererInterface {
 public:
  virtual ~NiTextureRendererInterface() = default;

  // Makes the device texture of a source texture; false when it cannot.
  virtual bool CreateSourceTextureRendererData(NiSourceTexture& texture) = 0;
  virtual bool CreateSourceCubeMapRendererData(NiSourceCubeMap& cubeMap) = 0;
  virtual bool CreateDepthStencilRendererData(NiDepthStencilBuffer& buffer, const NiPixelFormat& format,
                                              std::uint32_t flags) = 0;
  // The two copy operations between 2D buffers that both hold data.
  virtual bool FastCopy(Ni2DBuffer& source, Ni2DBuffer& destination, const void* sourceRect, std::uint32_t x,
                        std::uint32_t y) = 0;
  virtual bool Copy(Ni2DBuffer& source, Ni2DBuffer& destination, const void* sourceRect,
                    const void* destinationRect, std::uint32_t filter) = 0;
  // A buffer made around existing device data registers itself with it.
  virtual void RegisterBuffer(Ni2DBuffer& buffer) = 0;
  // A palette was created with entries or loaded.
  virtual void PaletteChanged(NiPalette& palette) = 0;

  static NiTextureRendererInterface* Get() { return ms_pkCurrent; }
  static void Set(NiTextureRendererInterface* renderer) { ms_pkCurrent = renderer; }

 private:
  static NiTextureRendererInterface* ms_pkCurrent;
};
