#pragma once
// Runs fragment functions of the program text generator on sample values:
// a one-pixel draw on an off-screen OpenGL context (Mesa's software
// rasteriser through EGL, no display needed). The HLSL of the fragments is
// read through a prelude of GLSL definitions for the HLSL types and
// intrinsics the library uses, with matrix rows kept as GLSL columns so
// that mul(row vector, matrix) keeps its meaning.
#include <cstdint>
#include <string>
#include <vector>

namespace programtest {

struct ProgramResult {
  bool compiled = false;
  std::string log;
  // False when the pixel was discarded.
  bool written = false;
  float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// A texture bound to the sampler uniform of that name.
struct SamplerBinding {
  std::string name;
  std::uint32_t texture;
  bool cube;
};

class GlslProgramRunner {
 public:
  // The one runner of the test program; null when no off-screen context
  // could be made.
  static GlslProgramRunner* Get();

  // The prelude, then `declarations` (uniform samplers and fragment
  // functions, in HLSL), then a main that runs `body` and writes
  // vm_Result.
  ProgramResult Run(const std::string& declarations, const std::string& body,
                    const std::vector<SamplerBinding>& samplers = {});

  // A 2D float texture of width x height texels, rows from v = 0 upwards,
  // four floats a texel, nearest filtering, clamped at the edges.
  std::uint32_t MakeTexture(int width, int height, const std::vector<float>& rgba);
  // A cube map of 1x1 faces, all holding `rgba`.
  std::uint32_t MakeCubeTexture(const float rgba[4]);

  // The text with HLSL matrix casts "(float3x3)x" written as
  // constructors "float3x3(x)".
  static std::string RewriteCasts(const std::string& text);

 private:
  GlslProgramRunner() = default;
  bool Start();

  void* m_pDisplay = nullptr;
  void* m_pContext = nullptr;
  std::uint32_t m_uiFramebuffer = 0;
  std::uint32_t m_uiTarget = 0;
  std::uint32_t m_uiVertexArray = 0;
  std::uint32_t m_uiVertexShader = 0;
};

}  // namespace programtest
