#include "ui/services/CursorFile.h"

#include <cstring>

#include "platform/LittleEndian.h"

namespace le = platform::le;

namespace {

constexpr std::size_t kDirectoryHeader = 6;
constexpr std::size_t kDirectoryEntry = 16;
constexpr std::size_t kBitmapHeader = 40;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kAnimationHeader = 36;
constexpr std::uint32_t kIconFrames = 1;  // anih flag: frames are icon or cursor files

bool Tag(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// One chunk of a RIFF body between `at` and `end`; false when no whole
// chunk header fits or its body runs past `end`.
struct Chunk {
  const std::uint8_t* tag = nullptr;
  const std::uint8_t* body = nullptr;
  std::size_t size = 0;
};

bool NextChunk(const std::uint8_t* data, std::size_t& at, std::size_t end, Chunk* chunk) {
  if (at > end || end - at < kChunkHeader) return false;
  const std::size_t size = le::ReadU32(data + at + 4);
  if (size > end - at - kChunkHeader) return false;
  chunk->tag = data + at;
  chunk->body = data + at + kChunkHeader;
  chunk->size = size;
  at += kChunkHeader + size;
  if ((size & 1) != 0 && at < end) ++at;  // bodies are padded to even lengths
  return true;
}

}  // namespace

bool CursorFile::Read(const std::uint8_t* data, std::size_t size, Info* info) {
  if (data == nullptr || size < 4) return false;
  Info read;
  const bool ok = Tag(data, "RIFF") ? ReadAnimated(data, size, &read) : ReadDirectory(data, size, &read);
  if (ok && info != nullptr) *info = read;
  return ok;
}

bool CursorFile::CheckBitmap(const std::uint8_t* image, std::size_t size, int* width, int* height) {
  if (size < kBitmapHeader) return false;
  const std::uint32_t headerSize = le::ReadU32(image);
  const std::int32_t w = le::ReadI32(image + 4);
  const std::int32_t doubled = le::ReadI32(image + 8);
  const std::uint16_t planes = le::ReadU16(image + 12);
  const std::uint16_t bits = le::ReadU16(image + 14);
  const std::uint32_t compression = le::ReadU32(image + 16);
  const std::uint32_t coloursUsed = le::ReadU32(image + 32);
  if (headerSize < kBitmapHeader || headerSize > size) return false;
  // The height counts the colour rows and the mask rows.
  if (w <= 0 || w > kMaxImageSide || doubled <= 0 || doubled % 2 != 0 || doubled / 2 > kMaxImageSide)
    return false;
  if (planes != 1 || compression != 0) return false;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;
  std::uint64_t palette = 0;
  if (bits <= 8) {
    const std::uint32_t most = 1u << bits;
    if (coloursUsed > most) return false;
    palette = coloursUsed != 0 ? coloursUsed : most;
  }
  const std::uint64_t rows = static_cast<std::uint64_t>(doubled / 2);
  const std::uint64_t colourStride = ((static_cast<std::uint64_t>(w) * bits + 31) / 32) * 4;
  const std::uint64_t maskStride = ((static_cast<std::uint64_t>(w) + 31) / 32) * 4;
  const std::uint64_t needed = headerSize + palette * 4 + (colourStride + maskStride) * rows;
  if (needed > size) return false;
  *width = w;
  *height = static_cast<int>(rows);
  return true;
}

bool CursorFile::ReadDirectory(const std::uint8_t* data, std::size_t size, Info* info) {
  if (size < kDirectoryHeader) return false;
  const std::uint16_t reserved = le::ReadU16(data);
  const std::uint16_t type = le::ReadU16(data + 2);
  const std::size_t count = le::ReadU16(data + 4);
  if (reserved != 0 || (type != 1 && type != 2) || count == 0) return false;
  if (count > (size - kDirectoryHeader) / kDirectoryEntry) return false;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = data + kDirectoryHeader + i * kDirectoryEntry;
    const std::uint32_t length = le::ReadU32(entry + 8);
    const std::uint32_t offset = le::ReadU32(entry + 12);
    if (offset > size || length > size - offset) return false;
    int width = 0;
    int height = 0;
    if (!CheckBitmap(data + offset, length, &width, &height)) return false;
    if (i != 0) continue;
    info->width = width;
    info->height = height;
    // Icons have no hotspot: the system takes the image's centre.
    info->hotspotX = type == 2 ? le::ReadU16(entry + 4) : width / 2;
    info->hotspotY = type == 2 ? le::ReadU16(entry + 6) : height / 2;
  }
  info->frames = 1;
  info->steps = 1;
  return true;
}

bool CursorFile::ReadAnimated(const std::uint8_t* data, std::size_t size, Info* info) {
  if (size < 12 || !Tag(data + 8, "ACON")) return false;
  const std::size_t riffSize = le::ReadU32(data + 4);
  if (riffSize < 4 || riffSize > size - kChunkHeader) return false;
  const std::size_t end = kChunkHeader + riffSize;

  bool haveHeader = false;
  std::uint32_t frames = 0;
  std::uint32_t steps = 0;
  int icons = 0;
  Chunk sequence;
  Chunk rates;
  Chunk chunk;
  std::size_t at = 12;
  while (at < end) {
    if (!NextChunk(data, at, end, &chunk)) return false;
    if (Tag(chunk.tag, "anih")) {
      if (haveHeader || chunk.size < kAnimationHeader || le::ReadU32(chunk.body) != kAnimationHeader)
        return false;
      frames = le::ReadU32(chunk.body + 4);
      steps = le::ReadU32(chunk.body + 8);
      const std::uint32_t flags = le::ReadU32(chunk.body + 32);
      if (frames == 0 || steps == 0 || (flags & kIconFrames) == 0) return false;
      haveHeader = true;
    } else if (Tag(chunk.tag, "seq ")) {
      sequence = chunk;
    } else if (Tag(chunk.tag, "rate")) {
      rates = chunk;
    } else if (Tag(chunk.tag, "LIST") && chunk.size >= 4 && Tag(chunk.body, "fram")) {
      const std::size_t base = static_cast<std::size_t>(chunk.body - data);
      std::size_t inner = base + 4;
      const std::size_t innerEnd = base + chunk.size;
      Chunk frame;
      while (inner < innerEnd) {
        if (!NextChunk(data, inner, innerEnd, &frame)) return false;
        if (!Tag(frame.tag, "icon")) continue;
        Info image;
        if (!ReadDirectory(frame.body, frame.size, &image)) return false;
        if (icons == 0) *info = image;
        ++icons;
      }
    }
  }
  if (!haveHeader || icons == 0 || static_cast<std::uint32_t>(icons) != frames) return false;
  if (sequence.tag != nullptr) {
    if (sequence.size / 4 < steps) return false;
    for (std::uint32_t i = 0; i < steps; ++i)
      if (le::ReadU32(sequence.body + 4 * i) >= frames) return false;
  } else if (steps != frames) {
    return false;  // without a sequence every step shows its own frame
  }
  if (rates.tag != nullptr && rates.size / 4 < steps) return false;
  info->animated = true;
  info->frames = static_cast<int>(frames);
  info->steps = static_cast<int>(steps);
  return true;
}
