#pragma once
// Scene files on disk for the stream benchmarks: a file is written once
// into the temporary folder, and the plain read that every load is set
// against reads it whole through the engine's file stream.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/system/NiFileStream.h"

namespace benchfiles {

// Writes `bytes` to `name` in the temporary folder; its path, or empty.
inline std::string WriteTemporary(const char* name, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  const std::filesystem::path path = std::filesystem::temp_directory_path(error) / name;
  if (error) return {};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return out ? path.string() : std::string();
}

// Reads the whole file into `buffer` (sized to the file); the bytes read.
inline std::uint32_t ReadWhole(const std::string& path, std::vector<std::uint8_t>& buffer) {
  NiFileStream file(path.c_str(), NiFileStream::READ_ONLY);
  if (!file.IsGood()) return 0;
  buffer.resize(file.GetFileSize());
  return file.Read(buffer.data(), static_cast<std::uint32_t>(buffer.size()));
}

// Times whole reads of the file at `path` (the yardstick of a load) and
// reports the bytes read.
inline void TimeWholeReads(benchmark::State& state, const std::string& path) {
  std::vector<std::uint8_t> buffer;
  std::uint32_t bytes = 0;
  for (auto _ : state) {
    bytes = ReadWhole(path, buffer);
    if (bytes == 0) {
      state.SkipWithError("read failed");
      break;
    }
    benchmark::DoNotOptimize(buffer.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes);
}

}  // namespace benchfiles
