#include "engine/main/texture/ImageFileReader.h"

#include <algorithm>
#include <cstring>

#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiByteStream.h"
#include "engine/system/NiMemObject.h"

NiPixelData* ImageFileReader::Discard(NiPixelData* made, NiPixelData* existing) {
  if (made != nullptr && made != existing && made->GetRefCount() == 0) delete made;
  return nullptr;
}

bool ImageFileReader::ExtensionIs(const char* extension, const char* wanted) {
  if (extension == nullptr || wanted == nullptr) return false;
  for (;; ++extension, ++wanted) {
    char a = *extension;
    char b = *wanted;
    if (a >= 'A' && a <= 'Z') a = static_cast<char>(a - 'A' + 'a');
    if (b >= 'A' && b <= 'Z') b = static_cast<char>(b - 'A' + 'a');
    if (a != b) return false;
    if (a == '\0') return true;
  }
}

bool ImageFileReader::ReadExact(NiByteStream& stream, void* destination, std::uint32_t bytes,
                                std::uint32_t size) {
  if (bytes == 0) return true;
  return stream.Read(destination, bytes, size) == bytes;
}

bool ImageFileReader::Skip(NiByteStream& stream, std::uint64_t bytes) {
  std::uint8_t scratch[4096];
  while (bytes != 0) {
    const auto part = static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, sizeof(scratch)));
    if (stream.Read(scratch, part, 1) != part) return false;
    bytes -= part;
  }
  return true;
}

void ImageFileReader::Rewind(NiByteStream& stream) {
  const std::uint32_t position = stream.GetPosition();
  if (position != 0) stream.Seek(-static_cast<std::int32_t>(position));
}

std::uint8_t* ImageFileReader::ReadBlock(NiByteStream& stream, std::uint64_t bytes, std::uint64_t limit) {
  if (bytes > limit || bytes > 0xFFFFFFFFu) return nullptr;
  constexpr std::uint64_t kFirstChunk = 65536;
  std::uint64_t capacity = std::min(bytes, kFirstChunk);
  auto* buffer = static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(capacity)));
  if (buffer == nullptr) return nullptr;
  std::uint64_t filled = 0;
  for (;;) {
    const auto want = static_cast<std::uint32_t>(capacity - filled);
    if (stream.Read(buffer + filled, want, 1) != want) {
      NiRawFree(buffer);
      return nullptr;
    }
    filled = capacity;
    if (filled == bytes) return buffer;
    const std::uint64_t grown = std::min(bytes, capacity * 2);
    auto* larger = static_cast<std::uint8_t*>(NiRawAlloc(static_cast<std::size_t>(grown)));
    if (larger == nullptr) {
      NiRawFree(buffer);
      return nullptr;
    }
    std::memcpy(larger, buffer, static_cast<std::size_t>(filled));
    NiRawFree(buffer);
    buffer = larger;
    capacity = grown;
  }
}
