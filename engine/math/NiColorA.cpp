#include "engine/math/NiColorA.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

const NiColorA NiColorA::WHITE(1.0f, 1.0f, 1.0f, 1.0f);
const NiColorA NiColorA::BLACK(0.0f, 0.0f, 0.0f, 1.0f);

void NiColorA::LoadBinary(NiValueStream& stream) { stream.ReadFloats(&r, 4); }

void NiColorA::SaveBinary(NiValueStream& stream) const { stream.WriteFloats(&r, 4); }

char* NiColorA::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 36;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%5.3f,%5.3f,%5.3f,%5.3f)", name, static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
  }
  return text;
}
