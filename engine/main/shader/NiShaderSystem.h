#pragma once
// The engine-side state of the material and shader system, set up when the
// engine libraries start and released when they shut down: the material
// registry, the built-in single-shader material library (and with it the
// material-library registry), the shader-input semantic table and the
// material option names.
#include <cstdint>

#include "engine/system/NiFixedString.h"

class NiShaderSystem {
 public:
  // The shader-input semantics, in the index order of the GPU program
  // cache: "POSITION", "BLENDWEIGHT", "BLENDINDICES", "NORMAL", "PSIZE",
  // "TEXCOORD", "TANGENT", "BINORMAL", "TESSFACTOR", "POSITIONT", "COLOR",
  // "FOG", "DEPTH", "SAMPLE". Entry 0 is the default semantic of a shader
  // without an input description.
  static constexpr std::uint32_t kInputSemanticCount = 14;
  // The names render objects are asked about: none, "TRANSFORM_SKINNED",
  // "TRANSFORM_INSTANCED", "MORPHING".
  enum MaterialOption : std::uint32_t {
    OPTION_NONE = 0,
    OPTION_TRANSFORM_SKINNED = 1,
    OPTION_TRANSFORM_INSTANCED = 2,
    OPTION_MORPHING = 3,
    OPTION_COUNT = 4,
  };

  // The null name outside the table or outside the system's lifetime.
  static const NiFixedString& GetInputSemantic(std::uint32_t index);
  static const NiFixedString& GetMaterialOption(std::uint32_t option);

  // After the main library (the string table and the common semantic
  // names); running either twice changes nothing.
  static void StartUp();
  static void ShutDown();
  static bool IsStarted() { return ms_bStarted; }

 private:
  static NiFixedString ms_akInputSemantics[kInputSemanticCount];
  static NiFixedString ms_akMaterialOptions[OPTION_COUNT];
  static bool ms_bStarted;
};
