#include "engine/main/shader/NiShaderStreamText.h"

#include <cstring>

#include "engine/system/NiMemObject.h"

bool NiShaderStreamText::Write(NiByteStream& stream, const NiFixedString& text) {
  const std::uint32_t length = text.GetLength();
  if (!stream.WriteValue(length)) return false;
  return length == 0 || stream.Write(text.GetText(), length) == length;
}

bool NiShaderStreamText::Read(NiByteStream& stream, NiFixedString& text, std::uint32_t maxLength) {
  std::uint32_t length = 0;
  if (!stream.ReadValue(length)) return false;
  if (maxLength != 0 && length > maxLength) return false;
  if (length == 0) {
    text = NiFixedString();
    return true;
  }
  char local[1024];
  if (length < sizeof(local)) {
    if (stream.Read(local, length) != length) return false;
    local[length] = '\0';
    text = local;
    return true;
  }
  // Grow with what actually arrives.
  constexpr std::uint32_t kPiece = 65536;
  char* buffer = nullptr;
  std::uint32_t filled = 0;
  bool good = true;
  while (filled < length) {
    const std::uint32_t piece = (length - filled) < kPiece ? (length - filled) : kPiece;
    char* larger = static_cast<char*>(NiRawRealloc(buffer, static_cast<std::size_t>(filled) + piece + 1));
    if (larger == nullptr) {
      good = false;
      break;
    }
    buffer = larger;
    if (stream.Read(buffer + filled, piece) != piece) {
      good = false;
      break;
    }
    filled += piece;
  }
  if (good) {
    buffer[length] = '\0';
    text = buffer;
  }
  NiRawFree(buffer);
  return good;
}
