// Persistent texture records of the Direct3D 9 renderer under arbitrary
// bytes: each file is read with the renderer's loader on a recording
// device, and every record that loads is uploaded as a texture, its levels
// and faces walked, described and compared, as drawing would.
#include <cstddef>
#include <cstdint>

#include "engine/main/init/NiInit.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderers/dx9/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"
#include "engine/system/NiDebugStringList.h"

namespace {

NiDX9Renderer* Start() {
  if (!NiInit()) return nullptr;
  NiImageConverter::SetImageConverter(new NiDevImageConverter);
  NiDX9Renderer::SetDirect3D(new NiDX9RecordingDirect3D);
  static int window = 0;
  NiDX9Renderer* renderer = NiDX9Renderer::Create(64, 64, 0x28, &window, &window, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  if (renderer != nullptr) renderer->IncRefCount();
  return renderer;
}

void Exercise(NiDX9Renderer& renderer, NiDX9PersistentSrcTextureRendererData& data) {
  volatile std::uint32_t sum = 0;
  for (std::uint32_t face = 0; face < data.GetNumFaces(); ++face) {
    for (std::uint32_t level = 0; level < data.GetNumMipmapLevels(); ++level) {
      const std::uint8_t* pixels = data.GetPixels(level, face);
      const std::uint32_t end = data.GetOffset(level + 1);
      if (pixels != nullptr && end > data.GetOffset(level))
        sum = sum + pixels[end - data.GetOffset(level) - 1];
    }
  }
  NiDebugStringList lines;
  data.AddDebugStrings(&lines);
  data.IsEqualTo(&data);
  NiPointer<NiPixelData> none;
  NiSourceTexturePtr texture =
      NiSourceTexture::CreateFromPixelData(new NiPixelData(1, 1, NiPixelFormat::BGRA32));
  if (texture == nullptr) return;
  texture->SetSourcePixelData(none);
  texture->SetPersistentSourceRendererData(&data);
  NiDX9SourceTextureData::SetSkipLevels(static_cast<std::uint16_t>(data.GetWidth(0) & 3));
  NiDX9SourceTextureData::Create(*texture, renderer);
  texture->SetRendererData(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static NiDX9Renderer* renderer = Start();
  if (renderer == nullptr || size > 0x7FFFFFFF) return 0;
  NiObjectStream stream;
  if (!stream.LoadFromMemory(bytes, static_cast<std::uint32_t>(size))) return 0;
  for (std::uint32_t i = 0; i < stream.GetObjectCount(); ++i) {
    if (auto* data = NiDynamicCast<NiDX9PersistentSrcTextureRendererData>(stream.GetObjectAt(i))) {
      Exercise(*renderer, *data);
    }
  }
  return 0;
}
