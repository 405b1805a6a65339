#include "app/EngineSettings.h"

#include "platform/PrivateProfile.h"

EngineSettings EngineSettings::Read(const std::string& folder) {
  EngineSettings settings;
  const std::string path = folder + "\\" + kFileName;
  if (path.size() >= 260) return settings;
  const auto read = [&path](const char* section, const char* key, std::int32_t defaultValue) {
    return platform::ReadPrivateProfileInt(section, key, defaultValue, path);
  };
  settings.floodgateMultithreaded = read("KM", "FloodgateMT", 1) != 0;
  settings.drawDoodadABV = read("APP", "DrawDoodadABV", 0) != 0;
  settings.drawCharacterABV1 = read("APP", "DrawCharacterABV1", 0) != 0;
  settings.drawCharacterABV2 = read("APP", "DrawCharacterABV2", 0) != 0;
  settings.wireframeDecal = read("APP", "WireframeDecal", 0) != 0;
  const std::int32_t radius = read("APP", "CharABVRadius", 0);
  settings.characterABVRadius = radius == 0 ? 20.0f : static_cast<float>(radius) * 0.01f;
  return settings;
}
