// Shader acquisition by a fragment material: the first acquisition of 200
// distinct descriptors (planning, graphs, program text and a recorded
// compile per program) next to the cached acquisition of the same 200; and
// program text generation alone for a graph of eight chained fragments.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/main/init/NiInit.h"
#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/material/NiMaterialSDM.h"
#include "engine/material/tests/MaterialTestSupport.h"

namespace {

constexpr std::uint32_t kDescriptors = 200;

NiPointer<materialtest::TestMaterial> MakeMaterial() {
  NiPointer<materialtest::TestMaterial> material = new materialtest::TestMaterial(new NiFragmentLibrary(2));
  material->SetProgramCache(new NiRecordingProgramCache(1, "vs_2_0"), 0);
  material->SetProgramCache(new NiRecordingProgramCache(1, "ps_2_0"), 1);
  return material;
}

void AcquireAll(materialtest::TestMaterial& material) {
  for (std::uint32_t i = 0; i < kDescriptors; ++i) {
    benchmark::DoNotOptimize(material.AcquireShader(materialtest::Descriptor("Bench", i, i * 7u, 3, i * 2u)));
  }
}

void FirstAcquisition(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    NiPointer<materialtest::TestMaterial> material = MakeMaterial();
    state.ResumeTiming();
    AcquireAll(*material);
    state.PauseTiming();
    material = nullptr;
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kDescriptors);
}
BENCHMARK(FirstAcquisition)->Unit(benchmark::kMicrosecond);

void CachedAcquisition(benchmark::State& state) {
  NiPointer<materialtest::TestMaterial> material = MakeMaterial();
  AcquireAll(*material);
  for (auto _ : state) AcquireAll(*material);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kDescriptors);
}
BENCHMARK(CachedAcquisition)->Unit(benchmark::kMicrosecond);

void TextGeneration(benchmark::State& state) {
  NiMaterialGraph::TargetArray targets{1};
  targets.Add(NiFixedString("vs_2_0"));
  NiPointer<materialtest::TestMaterial> material = MakeMaterial();
  NiFragmentMaterial::TreeContext context;
  context.m_spGraph = new NiMaterialGraph(NiFixedString("DX9"), NiFixedString("hlsl"), &targets);
  material->AddDefaultNodes(context, NiMaterialDescriptor(), 0);
  NiMaterialResource* previous = context.m_spInput->AddOutputResource(
      NiFixedString("float4"), NiFixedString("Position"), NiFixedString(""), NiFixedString("Position"));
  NiMaterialResource* wvp = material->AddDefinedUniform(context.m_spUniforms, 11, 4, 1, 0);
  NiFragmentCodeBlockPtr block = new NiFragmentCodeBlock;
  block->SetLanguage(NiFixedString("hlsl"));
  block->SetPlatforms(NiFixedString("DX9"));
  block->SetTargets(NiFixedString("vs_2_0"));
  block->SetText("    Result = mul(Value, Transform);");
  for (int i = 0; i < 8; ++i) {
    NiPointer<NiMaterialFragmentNode> fragment = new NiMaterialFragmentNode;
    fragment->SetName(NiFixedString("TransformPosition"));
    fragment->AddCodeBlock(block);
    fragment->AddInputResource(NiFixedString("float4"), NiFixedString(""), NiFixedString(""),
                               NiFixedString("Value"));
    fragment->AddInputResource(NiFixedString("float4x4"), NiFixedString(""), NiFixedString(""),
                               NiFixedString("Transform"));
    NiMaterialResource* result = fragment->AddOutputResource(NiFixedString("float4"), NiFixedString(""),
                                                             NiFixedString(""), NiFixedString("Result"));
    context.m_spGraph->AddNode(fragment);
    context.m_spGraph->Connect(previous, NiFixedString("Value"), fragment);
    context.m_spGraph->Connect(wvp, NiFixedString("Transform"), fragment);
    previous = result;
  }
  NiMaterialResource* out = context.m_spOutput->AddInputResource(
      NiFixedString("float4"), NiFixedString("Position"), NiFixedString(""), NiFixedString("Position"));
  context.m_spGraph->Connect(previous, out);
  NiMaterialGraph::ResourceArray uniforms{1};
  std::int64_t bytes = 0;
  for (auto _ : state) {
    NiCowString text;
    if (!context.m_spGraph->Generate(text, "bench", 0, uniforms)) state.SkipWithError("refused");
    bytes += text.Length();
    benchmark::DoNotOptimize(text.GetText());
  }
  state.SetBytesProcessed(bytes);
}
BENCHMARK(TextGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (!NiInit()) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  NiShutdown();
  return 0;
}
