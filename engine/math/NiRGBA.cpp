#include "engine/math/NiRGBA.h"

#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "engine/system/NiValueStream.h"

void NiRGBA::LoadBinary(NiValueStream& stream) {
  if (stream.GetFileVersion() <= NiValueStream::MakeVersion(20, 4, 0, 10)) {
    // One word: its bytes are swapped together.
    stream.ReadArray(&r, 1, 4);
  } else {
    stream.ReadArray(&r, 4, 1);
  }
}

void NiRGBA::SaveBinary(NiValueStream& stream) const { stream.WriteArray(&r, 4, 1); }

char* NiRGBA::GetViewerString(const char* label) const {
  const char* name = label != nullptr ? label : "";
  const std::size_t size = std::strlen(name) + 24;
  char* text = static_cast<char*>(NiRawAlloc(size));
  if (text != nullptr) {
    std::snprintf(text, size, "%s = (%3d, %3d, %3d, %3d)", name, r, g, b, a);
  }
  return text;
}
