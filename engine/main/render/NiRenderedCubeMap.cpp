#include "engine/main/render/NiRenderedCubeMap.h"

#include "engine/main/render/NiRenderer.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiRenderedCubeMap, NiRenderedTexture);

NiRenderedCubeMap* NiRenderedCubeMap::Create(std::uint32_t edge, NiRenderer* renderer,
                                             const FormatPrefs& prefs) {
  if (renderer == nullptr || edge == 0 || (edge & (edge - 1)) != 0) return nullptr;
  auto* cube = new NiRenderedCubeMap;
  cube->m_kFormatPrefs = prefs;
  cube->m_uiEdge = edge;
  for (Ni2DBufferPtr& face : cube->m_aspFaces) {
    face = Ni2DBuffer::Create(edge, edge);
    if (face == nullptr) {
      delete cube;
      return nullptr;
    }
  }
  cube->m_spBuffer = cube->m_aspFaces[FACE_POS_X];
  if (!renderer->CreateRenderedCubeMapRendererData(*cube)) {
    delete cube;
    return nullptr;
  }
  return cube;
}

NiRenderedCubeMap::~NiRenderedCubeMap() {
  // The renderer data goes first: it may still refer to the face buffers.
  SetRendererData(nullptr);
  for (Ni2DBufferPtr& face : m_aspFaces) face = nullptr;
}

bool NiRenderedCubeMap::SetCurrentCubeFace(std::uint32_t face) {
  if (face >= FACE_NUM) return false;
  m_eCurrentFace = face;
  m_spBuffer = m_aspFaces[face];
  return true;
}

void NiRenderedCubeMap::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiRenderedTexture::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiRenderedCubeMap"));
  strings->Add(NiDebugUInt("m_uiEdge", m_uiEdge));
  strings->Add(NiDebugUInt("m_eCurrentFace", m_eCurrentFace));
}
