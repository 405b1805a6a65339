// GPU program cache files, stream-output descriptors and stored name lists
// under arbitrary bytes. The cache file is loaded through a renderer-like
// subclass whose program data is a counted block; a file that loads is
// looked up, pruned and saved, and the save loaded again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/main/init/NiInit.h"
#include "engine/main/shader/NiGPUProgramCache.h"
#include "engine/main/shader/NiShaderNameList.h"
#include "engine/main/shader/OutputStreamDescriptor.h"
#include "engine/system/NiMemoryStream.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"

namespace {

class FuzzProgram : public NiGPUProgram {
 public:
  FuzzProgram() : NiGPUProgram(PROGRAM_PIXEL) {}
  std::uint32_t GetVariableCount() const override { return 1; }
  const char* GetVariableName(std::uint32_t index) const override { return index == 0 ? "g_World" : nullptr; }
};

class FuzzCache : public NiGPUProgramCache {
 public:
  FuzzCache() : NiGPUProgramCache(1, false, false) {
    SetProfile("ps_2_0");
    SetFileName("Fuzz_ps_2_0_DX9.cache");
  }
  const char* GetLanguage() const override { return "hlsl"; }
  const char* GetPlatform() const override { return "DX9"; }
  bool WriteProgramData(NiByteStream& file, const NiGPUProgram*) override {
    return file.WriteValue(std::uint32_t{0});
  }
  // A 32-bit size and that many bytes, read in pieces.
  bool ReadProgramData(NiByteStream& file, bool skip, NiGPUProgramPtr& program) override {
    std::uint32_t size = 0;
    if (!file.ReadValue(size)) return false;
    char piece[256];
    while (size > 0) {
      const std::uint32_t step = size < sizeof(piece) ? size : sizeof(piece);
      if (file.Read(piece, step) != step) return false;
      size -= step;
    }
    if (!skip) program = new FuzzProgram;
    return true;
  }
};

const std::string& Folder() {
  static const std::string folder =
      platform::TempDirectory() + "/program_cache_fuzz_" + std::to_string(platform::CurrentProcessId());
  return folder;
}

void RemoveFolder() {
  platform::RemoveFile(Folder() + "/Fuzz_ps_2_0_DX9.cache");
  platform::RemoveEmptyDirectory(Folder());
}

bool Start() {
  if (!NiInit()) return false;
  platform::MakeDirectories(Folder());
  std::atexit(&RemoveFolder);
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool started = Start();
  if (!started || size > 1u << 20) return 0;
  const auto bytes = static_cast<std::uint32_t>(size);
  {
    NiMemoryStream stream(data, bytes);
    OutputStreamDescriptor descriptor;
    if (descriptor.Read(stream)) {
      NiMemoryStream out;
      descriptor.Write(out);
    }
  }
  {
    NiMemoryStream stream(data, bytes);
    NiShaderNameListPtr list = new NiShaderNameList;
    list->Load(stream);
  }
  const std::string path = Folder() + "/Fuzz_ps_2_0_DX9.cache";
  if (!platform::WriteWholeFile(path, data, size)) return 0;
  NiPointer<FuzzCache> cache = new FuzzCache;
  cache->SetWorkingDirectory(Folder().c_str());
  if (cache->Load()) {
    NiGPUProgramCache::ResourceArray resources;
    bool failed = false;
    NiGPUProgram* program = cache->FindProgram(NiFixedString("VS_0001"), resources, failed);
    cache->PruneResources(program, resources);
    if (cache->Save()) {
      NiPointer<FuzzCache> again = new FuzzCache;
      again->SetWorkingDirectory(Folder().c_str());
      again->Load();
    }
  }
  platform::RemoveFile(path);
  return 0;
}
