#include "engine/renderers/dx9/NiDX9TextureBufferData.h"

NiDX9TextureBufferData* NiDX9TextureBufferData::Create(NiDX9Device& device, NiDX9Handle texture,
                                                       Ni2DBuffer*& buffer) {
  return CreateCubeFace(device, texture, 0, buffer);
}

NiDX9TextureBufferData* NiDX9TextureBufferData::CreateCubeFace(NiDX9Device& device, NiDX9Handle texture,
                                                               std::uint32_t face, Ni2DBuffer*& buffer) {
  if (texture == nullptr) return nullptr;
  auto* data = new NiDX9TextureBufferData(&device);
  device.AddRef(texture);
  data->m_pkTexture = texture;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device.GetSurfaceLevel(texture, face, 0, data->m_pkSurface)) || !data->ReadSurface(&desc)) {
    delete data;
    return nullptr;
  }
  data->AttachTo(buffer, desc, false);
  return data;
}

NiDX9TextureBufferData::~NiDX9TextureBufferData() { ReleaseReferences(); }

void NiDX9TextureBufferData::ReleaseReferences() {
  NiDX92DBufferData::ReleaseReferences();
  if (m_pkTexture != nullptr && m_pkDevice != nullptr) m_pkDevice->Release(m_pkTexture);
  m_pkTexture = nullptr;
}
