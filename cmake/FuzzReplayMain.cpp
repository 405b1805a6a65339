// Driver for fuzz targets in builds without libFuzzer: runs every file named
// on the command line (or found in a named folder), then -runs=N inputs made
// by mutating those files (or random bytes when there are none) with a fixed
// seed, so a test run is repeatable and still exercises odd input.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::uint64_t g_state = 0x9E3779B97F4A7C15ull;
std::uint64_t Next() {
  g_state ^= g_state << 13;
  g_state ^= g_state >> 7;
  g_state ^= g_state << 17;
  return g_state;
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void RunOne(const std::vector<std::uint8_t>& input) {
  // A separate copy so reads past the end are caught by the sanitizer.
  std::vector<std::uint8_t> copy(input);
  LLVMFuzzerTestOneInput(copy.empty() ? nullptr : copy.data(), copy.size());
}

std::vector<std::uint8_t> Mutate(const std::vector<std::uint8_t>& seed) {
  std::vector<std::uint8_t> out(seed);
  const int edits = 1 + static_cast<int>(Next() % 8);
  for (int i = 0; i < edits; ++i) {
    switch (Next() % 6) {
      case 0:  // flip a byte
        if (!out.empty()) out[Next() % out.size()] ^= static_cast<std::uint8_t>(1u << (Next() % 8));
        break;
      case 1:  // set a byte to an edge value
        if (!out.empty()) {
          static const std::uint8_t edge[] = {0, 1, 0x7F, 0x80, 0xFF, '\t', '\r', '\n', '<', '#'};
          out[Next() % out.size()] = edge[Next() % sizeof(edge)];
        }
        break;
      case 2:  // insert random bytes
      {
        std::size_t at = out.empty() ? 0 : Next() % (out.size() + 1);
        std::size_t n = 1 + Next() % 16;
        for (std::size_t k = 0; k < n; ++k)
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::uint8_t>(Next()));
      } break;
      case 3:  // erase a run
        if (!out.empty()) {
          std::size_t at = Next() % out.size();
          std::size_t n = 1 + Next() % 32;
          if (n > out.size() - at) n = out.size() - at;
          out.erase(out.begin() + static_cast<std::ptrdiff_t>(at),
                    out.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        break;
      case 4:  // truncate
        if (!out.empty()) out.resize(Next() % out.size());
        break;
      default:  // duplicate a run
        if (!out.empty() && out.size() < (1u << 20)) {
          std::size_t at = Next() % out.size();
          std::size_t n = 1 + Next() % 64;
          if (n > out.size() - at) n = out.size() - at;
          std::vector<std::uint8_t> run(out.begin() + static_cast<std::ptrdiff_t>(at),
                                        out.begin() + static_cast<std::ptrdiff_t>(at + n));
          out.insert(out.begin() + static_cast<std::ptrdiff_t>(Next() % (out.size() + 1)), run.begin(),
                     run.end());
        }
        break;
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long runs = 0;
  std::vector<std::vector<std::uint8_t>> corpus;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "-runs=", 6) == 0) {
      runs = std::strtol(argv[i] + 6, nullptr, 10);
      continue;
    }
    if (argv[i][0] == '-') continue;  // other libFuzzer flags mean nothing here
    std::filesystem::path p(argv[i]);
    std::error_code ec;
    if (std::filesystem::is_directory(p, ec)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::directory_iterator(p))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) corpus.push_back(ReadFile(f));
    } else if (std::filesystem::is_regular_file(p, ec)) {
      corpus.push_back(ReadFile(p));
    } else {
      std::fprintf(stderr, "fuzz replay: no such input %s\n", argv[i]);
      return 2;
    }
  }
  for (const auto& input : corpus) RunOne(input);
  for (long r = 0; r < runs; ++r) {
    if (corpus.empty()) {
      std::vector<std::uint8_t> random(Next() % 512);
      for (auto& b : random) b = static_cast<std::uint8_t>(Next());
      RunOne(random);
    } else {
      RunOne(Mutate(corpus[Next() % corpus.size()]));
    }
  }
  std::printf("fuzz replay: %zu corpus inputs, %ld generated inputs, no failure\n", corpus.size(), runs);
  return 0;
}
