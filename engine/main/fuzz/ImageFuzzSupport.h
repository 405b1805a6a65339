#pragma once
// Shared by the image-reader fuzz targets: the engine is started once with
// an allocator that refuses any single block above 64 MiB (so a header that
// claims a huge image is refused quickly and the refusal paths are
// exercised), and every decoded image is run through the converter: format
// conversions, mipmap chains, bump maps and block expansion.
#include <cstddef>
#include <cstdint>

#include "engine/main/init/NiInit.h"
#include "engine/main/init/NiMainSDM.h"
#include "engine/main/init/NiMainTextureClasses.h"
#include "engine/main/texture/ImageFileReader.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/system/NiAlignedMallocAllocator.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiMemoryStream.h"

namespace imagefuzz {

class CappedAllocator : public NiAlignedMallocAllocator {
 public:
  static constexpr std::size_t kLimit = std::size_t{64} << 20;
  void* Allocate(std::size_t& size, std::uint32_t& alignment, std::uint32_t hint, NiMemEventType event,
                 const char* file, int line, const char* function) override {
    if (size > kLimit) return nullptr;
    return NiAlignedMallocAllocator::Allocate(size, alignment, hint, event, file, line, function);
  }
  void* Reallocate(void* memory, std::size_t& size, std::uint32_t& alignment, std::uint32_t hint,
                   NiMemEventType event, std::size_t currentSize, const char* file, int line,
                   const char* function) override {
    if (size > kLimit) return nullptr;
    return NiAlignedMallocAllocator::Reallocate(memory, size, alignment, hint, event, currentSize, file, line,
                                                function);
  }
};

// The converter of the started engine; null when the engine cannot start.
inline NiDevImageConverter* Start() {
  // Both live to the end of the process: engine objects held by statics
  // are released after this function's own statics would be destroyed.
  static CappedAllocator* allocator = new CappedAllocator;
  static NiInitOptions* options = new NiInitOptions(allocator);
  if (!NiInit(options)) return nullptr;
  NiMainTextureClasses::StartUp();
  auto* converter = new NiDevImageConverter;
  converter->IncRefCount();
  return converter;
}

inline void Exercise(NiDevImageConverter& converter, NiPixelData* data) {
  if (data == nullptr) return;
  NiPixelDataPtr hold = data;
  {
    NiDebugStringList strings;
    data->AddDebugStrings(&strings);
  }
  NiPixelDataPtr copy = new NiPixelData(*data);
  if (copy != nullptr) copy->IsEqualTo(data);
  const NiPixelFormat* targets[] = {&NiPixelFormat::RGBA32, &NiPixelFormat::RGB24, &NiPixelFormat::BGR565,
                                    &NiPixelFormat::BGRA4443BE, &NiPixelFormat::BUMPLUMA32};
  for (const NiPixelFormat* target : targets) {
    if (!converter.CanConvertPixelData(data->GetPixelFormat(), *target)) continue;
    NiPixelDataPtr converted = converter.ConvertPixelData(*data, *target, nullptr, true);
  }
  NiPixelDataPtr chain = converter.GenerateMipmapLevels(*data, nullptr);
  NiPixelDataPtr preferred = converter.ConvertToPreferredFormat(
      NiDevImageConverter::PLATFORM_DX9, NiDevImageConverter::LAYOUT_DEFAULT, 3, *data);
}

// Reads the bytes with the reader (header, then pixels) and exercises what
// it yields.
inline NiDevImageConverter* Converter() {
  static NiDevImageConverter* converter = Start();
  return converter;
}

// Call after Converter() gave a converter (the reader needs the engine).
inline void Run(ImageFileReader& reader, const std::uint8_t* bytes, std::size_t size) {
  NiDevImageConverter* converter = Converter();
  if (converter == nullptr || size > 0x7FFFFFFF) return;
  {
    NiMemoryStream stream(bytes, static_cast<std::uint32_t>(size));
    std::uint32_t width = 0, height = 0, faces = 0;
    NiPixelFormat format;
    bool mipmap = false;
    reader.ReadImageHeader(stream, width, height, format, mipmap, faces);
  }
  NiMemoryStream stream(bytes, static_cast<std::uint32_t>(size));
  Exercise(*converter, reader.ReadImagePixels(stream, nullptr));
}

}  // namespace imagefuzz
