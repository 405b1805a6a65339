#pragma once
// The main library's property, extra-data, image and texture classes: their
// create functions in the scene-file class registry, the default property
// instances, the default image converter and error-texture format, the
// texturing property's map names and the renderer state tables. The main
// library's start-up calls StartUp after the stream's registry exists, and
// its shutdown calls ShutDown before the registry and the string table go.
// Calls nest: only the first StartUp and the matching last ShutDown act.
#include <cstdint>

class NiMainTextureClasses {
 public:
  static void StartUp();
  static void ShutDown();
  static bool IsStarted() { return ms_iStarts > 0; }

 private:
  static std::int32_t ms_iStarts;
};
