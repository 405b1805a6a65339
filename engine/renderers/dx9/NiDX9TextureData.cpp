#include "engine/renderers/dx9/NiDX9TextureData.h"

#include <initializer_list>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/NiImageConverter.h"
#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"
#include "engine/renderers/dx9/NiDX9PersistentSrcTextureRendererData.h"
#include "engine/renderers/dx9/NiDX9PixelFormat.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"

namespace {

// Walks candidate indices of a table; `accept` decides whether a
// non-empty entry is taken.
class Chooser {
 public:
  Chooser(const NiDX9Renderer& renderer, std::uint32_t table, const NiPixelFormat* source)
      : m_kRenderer(renderer), m_uiTable(table), m_pkSource(source) {}
  bool Try(std::initializer_list<std::uint32_t> indices) {
    for (std::uint32_t index : indices) {
      const NiPixelFormat* format = m_kRenderer.GetTextureFormat(index, m_uiTable);
      if (format == nullptr) continue;
      if (m_pkSource != nullptr) {
        NiImageConverter* converter = NiImageConverter::GetImageConverter();
        if (converter == nullptr || !converter->CanConvertPixelData(*m_pkSource, *format)) continue;
      }
      m_pkResult = format;
      m_uiIndex = index;
      return true;
    }
    return false;
  }
  // The entry whether or not it is empty.
  bool Take(std::uint32_t index) {
    m_pkResult = m_kRenderer.GetTextureFormat(index, m_uiTable);
    m_uiIndex = index;
    return true;
  }
  const NiPixelFormat* Result(std::uint32_t* index) const {
    if (index != nullptr) *index = m_pkResult != nullptr ? m_uiIndex : NiDX9Renderer::kNoTextureFormat;
    return m_pkResult;
  }

 private:
  const NiDX9Renderer& m_kRenderer;
  std::uint32_t m_uiTable;
  const NiPixelFormat* m_pkSource;
  const NiPixelFormat* m_pkResult = nullptr;
  std::uint32_t m_uiIndex = 0;
};

NiObject* CreatePersistent(const char**, std::uint32_t) { return new NiDX9PersistentSrcTextureRendererData; }

}  // namespace

NiDX9TextureData::NiDX9TextureData(NiTexture* texture, NiDX9Renderer* renderer, std::uint16_t type)
    : NiTexture::RendererData(0, 0), m_pkTexture(texture), m_pkRenderer(renderer), m_usTextureType(type) {
  if (renderer != nullptr && renderer->GetDefaultTextureFormat(NiDX9Renderer::TEXTURE_PLAIN) != nullptr)
    m_kPixelFormat = *renderer->GetDefaultTextureFormat(NiDX9Renderer::TEXTURE_PLAIN);
}

NiDX9TextureData::~NiDX9TextureData() { SetD3DTexture(nullptr); }

void NiDX9TextureData::SetD3DTexture(NiDX9Handle texture) {
  if (m_pkD3DTexture != nullptr && m_pkRenderer != nullptr) {
    if (NiDX9RenderState* cache = m_pkRenderer->GetRenderState()) cache->RemoveTexture(m_pkD3DTexture);
    if (m_pkRenderer->GetDevice() != nullptr) m_pkRenderer->GetDevice()->Release(m_pkD3DTexture);
  }
  m_pkD3DTexture = texture;
}

bool NiDX9TextureData::InitializeFromD3DTexture(NiDX9Handle texture) {
  NiDX9Device* device = m_pkRenderer != nullptr ? m_pkRenderer->GetDevice() : nullptr;
  if (device == nullptr || texture == nullptr) return false;
  m_usLevels = static_cast<std::uint16_t>(device->GetLevelCount(texture));
  const std::uint32_t type = device->GetResourceType(texture);
  if (type != dx9::RTYPE_TEXTURE && type != dx9::RTYPE_CUBETEXTURE) return true;
  NiDX9SurfaceDesc desc;
  if (dx9::Failed(device->GetLevelDesc(texture, 0, desc))) return false;
  SetSize(desc.m_uiWidth, desc.m_uiHeight);
  if (desc.m_uiFormat == dx9::FMT_A8P8 || desc.m_uiFormat == dx9::FMT_P8) return false;
  m_kPixelFormat = NiDX9PixelFormat::FromD3DFormat(desc.m_uiFormat);
  m_uiFormatIndex = 0;
  return true;
}

const NiPixelFormat* NiDX9TextureData::FindClosestPixelFormat(const NiTexture::FormatPrefs& prefs,
                                                              const NiDX9Renderer& renderer,
                                                              std::uint32_t table, std::uint32_t* index) {
  std::uint32_t layout = prefs.m_ePixelLayout == 6 ? 2 : prefs.m_ePixelLayout;
  const std::uint32_t alpha = prefs.m_eAlphaFmt == 3 ? 0 : prefs.m_eAlphaFmt;
  Chooser c(renderer, table, nullptr);
  const auto highColour = [&c](std::uint32_t a) {
    if (a == 0) {
      if (!c.Try({1, 0, 2, 5, 3})) c.Take(4);
    } else if (a == 1) {
      if (!c.Try({3, 4})) c.Take(5);
    } else if (!c.Try({4})) {
      c.Take(5);
    }
  };
  const auto trueColour = [&c](std::uint32_t a) {
    if (a == 0) {
      if (!c.Try({2, 5, 1, 0, 3})) c.Take(4);
    } else if (a == 1) {
      if (!c.Try({5, 3})) c.Take(4);
    } else if (!c.Try({5})) {
      c.Take(4);
    }
  };
  switch (layout) {
    case 0:
    case 3:
    case 5:
      if ((layout == 0 || layout == 5) && c.Try({alpha == 0 ? 6u : 7u})) break;
      if (c.Try({alpha == 2 ? 9u : 8u})) break;
      highColour(alpha);
      break;
    case 1:
      highColour(alpha);
      break;
    case 4:
      if (c.Try({13}) || c.Try(alpha != 0 ? std::initializer_list<std::uint32_t>{12, 11}
                                          : std::initializer_list<std::uint32_t>{11, 12}))
        break;
      trueColour(alpha);
      break;
    case 2:
      trueColour(alpha);
      break;
    case 7:
      if (alpha != 0) {
        if (!c.Try({15, 3, 4})) c.Take(5);
      } else if (!c.Try({14, 1, 0, 2, 5, 3})) {
        c.Take(4);
      }
      break;
    case 8:
      if (!c.Try({16, 19, 17, 20, 18})) c.Take(21);
      break;
    case 10:
      if (!c.Try({17, 20, 18})) c.Take(21);
      break;
    case 12:
    case 13:
      if (!c.Try({18})) c.Take(21);
      break;
    case 9:
      if (!c.Try({19, 20, 21, 16, 17})) c.Take(18);
      break;
    case 11:
      if (!c.Try({20, 21, 17})) c.Take(18);
      break;
    case 14:
      if (!c.Try({21})) c.Take(18);
      break;
    default:
      break;
  }
  return c.Result(index);
}

const NiPixelFormat* NiDX9TextureData::FindSourcePixelFormat(const NiPixelFormat& source,
                                                             const NiTexture::FormatPrefs& prefs,
                                                             const NiDX9Renderer& renderer,
                                                             std::uint32_t* index, std::uint32_t table) {
  if (index != nullptr) *index = NiDX9Renderer::kNoTextureFormat;
  if (source.GetTiling() != 0 || !source.GetLittleEndian()) return nullptr;
  const std::uint32_t layout = prefs.m_ePixelLayout == 6 ? 2 : prefs.m_ePixelLayout;
  const std::uint32_t alpha = prefs.m_eAlphaFmt == 3 ? 0 : prefs.m_eAlphaFmt;
  const std::uint32_t kind = source.GetFormat();
  Chooser c(renderer, table, &source);
  if (layout == 4) {
    if (kind == 9 || kind == 1 ? c.Try({13, 12, 11}) : c.Try({11, 13, 12})) return c.Result(index);
    return nullptr;
  }
  if (kind <= 14) {
    switch (kind) {
      case 0:
      case 2:
        if (layout == 3 && c.Try({8, 9, 10})) return c.Result(index);
        if (layout == 1 ? c.Try({1, 0, 2, 5}) : c.Try({2, 5, 1, 0})) return c.Result(index);
        if (c.Try({3, 4})) return c.Result(index);
        return nullptr;
      case 4:
      case 5:
      case 6:
        if (layout != 1 && layout != 2 && c.Try({8 + (kind - 4)})) return c.Result(index);
        break;
      case 7:
      case 10:
        return nullptr;
      case 8:
        return c.Try({11, 13, 12}) ? c.Result(index) : nullptr;
      case 9:
        return c.Try({12, 13, 11}) ? c.Result(index) : nullptr;
      case 11:
        if (c.Try({alpha == 2 ? 15u : 14u})) return c.Result(index);
        break;
      default:
        break;
    }
  }
  const NiPixelFormat::ComponentDesc& first = source.GetComponent(0);
  if (first.m_eKind != NiPixelFormat::COMP_EMPTY && (first.m_eRepresentation == NiPixelFormat::REP_HALF ||
                                                     first.m_eRepresentation == NiPixelFormat::REP_FLOAT)) {
    std::uint32_t n = 0;
    while (n < 4 && source.GetComponent(n).m_eKind != NiPixelFormat::COMP_EMPTY) ++n;
    bool found = false;
    if (first.m_ucBits == 16) {
      found = (n < 2 && c.Try({16, 19})) || (n < 3 && c.Try({17, 20})) || c.Try({18, 21});
    } else if (first.m_ucBits == 32) {
      found = (n < 2 && c.Try({19})) || (n < 3 && c.Try({20})) || c.Try({21}) || (n < 2 && c.Try({16})) ||
              (n < 3 && c.Try({17})) || c.Try({18});
    }
    if (found) return c.Result(index);
  }
  if (layout == 3 && (alpha == 1 ? c.Try({8, 9, 10}) : c.Try({9, 10, 8}))) return c.Result(index);
  if (layout != 1) {
    if (c.Try({5}) || (alpha == 1 ? c.Try({3, 4}) : c.Try({4, 3}))) return c.Result(index);
  } else if (alpha == 1 ? c.Try({3, 4, 5}) : c.Try({4, 5, 3})) {
    return c.Result(index);
  }
  return nullptr;
}

void NiDX9TextureData::PurgeAllRendererData(NiDX9Renderer* renderer) {
  NiTexture::FindInList(
      [](NiTexture* texture, void* context) {
        auto* data = dynamic_cast<NiDX9TextureData*>(texture->GetRendererData());
        if (data != nullptr && data->GetRenderer() == context) texture->SetRendererData(nullptr);
        return false;
      },
      renderer);
}

void NiDX9TextureData::RegisterPersistentLoader() {
  NiObjectStream::UnregisterLoader("NiPersistentSrcTextureRendererData");
  NiObjectStream::RegisterLoader("NiPersistentSrcTextureRendererData", &CreatePersistent);
}

void NiDX9TextureData::RestorePersistentLoader() { NiPersistentSrcTextureRendererData::RestoreLoader(); }
