#include "engine/renderers/dx9/NiDX9SourceCubeMapData.h"

#include <algorithm>

#include "engine/main/texture/NiImageConverter.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"

namespace {
bool IsPowerOfTwo(std::uint32_t value) { return value != 0 && (value & (value - 1)) == 0; }
}  // namespace

NiDX9SourceCubeMapData* NiDX9SourceCubeMapData::Create(NiSourceCubeMap& cubeMap, NiDX9Renderer& renderer) {
  if (renderer.GetDevice() == nullptr ||
      renderer.GetDefaultTextureFormat(NiDX9Renderer::TEXTURE_CUBE) == nullptr)
    return nullptr;
  auto* data = new NiDX9SourceCubeMapData(cubeMap, renderer);
  NiPixelData* pixels = cubeMap.GetSourcePixelData();
  if (pixels == nullptr) {
    data->ShowReplacement(kErrorFileNotFound);
  } else {
    const std::uint32_t edge = pixels->GetWidth(0);
    const NiDX9Caps& caps = renderer.GetDeviceCaps();
    std::uint32_t index = 0;
    const NiPixelFormat* format =
        pixels->GetPixelFormat().IsPalettized()
            ? nullptr
            : FindSourcePixelFormat(pixels->GetPixelFormat(), cubeMap.GetFormatPreferences(), renderer,
                                    &index, NiDX9Renderer::TEXTURE_CUBE);
    if (pixels->GetNumFaces() != 6 || edge != pixels->GetHeight(0) || !IsPowerOfTwo(edge)) {
      data->ShowReplacement(kErrorBadDimensions);
    } else if (format == nullptr || NiDX9PixelFormat::GetD3DFormat(*format) == 0 ||
               !renderer.CheckFormat(0, dx9::RTYPE_CUBETEXTURE, NiDX9PixelFormat::GetD3DFormat(*format))) {
      data->ShowReplacement(kErrorBadFormat);
    } else if (edge > caps.m_uiMaxTextureWidth || edge > caps.m_uiMaxTextureHeight) {
      data->ShowReplacement(kErrorOversized);
    } else {
      NiImageConverter* converter = NiImageConverter::GetImageConverter();
      NiPixelDataPtr converted =
          converter != nullptr ? converter->ConvertPixelData(*pixels, *format, nullptr, false) : nullptr;
      if (converted == nullptr || !data->Upload(*converted, *format, index))
        data->ShowReplacement(kErrorBadFormat);
      data->m_uiPixelRevision = pixels->GetRevisionID();
    }
  }
  if (data->m_pkD3DTexture == nullptr) {
    delete data;
    return nullptr;
  }
  cubeMap.SetRendererData(data);
  return data;
}

void NiDX9SourceCubeMapData::ShowReplacement(std::uint32_t reason) {
  m_bReplacement = true;
  m_uiReplacementReason = reason;
  NiPixelDataPtr image = NiImageConverter::GetErrorTexture(reason);
  const NiPixelFormat* format = m_pkRenderer->GetDefaultTextureFormat(NiDX9Renderer::TEXTURE_CUBE);
  NiImageConverter* converter = NiImageConverter::GetImageConverter();
  if (image == nullptr || format == nullptr || converter == nullptr) return;
  NiPixelDataPtr converted = converter->ConvertPixelData(*image, *format, nullptr, false);
  if (converted != nullptr) Upload(*converted, *format, 0);
}

bool NiDX9SourceCubeMapData::Upload(NiPixelData& pixels, const NiPixelFormat& format, std::uint32_t index) {
  NiDX9Device& device = *m_pkRenderer->GetDevice();
  const std::uint32_t edge = pixels.GetWidth(0);
  const std::uint32_t levels =
      m_pkRenderer->SupportsMipmappedCubeMaps() ? std::max(1u, pixels.GetNumMipmapLevels()) : 1u;
  NiDX9Handle made = nullptr;
  if (dx9::Failed(device.CreateCubeTexture(edge, levels, 0, NiDX9PixelFormat::GetD3DFormat(format),
                                           dx9::POOL_MANAGED, made)))
    return false;
  SetD3DTexture(made);
  SetSize(edge, edge);
  m_usLevels = static_cast<std::uint16_t>(levels);
  m_kPixelFormat = format;
  m_uiFormatIndex = index;
  for (std::uint32_t face = 0; face < 6; ++face) {
    // An image of fewer faces repeats its first one.
    const std::uint32_t sourceFace = face < pixels.GetNumFaces() ? face : 0;
    for (std::uint32_t level = 0; level < levels; ++level) {
      std::uint32_t rowBytes = 0;
      std::uint32_t rows = 0;
      NiDX9SourceTextureData::GetLevelLayout(format, pixels.GetPixelStride(), pixels.GetWidth(level),
                                             pixels.GetHeight(level), rowBytes, rows);
      if (std::uint64_t{rowBytes} * rows > pixels.GetSizeInBytes(level)) return false;
      NiDX9LockedRect locked;
      if (dx9::Failed(device.LockRect(made, face, level, locked, 0))) return false;
      NiDX9SourceTextureData::CopyRows(static_cast<std::uint8_t*>(locked.m_pvBits), locked.m_iPitch,
                                       pixels.GetPixels(level, sourceFace), rowBytes, rows);
      device.UnlockRect(made, face, level);
    }
  }
  return true;
}
