// Two hot paths of the Direct3D 9 renderer on a recording device.
//
// Property states: the properties of 10,000 meshes (sixteen different
// kinds, in a shuffled order) applied through the render-state cache, next
// to a baseline that stores the same render-state values in a plain array.
// Counters: property sets per second, device calls issued and values
// filtered out by the cache per pass. Goal: half the baseline's rate or
// better.
//
// Texture upload: a 1024x1024 RGBA image converted to the device format
// and copied into a new texture, next to a memcpy of the same bytes.
// Goal: a quarter of memcpy's bytes per second or better.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/main/property/NiAlphaProperty.h"
#include "engine/main/property/NiDitherProperty.h"
#include "engine/main/property/NiFogProperty.h"
#include "engine/main/property/NiShadeProperty.h"
#include "engine/main/property/NiSpecularProperty.h"
#include "engine/main/property/NiStencilProperty.h"
#include "engine/main/property/NiWireframeProperty.h"
#include "engine/main/property/NiZBufferProperty.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/renderers/dx9/NiDX9RecordingDevice.h"
#include "engine/renderers/dx9/NiDX9RecordingDirect3D.h"
#include "engine/renderers/dx9/NiDX9RenderState.h"
#include "engine/renderers/dx9/NiDX9Renderer.h"
#include "engine/renderers/dx9/NiDX9SourceTextureData.h"

namespace {

constexpr std::uint32_t kMeshes = 10000;

// Sixteen property sets: blending, alpha test, z test and write, stencil
// and fog switched in their combinations.
std::vector<NiPropertySetPtr> MakeKinds() {
  std::vector<NiPropertySetPtr> kinds;
  for (std::uint32_t bits = 0; bits < 16; ++bits) {
    NiPropertySetPtr set = new NiPropertySet;
    auto* alpha = new NiAlphaProperty;
    alpha->SetAlphaBlending((bits & 1) != 0);
    alpha->SetAlphaTesting((bits & 2) != 0);
    alpha->SetTestRef(static_cast<std::uint8_t>(bits * 8));
    set->SetProperty(alpha);
    auto* z = new NiZBufferProperty;
    z->SetZBufferTest((bits & 4) == 0);
    z->SetZBufferWrite((bits & 4) == 0);
    set->SetProperty(z);
    auto* stencil = new NiStencilProperty;
    stencil->SetDrawMode(static_cast<NiStencilProperty::DrawMode>(bits & 3));
    set->SetProperty(stencil);
    auto* fog = new NiFogProperty;
    fog->SetFog((bits & 8) != 0);
    fog->SetDepth(0.5f);
    set->SetProperty(fog);
    set->SetProperty(new NiShadeProperty);
    set->SetProperty(new NiWireframeProperty);
    set->SetProperty(new NiDitherProperty);
    set->SetProperty(new NiSpecularProperty);
    kinds.push_back(set);
  }
  return kinds;
}

std::vector<const NiPropertySet*> MakeMeshes(const std::vector<NiPropertySetPtr>& kinds) {
  std::vector<const NiPropertySet*> meshes;
  std::mt19937 random(7);
  // Meshes come in runs of one kind, as a sorted scene draws them.
  while (meshes.size() < kMeshes) {
    const NiPropertySet* kind = kinds[random() % kinds.size()];
    const std::uint32_t run = 1 + random() % 8;
    for (std::uint32_t i = 0; i < run && meshes.size() < kMeshes; ++i) meshes.push_back(kind);
  }
  return meshes;
}

template <typename T>
std::uint16_t Flags(const NiPropertySet& set, std::int32_t type) {
  const auto* property = static_cast<const T*>(set.GetAt(type));
  return property != nullptr ? property->GetFlags() : 0;
}

// The baseline: the same render-state values stored into a plain array,
// without comparing or calling anything. Returns the values stored.
std::uint32_t StoreProperties(const NiPropertySet& set, std::uint32_t* states) {
  std::uint32_t stored = 0;
  const auto store = [&](std::uint32_t state, std::uint32_t value) {
    states[state] = value;
    ++stored;
  };
  store(dx9::RS_FILLMODE, (Flags<NiWireframeProperty>(set, NiProperty::WIREFRAME) & 1) ? 2u : 3u);
  store(dx9::RS_SHADEMODE, (Flags<NiShadeProperty>(set, NiProperty::SHADE) & 1) ? 2u : 1u);
  const std::uint16_t alpha = Flags<NiAlphaProperty>(set, NiProperty::ALPHA);
  store(dx9::RS_ALPHABLENDENABLE, alpha & 1);
  if (alpha & 1) {
    store(dx9::RS_SRCBLEND, NiDX9RenderState::GetBlendFunction((alpha >> 1) & 0xF));
    store(dx9::RS_DESTBLEND, NiDX9RenderState::GetBlendFunction((alpha >> 5) & 0xF));
  }
  store(dx9::RS_ALPHATESTENABLE, (alpha >> 9) & 1);
  if (alpha & 0x200) {
    store(dx9::RS_ALPHAFUNC, NiDX9RenderState::GetAlphaTestFunction((alpha >> 10) & 7));
    store(dx9::RS_ALPHAREF, static_cast<const NiAlphaProperty*>(set.GetAt(NiProperty::ALPHA))->GetTestRef());
  }
  const std::uint16_t z = Flags<NiZBufferProperty>(set, NiProperty::ZBUFFER);
  store(dx9::RS_ZENABLE, (z & 3) != 0);
  if (z & 3) store(dx9::RS_ZFUNC, (z & 1) ? NiDX9RenderState::GetZBufferFunction((z >> 2) & 0xF) : 8u);
  store(dx9::RS_ZWRITEENABLE, (z >> 1) & 1);
  store(dx9::RS_DITHERENABLE, Flags<NiDitherProperty>(set, NiProperty::DITHER) & 1);
  store(dx9::RS_SPECULARENABLE, Flags<NiSpecularProperty>(set, NiProperty::SPECULAR) & 1);
  const std::uint16_t stencil = Flags<NiStencilProperty>(set, NiProperty::STENCIL);
  store(dx9::RS_STENCILENABLE, stencil & 1);
  store(dx9::RS_CULLMODE, NiDX9RenderState::GetCullMode((stencil >> 10) & 3, false));
  const auto* fog = static_cast<const NiFogProperty*>(set.GetAt(NiProperty::FOG));
  const bool fogOn = fog != nullptr && (fog->GetFlags() & 1) != 0;
  store(dx9::RS_FOGENABLE, fogOn);
  if (fogOn) {
    const float b = 100.0f * fog->GetDepth();
    std::uint32_t bits;
    const float start = 101.0f - b;
    std::memcpy(&bits, &start, sizeof(bits));
    store(dx9::RS_FOGSTART, bits);
    store(dx9::RS_FOGEND, 0x42CA0000u);
    store(dx9::RS_FOGDENSITY, 0x3C23D70Au);
    store(dx9::RS_FOGTABLEMODE, 3);
    store(dx9::RS_FOGVERTEXMODE, 0);
    store(dx9::RS_RANGEFOGENABLE, 0);
    store(dx9::RS_FOGCOLOR, 0xFF000000u);
  }
  return stored;
}

void BM_PropertyStatesThroughTheCache(benchmark::State& state) {
  const std::vector<NiPropertySetPtr> kinds = MakeKinds();
  const std::vector<const NiPropertySet*> meshes = MakeMeshes(kinds);
  const NiDX9Caps caps = NiDX9RecordingDirect3D::CommonCaps(dx9::DEVTYPE_HAL);
  NiDX9RecordingDevice device(NiDX9PresentParams{}, caps);
  NiDX9RenderStatePtr cache = NiDX9RenderState::Create(&device, caps, true);
  cache->ResetToDefaults();
  cache->SetCameraNearAndFar(1.0f, 101.0f);
  std::uint32_t states[256] = {};
  std::uint64_t requested = 0;
  for (const NiPropertySet* mesh : meshes) requested += StoreProperties(*mesh, states);
  device.ResetCallCounts();
  std::uint64_t passes = 0;
  for (auto _ : state) {
    for (const NiPropertySet* mesh : meshes) cache->ApplyProperties(*mesh);
    ++passes;
  }
  const double issued = static_cast<double>(device.GetTotalCallCount()) / static_cast<double>(passes);
  state.SetItemsProcessed(static_cast<std::int64_t>(passes * meshes.size()));
  state.counters["device_calls_per_pass"] = issued;
  state.counters["values_per_pass"] = static_cast<double>(requested);
  state.counters["filtered_per_pass"] = static_cast<double>(requested) - issued;
}
BENCHMARK(BM_PropertyStatesThroughTheCache)->Unit(benchmark::kMillisecond);

void BM_PropertyStatesIntoAnArray(benchmark::State& state) {
  const std::vector<NiPropertySetPtr> kinds = MakeKinds();
  const std::vector<const NiPropertySet*> meshes = MakeMeshes(kinds);
  std::uint32_t states[256] = {};
  std::uint64_t passes = 0;
  for (auto _ : state) {
    for (const NiPropertySet* mesh : meshes) StoreProperties(*mesh, states);
    benchmark::DoNotOptimize(states);
    benchmark::ClobberMemory();
    ++passes;
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(passes * meshes.size()));
}
BENCHMARK(BM_PropertyStatesIntoAnArray)->Unit(benchmark::kMillisecond);

constexpr std::uint32_t kEdge = 1024;

void BM_TextureConvertAndUpload(benchmark::State& state) {
  NiImageConverter::SetImageConverter(new NiDevImageConverter);
  NiDX9Renderer::SetDirect3D(new NiDX9RecordingDirect3D);
  static int window = 0;
  NiDX9RendererPtr renderer =
      NiDX9Renderer::Create(64, 64, 0x28, &window, &window, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  if (renderer == nullptr) {
    state.SkipWithError("no renderer");
    return;
  }
  NiPixelDataPtr pixels = new NiPixelData(kEdge, kEdge, NiPixelFormat::RGBA32);
  for (std::uint32_t i = 0; i < pixels->GetSizeInBytes(0); ++i)
    pixels->GetPixels()[i] = static_cast<std::uint8_t>(i);
  NiTexture::FormatPrefs prefs;
  prefs.m_eMipMapped = NiTexture::FormatPrefs::NO;
  NiSourceTexturePtr texture = NiSourceTexture::CreateFromPixelData(pixels, prefs);
  for (auto _ : state) {
    NiDX9SourceTextureData* data = NiDX9SourceTextureData::Create(*texture, *renderer);
    if (data == nullptr || data->IsReplacement()) {
      state.SkipWithError("texture not made");
      break;
    }
    texture->SetRendererData(nullptr);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kEdge * kEdge * 4);
  texture = nullptr;
  renderer = nullptr;
  NiDX9Renderer::LibraryShutdown();
}
BENCHMARK(BM_TextureConvertAndUpload)->Unit(benchmark::kMillisecond);

void BM_TextureMemcpy(benchmark::State& state) {
  std::vector<std::uint8_t> source(std::size_t{kEdge} * kEdge * 4, 7);
  std::vector<std::uint8_t> target(source.size());
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), source.size());
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * source.size()));
}
BENCHMARK(BM_TextureMemcpy)->Unit(benchmark::kMillisecond);

}  // namespace
