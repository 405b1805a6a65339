// Image decoding and conversion throughput, each next to a plain memcpy of
// the same number of bytes in the same run: TGA run-length decoding, DXT1
// and DXT5 expansion, and mipmap chain building. Bytes counted are the
// bytes of the decoded (or level-0) image.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/main/texture/DxtBlockExpander.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/TgaImageFileReader.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/system/NiMemoryStream.h"

namespace {

constexpr std::uint32_t kSide = 1024;
constexpr std::size_t kImageBytes = std::size_t{kSide} * kSide * 4;

// An interface-like picture: flat areas (long runs) with noisy bands.
std::vector<std::uint8_t> Picture() {
  std::vector<std::uint8_t> rgba(kImageBytes);
  std::uint32_t noise = 12345;
  for (std::uint32_t y = 0; y < kSide; ++y) {
    for (std::uint32_t x = 0; x < kSide; ++x) {
      std::uint8_t* p = &rgba[(std::size_t{y} * kSide + x) * 4];
      const bool flat = ((x / 64) + (y / 64)) % 2 == 0;
      noise = noise * 1103515245u + 12345u;
      const auto v = static_cast<std::uint8_t>(flat ? (x / 64) * 16 : noise >> 24);
      p[0] = v;
      p[1] = static_cast<std::uint8_t>(v / 2);
      p[2] = static_cast<std::uint8_t>(255 - v);
      p[3] = 255;
    }
  }
  return rgba;
}

void Memcpy(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  std::vector<std::uint8_t> source(bytes, 1);
  std::vector<std::uint8_t> target(bytes);
  for (auto _ : state) {
    std::memcpy(target.data(), source.data(), bytes);
    benchmark::DoNotOptimize(target.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
}
BENCHMARK(Memcpy)->Arg(static_cast<std::int64_t>(kImageBytes));

void TgaRunLengthDecode(benchmark::State& state) {
  const std::vector<std::uint8_t> rgba = Picture();
  const imagefile::Bytes file = imagefile::TgaFromRgba(rgba.data(), kSide, kSide, true);
  TgaImageFileReader reader;
  NiPixelDataPtr reuse = new NiPixelData(kSide, kSide, NiPixelFormat::RGBA32, 1, 1);
  for (auto _ : state) {
    NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
    NiPixelData* data = reader.ReadImagePixels(stream, reuse);
    if (data != reuse) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(data);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(TgaRunLengthDecode);

void DxtExpand(benchmark::State& state, const NiPixelFormat& format) {
  NiPixelDataPtr source = new NiPixelData(kSide, kSide, format, 1, 1);
  const std::vector<std::uint8_t> rgba = Picture();
  const imagefile::Bytes dxt1 = imagefile::Dxt1FromRgba(rgba.data(), kSide, kSide);
  std::uint8_t* blocks = source->GetPixels();
  if (format == NiPixelFormat::DXT1) {
    std::memcpy(blocks, dxt1.data(), dxt1.size());
  } else {
    // Colour halves from the DXT1 encoding, alpha halves with varied bits.
    for (std::size_t i = 0; i < dxt1.size() / 8; ++i) {
      for (int b = 0; b < 8; ++b) blocks[i * 16 + b] = static_cast<std::uint8_t>(i * 31 + b * 17);
      std::memcpy(blocks + i * 16 + 8, dxt1.data() + i * 8, 8);
    }
  }
  NiPixelDataPtr target = new NiPixelData(kSide, kSide, NiPixelFormat::RGBA32, 1, 1);
  DxtBlockExpander expander;
  for (auto _ : state) {
    expander.ExpandLevel(format.GetFormat(), blocks, kSide, kSide, target->GetPixels());
    benchmark::DoNotOptimize(target->GetPixels());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK_CAPTURE(DxtExpand, Dxt1, NiPixelFormat::DXT1);
BENCHMARK_CAPTURE(DxtExpand, Dxt5, NiPixelFormat::DXT5);

void MipmapBuild(benchmark::State& state) {
  NiPointer<NiDevImageConverter> converter = new NiDevImageConverter;
  NiPixelDataPtr source = new NiPixelData(kSide, kSide, NiPixelFormat::RGBA32, 1, 1);
  const std::vector<std::uint8_t> rgba = Picture();
  std::memcpy(source->GetPixels(), rgba.data(), rgba.size());
  NiPixelDataPtr chain = new NiPixelData(kSide, kSide, NiPixelFormat::RGBA32, 0, 1);
  for (auto _ : state) {
    NiPixelData* built = converter->GenerateMipmapLevels(*source, chain);
    if (built != chain) state.SkipWithError("no chain");
    benchmark::DoNotOptimize(built);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(kImageBytes));
}
BENCHMARK(MipmapBuild);

}  // namespace
