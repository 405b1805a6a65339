#include "engine/system/NiByteStream.h"

#include <algorithm>
#include <cstring>

#include "engine/system/NiMemObject.h"

void NiByteStream::SwapComponents(void* data, std::uint32_t bytes, const std::uint32_t* sizes,
                                  std::uint32_t sizeCount) {
  if (sizes == nullptr || sizeCount == 0) return;
  if (sizeCount == 1 && sizes[0] == 1) return;
  auto* cursor = static_cast<unsigned char*>(data);
  std::uint32_t remaining = bytes;
  for (;;) {
    bool progressed = false;
    for (std::uint32_t i = 0; i < sizeCount; ++i) {
      const std::uint32_t size = sizes[i];
      if (size == 0) continue;
      if (size > remaining) return;
      if (size == 2 || size == 4 || size == 8) std::reverse(cursor, cursor + size);
      cursor += size;
      remaining -= size;
      progressed = true;
    }
    if (!progressed || remaining == 0) return;
  }
}

std::uint32_t NiByteStream::Read(void* destination, std::uint32_t bytes, const std::uint32_t* sizes,
                                 std::uint32_t sizeCount) {
  if (bytes == 0) return 0;
  const std::uint32_t moved = ReadBytes(destination, bytes);
  if (m_bEndianSwap) SwapComponents(destination, moved, sizes, sizeCount);
  m_uiPosition += moved;
  return moved;
}

std::uint32_t NiByteStream::Write(const void* source, std::uint32_t bytes, const std::uint32_t* sizes,
                                  std::uint32_t sizeCount) {
  if (bytes == 0) return 0;
  std::uint32_t moved;
  if (m_bEndianSwap && !(sizeCount == 1 && sizes[0] == 1)) {
    // The caller's data stays as it is: the swapped copy is written.
    unsigned char local[64];
    unsigned char* copy = bytes <= sizeof(local) ? local : static_cast<unsigned char*>(NiRawAlloc(bytes));
    if (copy == nullptr) return 0;
    std::memcpy(copy, source, bytes);
    SwapComponents(copy, bytes, sizes, sizeCount);
    moved = WriteBytes(copy, bytes);
    if (copy != local) NiRawFree(copy);
  } else {
    moved = WriteBytes(source, bytes);
  }
  m_uiPosition += moved;
  return moved;
}

std::uint32_t NiByteStream::ReadLine(char* buffer, std::uint32_t capacity) {
  if (buffer == nullptr) return 0;
  if (capacity < 2) {
    if (capacity == 1) buffer[0] = '\0';
    return 0;
  }
  std::uint32_t consumed = 0;
  std::uint32_t stored = 0;
  while (stored < capacity - 1) {
    char c;
    if (Read(&c, 1) != 1) break;
    ++consumed;
    if (c == '\n') break;
    if (c == '\r') continue;
    buffer[stored++] = c;
  }
  buffer[stored] = '\0';
  return consumed;
}

std::uint32_t NiByteStream::PutString(const char* text) {
  if (text == nullptr) return 0;
  std::uint32_t written = 0;
  for (; text[written] != '\0'; ++written) {
    if (Write(&text[written], 1) != 1) break;
  }
  return written;
}

bool NiByteStream::WriteCountedString(const char* text) {
  const std::uint32_t length = text != nullptr ? static_cast<std::uint32_t>(std::strlen(text)) : 0;
  if (!WriteValue(length)) return false;
  return length == 0 || Write(text, length) == length;
}

char* NiByteStream::ReadCountedString() {
  std::uint32_t length = 0;
  if (!ReadValue(length) || length == 0) return nullptr;
  // The length comes from the data: the block grows with what is actually
  // read instead of trusting it up front.
  constexpr std::uint32_t kFirstPiece = 65536;
  std::uint32_t capacity = std::min(length, kFirstPiece);
  auto* text = static_cast<char*>(NiRawAlloc(static_cast<std::size_t>(capacity) + 1));
  if (text == nullptr) return nullptr;
  std::uint32_t read = 0;
  while (read < length) {
    if (read == capacity) {
      const std::uint32_t grown = capacity > length - capacity ? length : capacity * 2;
      auto* larger = static_cast<char*>(NiRawRealloc(text, static_cast<std::size_t>(grown) + 1));
      if (larger == nullptr) break;
      text = larger;
      capacity = grown;
    }
    const std::uint32_t got = Read(text + read, capacity - read);
    read += got;
    if (got == 0) break;
  }
  text[read] = '\0';
  return text;
}
