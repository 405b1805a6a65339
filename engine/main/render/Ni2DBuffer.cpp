#include "engine/main/render/Ni2DBuffer.h"

#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(Ni2DBuffer, NiObject);

Ni2DBuffer::~Ni2DBuffer() = default;

Ni2DBuffer* Ni2DBuffer::Create(std::uint32_t width, std::uint32_t height) {
  auto* buffer = new Ni2DBuffer;
  if (buffer == nullptr) return nullptr;
  buffer->m_uiWidth = width;
  buffer->m_uiHeight = height;
  return buffer;
}

Ni2DBuffer* Ni2DBuffer::CreateWithData(std::uint32_t width, std::uint32_t height, RendererData* data) {
  if (data == nullptr || !data->HasSurface()) return nullptr;
  Ni2DBuffer* buffer = Create(width, height);
  if (buffer == nullptr) return nullptr;
  buffer->m_spRendererData = data;
  if (NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get()) {
    renderer->RegisterBuffer(*buffer);
  }
  return buffer;
}

bool Ni2DBuffer::FastCopy(Ni2DBuffer& destination, const void* sourceRect, std::uint32_t x, std::uint32_t y) {
  NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get();
  if (renderer == nullptr || m_spRendererData == nullptr || destination.m_spRendererData == nullptr)
    return false;
  return renderer->FastCopy(*this, destination, sourceRect, x, y);
}

bool Ni2DBuffer::Copy(Ni2DBuffer& destination, const void* sourceRect, const void* destinationRect,
                      std::uint32_t filter) {
  NiTextureRendererInterface* renderer = NiTextureRendererInterface::Get();
  if (renderer == nullptr || m_spRendererData == nullptr || destination.m_spRendererData == nullptr)
    return false;
  return renderer->Copy(*this, destination, sourceRect, destinationRect, filter);
}

void Ni2DBuffer::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("Ni2DBuffer"));
}
