#include "engine/renderers/dx9/NiDX9RenderedCubeMapData.h"

#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9TextureBufferData.h"
#include "platform/DebugOutput.h"

NiDX9RenderedCubeMapData* NiDX9RenderedCubeMapData::Create(NiRenderedCubeMap& cubeMap,
                                                           NiDX9Renderer& renderer) {
  NiDX9Device* device = renderer.GetDevice();
  const std::uint32_t edge = cubeMap.GetWidth();
  if (device == nullptr || edge == 0) return nullptr;
  std::uint32_t index = 0;
  const NiPixelFormat* format = FindClosestPixelFormat(cubeMap.GetFormatPreferences(), renderer,
                                                       NiDX9Renderer::TEXTURE_RENDERED_CUBE, &index);
  if (format == nullptr) return nullptr;
  NiDX9Handle made = nullptr;
  const std::int32_t result = device->CreateCubeTexture(
      edge, 1, dx9::USAGE_RENDERTARGET, NiDX9PixelFormat::GetD3DFormat(*format), dx9::POOL_DEFAULT, made);
  if (!CheckMade("NiDX9RenderedCubeMapData::CreateSurf>", result, made)) return nullptr;
  auto* data = new NiDX9RenderedCubeMapData(cubeMap, renderer);
  data->Adopt(made, edge, edge, *format, index);
  cubeMap.SetRendererData(data);
  for (std::uint32_t face = 0; face < NiRenderedCubeMap::FACE_NUM; ++face) {
    Ni2DBuffer* buffer = cubeMap.GetFaceBuffer(face);
    if (buffer == nullptr || NiDX9TextureBufferData::CreateCubeFace(*device, made, face, buffer) == nullptr) {
      platform::DebugOutput(
          "NiDX9RenderedCubeMapData::Create> NiDX9TextureBufferData::CreateCubeFace - UNKNOWN!");
      // Faces made so far keep a reference to the cube texture: drop them.
      for (std::uint32_t done = 0; done < face; ++done) cubeMap.GetFaceBuffer(done)->SetRendererData(nullptr);
      cubeMap.SetRendererData(nullptr);
      return nullptr;
    }
  }
  return data;
}
