#include "engine/main/texture/NifImageFileReader.h"

#include "engine/main/texture/NiPixelData.h"

bool NifImageFileReader::AcceptsExtension(const char* extension) { return ExtensionIs(extension, ".nif"); }

NiPixelData* NifImageFileReader::ReadImagePixels(NiByteStream& stream, NiPixelData*) {
  Guard guard(*this);
  m_kStream.RemoveAllTopLevelObjects();
  Rewind(stream);
  if (!m_kStream.LoadFromFile(&stream)) return nullptr;
  if (m_kStream.GetTopLevelObjectCount() != 1) return nullptr;
  return NiDynamicCast<NiPixelData>(m_kStream.GetTopLevelObjectAt(0));
}

bool NifImageFileReader::ReadImageHeader(NiByteStream& stream, std::uint32_t& width, std::uint32_t& height,
                                         NiPixelFormat& format, bool& mipmap, std::uint32_t& faces) {
  Guard guard(*this);
  NiPixelDataPtr data = ReadImagePixels(stream, nullptr);
  if (data == nullptr) return false;
  width = data->GetWidth(0);
  height = data->GetHeight(0);
  format = data->GetPixelFormat();
  mipmap = data->GetNumMipmapLevels() > 1;
  faces = data->GetNumFaces();
  return true;
}
