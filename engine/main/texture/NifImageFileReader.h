#pragma once
// The image reader of scene files (".nif"): takes a pixel-data object out
// of a scene file whose only top-level object is one. It reuses one
// scene-file stream for every file, and the object it returns stays among
// that stream's top-level objects until the next read.
#include <cstdint>

#include "engine/main/object/NiObjectStream.h"
#include "engine/main/texture/ImageFileReader.h"

class NifImageFileReader : public ImageFileReader {
 public:
  bool AcceptsExtension(const char* extension) override;
  // `existing` is not used: the file's own object is returned.
  NiPixelData* ReadImagePixels(NiByteStream& stream, NiPixelData* existing) override;
  // Level-0 size, format, the mipmap flag when there is more than one
  // level, and the face count of the file's pixel data.
  bool ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                       NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) override;

 private:
  NiObjectStream m_kStream;
};
