#pragma once
// A renderer system for tests: the recording renderer, with the creation
// result, the shader profiles, the cooperative level and the render-state
// object chosen by the test, and what was asked of it noted.
#include <cstdint>
#include <string>
#include <vector>

#include "app/RendererSystem.h"
#include "engine/main/render/NiRecordingRenderer.h"

class FakeRendererSystem : public RendererSystem {
 public:
  NiRenderer* Create(const CreateArgs& args) override {
    ++creations;
    lastArgs = args;
    if (!createResult) return nullptr;
    return new NiRecordingRenderer(args.width, args.height);
  }
  std::string LastErrorText() override { return errorText; }
  void* GetDevice(NiRenderer& renderer) override { return &renderer; }
  void GetShaderProfiles(NiRenderer&, std::string& vertex, std::string& pixel) override {
    vertex = vertexProfile;
    pixel = pixelProfile;
  }
  std::int32_t TestCooperativeLevel(NiRenderer&) override { return cooperativeLevel; }
  bool ResetRenderStates(NiRenderer&) override {
    ++stateResets;
    return hasRenderStates;
  }
  void SetBackgroundColor(NiRenderer&, const NiColor& colour) override {
    background = colour;
    backgroundSet = true;
  }
  bool SaveBackBuffer(NiRenderer&, const std::string& path) override {
    savedPaths.push_back(path);
    return true;
  }

  bool createResult = true;
  std::string errorText = "no device";
  std::string vertexProfile = "vs_2_0";
  std::string pixelProfile = "ps_2_0";
  std::int32_t cooperativeLevel = 0;
  bool hasRenderStates = true;
  int creations = 0;
  int stateResets = 0;
  CreateArgs lastArgs;
  NiColor background{0.5f, 0.5f, 0.5f};
  bool backgroundSet = false;
  std::vector<std::string> savedPaths;
};
