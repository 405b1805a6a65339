// Writes the seed scene files of the persistent-texture fuzz target:
// vm_dx9_seeds <corpus folder>.
#include <cstdio>
#include <string>

#include "engine/main/init/NiInit.h"
#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"
#include "engine/main/tools/SceneBuilder.h"
#include "engine/renderers/dx9/tools/PersistentRecordWriter.h"
#include "platform/FileSystem.h"

namespace {

bool Write(const std::string& path, const scenetools::Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  return std::fclose(file) == 0 && ok;
}

scenetools::Bytes Raw(std::uint32_t version, std::uint32_t levels, std::uint32_t faceSize,
                      std::uint32_t width, std::uint32_t platform) {
  scenetools::RawNifWriter w(version);
  w.AddTopLevel(w.AddObject(w.AddClass("NiPersistentSrcTextureRendererData"),
                            scenetools::PersistentRecord(w, levels, faceSize, 4, width, platform)));
  return w.Build();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || !NiInit()) {
    std::fprintf(stderr, "usage: vm_dx9_seeds <corpus folder>\n");
    return 1;
  }
  const std::string folder = std::string(argv[1]) + "/";
  NiPointer<NiPersistentSrcTextureRendererData> dxt = new NiPersistentSrcTextureRendererData;
  dxt->SetPixelFormat(NiPixelFormat::DXT1);
  dxt->AllocateData(2, 1, 40);
  dxt->SetLevel(0, 8, 8, 0);
  dxt->SetLevel(1, 4, 4, 32);
  dxt->SetTargetPlatform(NiPersistentSrcTextureRendererData::NI_DX9);
  NiPointer<NiPersistentSrcTextureRendererData> cube = new NiPersistentSrcTextureRendererData;
  cube->SetPixelFormat(NiPixelFormat::BGRA32);
  cube->SetPixelStride(4);
  cube->AllocateData(1, 6, 16);
  cube->SetLevel(0, 2, 2, 0);
  cube->SetTargetPlatform(NiPersistentSrcTextureRendererData::NI_DX9);
  const bool ok = scenetools::SceneBuilder::SaveFile({dxt}, (folder + "dxt1-two-levels.nif").c_str()) &&
                  scenetools::SceneBuilder::SaveFile({cube}, (folder + "cube-six-faces.nif").c_str()) &&
                  Write(folder + "argb-three-levels.nif", Raw(0x14020007, 3, 84, 4, 3)) &&
                  Write(folder + "argb-old-face-size.nif", Raw(0x14020005, 1, 64, 4, 3)) &&
                  Write(folder + "argb-other-platform.nif", Raw(0x14020007, 1, 16, 2, 5)) &&
                  Write(folder + "seventeen-levels.nif", Raw(0x14020007, 17, 64, 2, 3));
  if (!ok) std::fprintf(stderr, "cannot write the seeds\n");
  return ok ? 0 : 1;
}
