#include "engine/renderers/dx9/NiDX9DynamicTextureData.h"

#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"

NiDX9DynamicTextureData* NiDX9DynamicTextureData::Create(NiDynamicTexture& texture, NiDX9Renderer& renderer) {
  NiDX9Device* device = renderer.GetDevice();
  if (device == nullptr) return nullptr;
  std::uint32_t index = 0;
  const NiPixelFormat* format =
      FindClosestPixelFormat(texture.GetFormatPreferences(), renderer, NiDX9Renderer::TEXTURE_PLAIN, &index);
  if (format == nullptr) return nullptr;
  const std::uint32_t width = texture.GetRequestedWidth();
  const std::uint32_t height = texture.GetRequestedHeight();
  const std::uint32_t d3dFormat = NiDX9PixelFormat::GetD3DFormat(*format);
  NiDX9Handle made = nullptr;
  NiDX9Handle staging = nullptr;
  if (renderer.SupportsDynamicTextures()) {
    if (dx9::Failed(
            device->CreateTexture(width, height, 1, dx9::USAGE_DYNAMIC, d3dFormat, dx9::POOL_DEFAULT, made)))
      return nullptr;
  } else {
    if (dx9::Failed(device->CreateTexture(width, height, 1, 0, d3dFormat, dx9::POOL_DEFAULT, made)))
      return nullptr;
    if (dx9::Failed(device->CreateTexture(width, height, 1, 0, d3dFormat, dx9::POOL_SYSTEMMEM, staging))) {
      device->Release(made);
      return nullptr;
    }
  }
  auto* data = new NiDX9DynamicTextureData(texture, renderer);
  data->SetD3DTexture(made);
  data->m_pkStaging = staging;
  data->SetSize(width, height);
  data->m_usLevels = 1;
  data->m_kPixelFormat = *format;
  data->m_uiFormatIndex = index;
  texture.SetRendererData(data);
  return data;
}

NiDX9DynamicTextureData::~NiDX9DynamicTextureData() {
  if (m_pkStaging != nullptr && m_pkRenderer != nullptr && m_pkRenderer->GetDevice() != nullptr)
    m_pkRenderer->GetDevice()->Release(m_pkStaging);
}

void* NiDX9DynamicTextureData::Lock(std::uint32_t& pitch) {
  pitch = 0;
  NiDX9Device* device = m_pkRenderer != nullptr ? m_pkRenderer->GetDevice() : nullptr;
  if (device == nullptr || m_bLocked) return nullptr;
  NiDX9LockedRect locked;
  const bool staged = m_pkStaging != nullptr;
  if (dx9::Failed(device->LockRect(staged ? m_pkStaging : m_pkD3DTexture, 0, 0, locked,
                                   staged ? 0u : dx9::LOCK_DISCARD)))
    return nullptr;
  m_bLocked = true;
  pitch = static_cast<std::uint32_t>(locked.m_iPitch);
  return locked.m_pvBits;
}

bool NiDX9DynamicTextureData::UnLock() {
  NiDX9Device* device = m_pkRenderer != nullptr ? m_pkRenderer->GetDevice() : nullptr;
  if (device == nullptr || !m_bLocked) return false;
  m_bLocked = false;
  if (m_pkStaging == nullptr) return !dx9::Failed(device->UnlockRect(m_pkD3DTexture, 0, 0));
  device->UnlockRect(m_pkStaging, 0, 0);
  return !dx9::Failed(device->UpdateTexture(m_pkStaging, m_pkD3DTexture));
}
