#pragma once
// The side of a scene-file stream that value types (points, matrices,
// colours, bounds) load and save themselves through: arrays of fixed-size
// elements in the file's byte order, and the file's version. The object
// stream of the main library implements it.
#include <cstdint>

class NiValueStream {
 public:
  virtual ~NiValueStream() = default;

  // Version words: major.minor.patch.build from the most significant byte.
  static constexpr std::uint32_t MakeVersion(std::uint32_t major, std::uint32_t minor, std::uint32_t patch,
                                             std::uint32_t build) {
    return (major << 24) | (minor << 16) | (patch << 8) | build;
  }

  virtual std::uint32_t GetFileVersion() const = 0;
  // `count` elements of `elementSize` bytes each (byte-swapped per element
  // when the file's byte order asks for it). A failed read marks the load as
  // failed.
  virtual bool ReadArray(void* destination, std::uint32_t count, std::uint32_t elementSize) = 0;
  // A failed write marks the save as failed.
  virtual void WriteArray(const void* source, std::uint32_t count, std::uint32_t elementSize) = 0;

  bool ReadFloats(float* destination, std::uint32_t count) {
    return ReadArray(destination, count, sizeof(float));
  }
  void WriteFloats(const float* source, std::uint32_t count) { WriteArray(source, count, sizeof(float)); }
  // One value; zero when the file ends early.
  template <typename T>
  bool ReadValue(T& value) {
    if (ReadArray(&value, 1, sizeof(T))) return true;
    value = T{};
    return false;
  }
  template <typename T>
  void WriteValue(const T& value) {
    WriteArray(&value, 1, sizeof(T));
  }
};
