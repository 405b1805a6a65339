#include "engine/main/render/NiDepthStencilBuffer.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiDepthStencilBuffer, Ni2DBuffer);

NiDepthStencilBuffer* NiDepthStencilBuffer::Create(std::uint32_t width, std::uint32_t height,
                                                   const NiPixelFormat& format, std::uint32_t flags) {
  if (format.GetFormat() != NiPixelFormat::FORMAT_DEPTH_STENCIL) return nullptr;
  auto* buffer = new NiDepthStencilBuffer;
  if (buffer == nullptr) return nullptr;
  buffer->m_uiWidth = width;
  buffer->m_uiHeight = height;
  if (!buffer->CreateRendererData(format, flags)) {
    delete buffer;
    return nullptr;
  }
  return buffer;
}

NiDepthStencilBuffer* NiDepthStencilBuffer::CreateCompatible(const Ni2DBuffer* buffer, NiRenderer* renderer) {
  if (renderer == nullptr) return nullptr;
  return renderer->CreateCompatibleDepthStencilBuffer(buffer);
}

NiDepthStencilBuffer* NiDepthStencilBuffer::CreateWithData(std::uint32_t width, std::uint32_t height,
                                                           RendererData* data) {
  auto* buffer = new NiDepthStencilBuffer;
  if (buffer == nullptr) return nullptr;
  buffer->m_uiWidth = width;
  buffer->m_uiHeight = height;
  buffer->m_spRendererData = data;
  return buffer;
}

bool NiDepthStencilBuffer::CreateRendererData(const NiPixelFormat& format, std::uint32_t flags) {
  if (m_spRendererData != nullptr) return true;
  NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get();
  if (renderer == nullptr) return true;
  return renderer->CreateDepthStencilRendererData(*this, format, flags);
}

void NiDepthStencilBuffer::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  Ni2DBuffer::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiDepthStencilBuffer"));
}
