#include "engine/math/NiColor.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiColor NiColor::WHITE(1.0f, 1.0f, 1.0f);
const NiColor NiColor::BLACK(0.0f, 0.0f, 0.0f);

void NiColor::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&r, 3); }

void NiColor::SaveBinary(NiValueStream& stream) const { stream.WriteFloats(&r, 3); }

char* NiColor::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 28;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%5.3f,%5.3f,%5.3f)", name, static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b));
  }
  return text;
}
