// The patch engine's costs next to baselines of the same work done plainly:
//   - merging 100 lists of 20,000 lines next to scanning their bytes for TABs
//     and line ends;
//   - inflating a downloaded file next to zlib's uncompress into memory;
//   - downloading a file from a loopback HTTP server next to a plain socket
//     GET of the same file;
//   - the peak memory of a run over 20,000 files (lists, queues, install).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <zlib.h>

#include <atomic>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "launcher/patch/NHttpDownloader.h"
#include "launcher/patch/NPatchCore.h"
#include "launcher/patch/NPatchFileList.h"
#include "launcher/patch/NUncompress.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Socket.h"
#include "platform/Text.h"
#include "platform/Thread.h"

namespace {

constexpr int kLists = 100;
constexpr int kLinesPerList = 20000;

std::string Folder() {
  static const std::string folder = [] {
    const std::string f =
        platform::TempDirectory() + "/vm_patch_bench_" + std::to_string(platform::CurrentProcessId());
    platform::MakeDirectories(f);
    return f;
  }();
  return folder;
}

// 100 lists; every list names 20,000 of 40,000 targets, in a case of its
// own every other version, so that the merge both adds and replaces.
const std::vector<std::string>& Lists() {
  static const std::vector<std::string> lists = [] {
    std::vector<std::string> out;
    for (int v = 1; v <= kLists; ++v) {
      std::string text;
      text.reserve(kLinesPerList * 60);
      for (int i = 0; i < kLinesPerList; ++i) {
        const int target = (i * 2 + v) % 40000;
        text += "v" + std::to_string(v) + "\\file" + std::to_string(target) + ".npz\t";
        text += (v % 2 ? "Data\\Item\\File" : "data\\item\\file") + std::to_string(target) + ".dat\t";
        text += std::to_string(1000 + target) + "\t30312345\t3624612345\t0\r\n";
      }
      out.push_back(std::move(text));
    }
    return out;
  }();
  return lists;
}

std::size_t ListBytes() {
  std::size_t n = 0;
  for (const std::string& list : Lists()) n += list.size();
  return n;
}

void BM_MergeLists(benchmark::State& state) {
  const auto& lists = Lists();
  for (auto _ : state) {
    NPatchFileList merged;
    merged.SetFolders(u"C:\\Game\\PatchTemp", u"C:\\Game");
    for (int v = 0; v < kLists; ++v) {
      merged.LoadList(static_cast<std::uint32_t>(v + 1),
                      reinterpret_cast<const std::uint8_t*>(lists[v].data()), lists[v].size());
    }
    benchmark::DoNotOptimize(merged.EntryCount());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ListBytes()));
}
BENCHMARK(BM_MergeLists)->Unit(benchmark::kMillisecond);

void BM_ScanListsBaseline(benchmark::State& state) {
  const auto& lists = Lists();
  for (auto _ : state) {
    std::size_t separators = 0;
    for (const std::string& list : lists) {
      for (char c : list) separators += (c == '\t') | (c == '\r') | (c == '\n');
    }
    benchmark::DoNotOptimize(separators);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * ListBytes()));
}
BENCHMARK(BM_ScanListsBaseline)->Unit(benchmark::kMillisecond);

// 32 MiB of mixed content, compressed.
struct Packed {
  std::string plain;
  std::string packed;
  std::string path;
};

const Packed& PackedFile() {
  static const Packed file = [] {
    Packed p;
    p.plain.resize(32u << 20);
    std::uint32_t x = 12345;
    for (std::size_t i = 0; i < p.plain.size(); ++i) {
      x = x * 1103515245u + 12345u;
      p.plain[i] = static_cast<char>((i % 97 < 60) ? 'a' + (i % 13) : (x >> 24));
    }
    uLongf size = compressBound(static_cast<uLong>(p.plain.size()));
    p.packed.resize(size);
    compress2(reinterpret_cast<Bytef*>(p.packed.data()), &size,
              reinterpret_cast<const Bytef*>(p.plain.data()), static_cast<uLong>(p.plain.size()), 6);
    p.packed.resize(size);
    p.path = Folder() + "/packed.npz";
    platform::WriteWholeFile(p.path, p.packed.data(), p.packed.size());
    return p;
  }();
  return file;
}

void BM_Uncompress(benchmark::State& state) {
  const Packed& file = PackedFile();
  const std::u16string source = platform::Utf8ToUtf16(file.path);
  const std::u16string target = platform::Utf8ToUtf16(Folder() + "/out/plain.bin");
  for (auto _ : state) {
    int code = 0;
    if (!NUncompress(source, target, nullptr, &code)) state.SkipWithError("inflation failed");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.plain.size()));
}
BENCHMARK(BM_Uncompress)->Unit(benchmark::kMillisecond);

// zlib's uncompress into memory of the bytes already in memory.
void BM_UncompressBaseline(benchmark::State& state) {
  const Packed& file = PackedFile();
  std::string out(file.plain.size(), '\0');
  for (auto _ : state) {
    uLongf size = static_cast<uLongf>(out.size());
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &size,
                   reinterpret_cast<const Bytef*>(file.packed.data()),
                   static_cast<uLong>(file.packed.size())) != Z_OK) {
      state.SkipWithError("uncompress failed");
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.plain.size()));
}
BENCHMARK(BM_UncompressBaseline)->Unit(benchmark::kMillisecond);

// Debian's lighttpd on loopback serving the bench folder (the tests' script).
class Server {
 public:
  Server() {
    platform::SocketStartup();
    platform::TcpSocket probe;
    if (!probe.Listen("127.0.0.1", 0)) return;
    port_ = probe.LocalPort();
    probe.Close();
    root_ = Folder() + "/root";
    control_ = Folder() + "/control";
    platform::MakeDirectories(root_);
    platform::WriteWholeFile(control_, "run", 3);
    const std::string script = std::string(VM_SOURCE_DIR) + "/launcher/patch/tests/data/serve-lighttpd.sh";
    process_ = platform::Process::Start(script, platform::JoinCommandLine(std::vector<std::string>{
                                                    script, root_, std::to_string(port_), control_}));
    for (int i = 0; i < 100; ++i) {
      platform::TcpSocket c;
      if (c.Connect("127.0.0.1", port_, 500)) return;
      platform::SleepMs(50);
    }
  }
  ~Server() {
    platform::RemoveFile(control_);
    if (process_) process_->Wait(10000);
  }
  std::uint16_t port_ = 0;
  std::string root_;
  std::string control_;
  std::unique_ptr<platform::Process> process_;
};

std::unique_ptr<Server> g_server;

Server& TheServer() {
  if (!g_server) g_server = std::make_unique<Server>();
  return *g_server;
}

constexpr std::size_t kServedBytes = 64u << 20;

void Serve() {
  static const bool served = [] {
    std::string body(kServedBytes, 'p');
    return platform::WriteWholeFile(TheServer().root_ + "/file.bin", body.data(), body.size());
  }();
  (void)served;
}

void BM_Download(benchmark::State& state) {
  Serve();
  NHttpDownloader downloader;
  const std::u16string address =
      platform::Utf8ToUtf16("http://127.0.0.1:" + std::to_string(TheServer().port_) + "/file.bin");
  const std::u16string target = platform::Utf8ToUtf16(Folder() + "/downloaded.bin");
  for (auto _ : state) {
    if (!downloader.Start(address, target)) {
      state.SkipWithError("download did not start");
      break;
    }
    while (downloader.ReadStep() != 0) {
    }
    if (!downloader.IsComplete()) state.SkipWithError("download cut short");
    downloader.Close();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kServedBytes));
}
BENCHMARK(BM_Download)->Unit(benchmark::kMillisecond)->UseRealTime();

// A plain GET over a socket into a file, with the same block size.
void BM_DownloadBaseline(benchmark::State& state) {
  Serve();
  std::vector<char> block(1u << 20);
  for (auto _ : state) {
    platform::TcpSocket socket;
    if (!socket.Connect("127.0.0.1", TheServer().port_, 5000)) {
      state.SkipWithError("no connection");
      break;
    }
    const std::string request = "GET /file.bin HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    socket.SendAll(request.data(), request.size());
    platform::File out;
    out.Open(Folder() + "/plain.bin", platform::OpenMode::Write);
    std::size_t total = 0;
    for (;;) {
      const int n = socket.Receive(block.data(), static_cast<int>(block.size()));
      if (n <= 0) break;
      out.Write(block.data(), static_cast<std::size_t>(n));
      total += static_cast<std::size_t>(n);
    }
    if (total < kServedBytes) state.SkipWithError("short answer");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kServedBytes));
}
BENCHMARK(BM_DownloadBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole run over 20,000 small files already downloaded: lists, queues,
// install and cleanup. The counter is the process's peak resident size.
void BM_RunOf20000Files(benchmark::State& state) {
  Serve();
  const std::string base = Folder() + "/run";
  std::string list;
  const std::string packed = [] {
    const std::string plain(200, 'r');
    uLongf size = compressBound(200);
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(plain.data()), 200,
              6);
    out.resize(size);
    return out;
  }();
  for (int i = 0; i < 20000; ++i) {
    list += "f" + std::to_string(i) + ".npz\tData\\" + std::to_string(i % 100) + "\\file" +
            std::to_string(i) + ".dat\t" + std::to_string(packed.size()) + "\r\n";
  }
  platform::MakeDirectories(TheServer().root_ + "/NPatch/11");
  platform::WriteWholeFile(TheServer().root_ + "/NPatch/11/11.lst", list.data(), list.size());
  NPatchCore::CreateInstance(new NPatchHandler());
  NPatchCore* core = NPatchCore::GetInstance();
  for (auto _ : state) {
    state.PauseTiming();
    std::error_code ignored;
    std::filesystem::remove_all(base, ignored);
    for (int i = 0; i < 20000; ++i) {
      const std::string path = base + "/download/f" + std::to_string(i) + ".npz";
      if (i == 0) platform::MakeDirectories(base + "/download");
      platform::WriteWholeFile(path, packed.data(), packed.size());
    }
    platform::MakeDirectories(base + "/install");
    NPatchInfo info;
    std::memset(&info, 0, sizeof info);
    info.nCurVersion = 10;
    info.nListCount = 1;
    info.anListVersion[0] = 11;
    const auto copy = [](char16_t* out, std::size_t capacity, const std::string& text) {
      const std::u16string wide = platform::Utf8ToUtf16(text);
      const std::size_t n = std::min(wide.size(), capacity - 1);
      std::memcpy(out, wide.data(), n * sizeof(char16_t));
      out[n] = 0;
    };
    copy(info.szBaseURL, NPatchInfo::kUrlCapacity,
         "http://127.0.0.1:" + std::to_string(TheServer().port_) + "/NPatch");
    copy(info.szDownloadDir, NPatchInfo::kPathCapacity, base + "/download");
    copy(info.szInstallDir, NPatchInfo::kPathCapacity, base + "/install");
    state.ResumeTiming();
    core->Start(&info);
    core->WaitForEnd(600000);
    if (core->LastErrorCode() != 0) state.SkipWithError("the run failed");
  }
  NPatchCore::DestroyInstance();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RunOf20000Files)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The server stops with its control file; the scratch folder goes.
  g_server.reset();
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
  return 0;
}
