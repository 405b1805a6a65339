// Interning and releasing shared strings on one and on four threads: texts
// that are already in the table (a lookup and a use), texts that are new
// each time (stored, then removed by the last release), and plain handle
// copies.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/system/NiFixedString.h"

namespace {

constexpr int kTextCount = 1024;

std::vector<std::string> MakeTexts(const char* prefix, int thread) {
  std::vector<std::string> texts;
  texts.reserve(kTextCount);
  for (int i = 0; i < kTextCount; ++i) {
    char text[64];
    std::snprintf(text, sizeof(text), "%s%d_Scene Node Name %d", prefix, thread, i);
    texts.emplace_back(text);
  }
  return texts;
}

void BM_InternExisting(benchmark::State& state) {
  // Every thread interns the same, held texts.
  static std::vector<NiFixedString> held;
  const std::vector<std::string> texts = MakeTexts("Shared", 0);
  if (state.thread_index() == 0) {
    held.clear();
    for (const std::string& text : texts) held.emplace_back(text.c_str());
  }
  std::size_t i = static_cast<std::size_t>(state.thread_index()) * 97;
  for (auto _ : state) {
    const char* handle = NiFixedString::Intern(texts[i % kTextCount].c_str());
    benchmark::DoNotOptimize(handle);
    NiFixedString::Release(handle);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) held.clear();
}

void BM_InternNew(benchmark::State& state) {
  // Each thread's texts are held by nobody: every intern stores a block and
  // every release removes it.
  const std::vector<std::string> texts = MakeTexts("Own", state.thread_index());
  std::size_t i = 0;
  for (auto _ : state) {
    const char* handle = NiFixedString::Intern(texts[i % kTextCount].c_str());
    benchmark::DoNotOptimize(handle);
    NiFixedString::Release(handle);
    ++i;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_CopyHandle(benchmark::State& state) {
  static NiFixedString shared;
  if (state.thread_index() == 0) shared = "NiNode";
  for (auto _ : state) {
    NiFixedString copy(shared);
    benchmark::DoNotOptimize(copy.GetText());
  }
  state.SetItemsProcessed(state.iterations());
  if (state.thread_index() == 0) shared = nullptr;
}

}  // namespace

BENCHMARK(BM_InternExisting)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_InternNew)->Threads(1)->Threads(4)->UseRealTime();
BENCHMARK(BM_CopyHandle)->Threads(1)->Threads(4)->UseRealTime();
