#pragma once
// Plain arrays of value records held by geometry and particle data: allocated
// raw from the engine allocator, copied bytewise, compared element by element
// and read from scene files as runs of floats.
#include <cstdint>
#include <cstring>

#include "engine/main/object/NiObjectStream.h"
#include "engine/system/NiMemObject.h"

namespace NiRawArrays {

// `count` uninitialised elements, or null for none (or no memory).
template <typename T>
T* New(std::uint32_t count) {
  if (count == 0) return nullptr;
  return static_cast<T*>(NiRawAlloc(sizeof(T) * count));
}

// A copy of `count` elements, or null when there is nothing to copy.
template <typename T>
T* Copy(const T* source, std::uint32_t count) {
  if (source == nullptr || count == 0) return nullptr;
  T* copy = New<T>(count);
  if (copy != nullptr) std::memcpy(static_cast<void*>(copy), source, sizeof(T) * count);
  return copy;
}

// True when both are absent, or both present with equal first `count` elements.
template <typename T>
bool Same(const T* a, const T* b, std::uint32_t count) {
  if ((a == nullptr) != (b == nullptr)) return false;
  if (a == nullptr) return true;
  for (std::uint32_t i = 0; i < count; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// `count` elements of `floats` floats each from the stream; null for none,
// and null with the stream marked invalid when the data cannot be had.
template <typename T>
T* ReadFloats(NiObjectStream& stream, std::uint32_t count, std::uint32_t floats) {
  if (count == 0 || !stream.CheckCount(count, floats * 4)) return nullptr;
  T* array = New<T>(count);
  if (array == nullptr) {
    stream.MarkInvalid();
    return nullptr;
  }
  stream.ReadFloats(reinterpret_cast<float*>(array), count * floats);
  return array;
}

}  // namespace NiRawArrays
