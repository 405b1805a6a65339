// The active shader of a render object whose material instance is up to
// date, set against one virtual call: the lookup should cost at most twice
// the call.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/main/render/NiRenderObject.h"
#include "engine/main/shader/NiMaterial.h"
#include "engine/main/shader/NiShader.h"

namespace {

class BenchShader : public NiShader {
 public:
  bool IsInitialized() override { return true; }
  bool Initialize() override { return true; }
};

// Builds its one shader once and then always finds it current.
class BenchMaterial : public NiMaterial {
 public:
  BenchMaterial() : NiMaterial(NiFixedString("BenchMaterial")), m_spShader(new BenchShader) {}
  bool IsShaderCurrent(const NiShader* shader) const override { return shader == m_spShader; }
  NiShader* GetCurrentShader(NiRenderObject*, const NiSkinInstance*, const NiPropertySet*,
                             std::uint32_t) override {
    return m_spShader;
  }
  void UnloadShaders() override {}

 private:
  NiShaderPtr m_spShader;
};

class BenchDrawable : public NiRenderObject {};

// One virtual call that returns a member, the yardstick.
class Holder {
 public:
  virtual ~Holder() = default;
  virtual NiShader* Get() const { return m_pkShader; }
  NiShader* m_pkShader = nullptr;
};
class DerivedHolder : public Holder {
 public:
  NiShader* Get() const override { return m_pkShader; }
};

void BM_VirtualCall(benchmark::State& state) {
  DerivedHolder derived;
  Holder* holder = &derived;
  for (auto _ : state) {
    benchmark::DoNotOptimize(holder);
    benchmark::DoNotOptimize(holder->Get());
  }
}
BENCHMARK(BM_VirtualCall);

void BM_GetActiveShader(benchmark::State& state) {
  NiPointer<BenchMaterial> material = new BenchMaterial;
  NiPointer<BenchDrawable> drawable = new BenchDrawable;
  drawable->ApplyMaterial(material);
  // The first request builds the shader; afterwards the instance is up to
  // date and follows the object's flag, which asks for no check.
  drawable->SetDefaultMaterialNeedsUpdateFlag(false);
  if (drawable->GetActiveShader() == nullptr) {
    state.SkipWithError("no shader");
    return;
  }
  NiRenderObject* object = drawable;
  for (auto _ : state) {
    benchmark::DoNotOptimize(object);
    benchmark::DoNotOptimize(object->GetActiveShader());
  }
}
BENCHMARK(BM_GetActiveShader);

}  // namespace
