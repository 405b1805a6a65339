// The native build's renderer system: the recording renderer in place of
// the Direct3D 9 renderer. It has a vertex and a pixel program profile of
// its own, a device that is lost exactly when the recording renderer is
// told so, and no back buffer to save.
#include "app/RendererSystem.h"
#include "engine/main/object/NiTypeRecord.h"
#include "engine/main/render/NiRecordingRenderer.h"
#include "engine/main/render/NiRenderer.h"

namespace {

class RecordingRendererSystem : public RendererSystem {
 public:
  NiRenderer* Create(const CreateArgs& args) override {
    if (args.width == 0 || args.height == 0) {
      error_ = "The screen size is empty.";
      return nullptr;
    }
    error_.clear();
    return new NiRecordingRenderer(args.width, args.height);
  }
  std::string LastErrorText() override { return error_; }
  void* GetDevice(NiRenderer& renderer) override { return &renderer; }
  void GetShaderProfiles(NiRenderer& renderer, std::string& vertex, std::string& pixel) override {
    vertex = "vs_3_0";
    pixel = "ps_3_0";
  }
  std::int32_t TestCooperativeLevel(NiRenderer& renderer) override {
    auto* recording = NiDynamicCast<NiRecordingRenderer>(&renderer);
    return recording != nullptr && recording->IsDeviceLost() ? -1 : 0;
  }
  bool ResetRenderStates(NiRenderer& renderer) override { return true; }
  void SetBackgroundColor(NiRenderer& renderer, const NiColor& colour) override {}
  bool SaveBackBuffer(NiRenderer& renderer, const std::string& path) override { return false; }

 private:
  std::string error_;
};

}  // namespace

RendererSystem& PlatformRendererSystem() {
  static RecordingRendererSystem system;
  return system;
}
