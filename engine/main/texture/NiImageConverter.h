#pragma once
// The process-wide image converter: turns image files into pixel data
// through image-file readers and converts pixel data between formats. This
// base reads only pixel data stored in scene files, through the one reader
// it embeds, and converts nothing; NiDevImageConverter is the full
// converter, and the client installs its own subclass of it at start-up.
//
// The class also keeps the texture file lookup (full-size textures in
// "DefaultTexture" folders, reduced ones in "LowerTexture" folders, shared
// ones in "sharedTexture" folders one or two levels up) and the generated
// error textures that stand in for textures that cannot be had.
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/main/texture/NiPixelFormat.h"
#include "engine/main/texture/NifImageFileReader.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiPixelData;

class NiImageConverter : public NiRefObject {
  NiDeclareRootType

      public : static constexpr std::uint32_t kMaxPath = 260;
  static constexpr std::uint32_t kErrorTextureCount = 14;
  static constexpr std::uint32_t kErrorTextureSize = 32;
  static constexpr std::uint32_t kErrorKindFlag = 0x80000000u;

  NiImageConverter();
  ~NiImageConverter() override;

  // Whether a reader takes the file's extension and the file opens.
  virtual bool CanReadImageFile(const char* path);
  // The file's level-0 size, format, mipmap flag and face count.
  virtual bool ReadImageFileInfo(const char* path, NiPixelFormat& format, bool& mipmap, std::uint32_t& width,
                                 std::uint32_t& height, std::uint32_t& faces);
  // The file's pixels, reusing `existing` when it fits; null when the file
  // cannot be read.
  virtual NiPixelData* ReadImageFile(const char* path, NiPixelData* existing);
  virtual bool CanConvertPixelData(const NiPixelFormat& source, const NiPixelFormat& destination);
  // The source converted to `destination`: the source itself, `existing`
  // filled, or a new object (no uses yet); null when it cannot be done.
  virtual NiPixelData* ConvertPixelData(NiPixelData& source, const NiPixelFormat& destination,
                                        NiPixelData* existing, bool mipmap);

  // The current converter.
  static void SetImageConverter(NiImageConverter* converter);
  static NiImageConverter* GetImageConverter();

  // The texture quality sub-folder ("DefaultTexture", "LowerTexture"), or
  // null; stored as an owned, standardised copy.
  static void SetTextureSubfolder(const char* folder);
  static const char* GetTextureSubfolder();
  // The path to open for a texture: with a sub-folder, the path with the
  // sub-folder inserted before the file name, else with "DefaultTexture"
  // inserted, whichever exists first; otherwise the path unchanged. A new
  // raw block (NiRawFree) of kMaxPath characters.
  static char* ResolveTexturePath(const char* path);
  static void ResolveTexturePathHandle(const NiFixedString& path, NiFixedString& result);
  // False without a sub-folder (nothing is looked up). Else tries the path
  // with the sub-folder, with "DefaultTexture", and as it is, writing each
  // into `out` (kMaxPath characters); true at the first that exists.
  static bool FindTextureFile(const char* path, char* out);
  // A texture named `name` in a scene file of folder `base`, looked for
  // there and in "sharedTexture" folders one and two levels up; the result
  // is relative to `base`, or `name` unchanged when nothing is found.
  static void ResolveSharedTexturePath(const char* base, const char* name, NiFixedString& result);

  // The generated stand-in texture for a kind code (top bit set, low bits 0
  // to 13); null for other codes. Goes through the replaceable hook.
  using ErrorTextureFunction = NiPixelData* (*)(std::uint32_t kind);
  static NiPixelData* GetErrorTexture(std::uint32_t kind);
  static void SetErrorTextureFunction(ErrorTextureFunction function);
  // The default hook: a 32 by 32 two-colour checkerboard, cached per kind.
  static NiPixelData* BuildErrorTexture(std::uint32_t kind);
  // Changing the format releases every cached error texture.
  static void SetErrorTextureFormat(const NiPixelFormat& format);
  static const NiPixelFormat& GetErrorTextureFormat();
  static void ReleaseErrorTextures();

  // The main library's start-up (default converter, error-texture format)
  // and shutdown (converter, error textures).
  static void StartUp();
  static void ShutDown();

 protected:
  // The file opened for reading with a 32 KB buffer, or null.
  static NiByteStream* OpenImageFile(const char* path);
  // The extension of `path` after standardising it (with its full stop).
  static void GetExtension(const char* path, char* extension, std::uint32_t size);

  NifImageFileReader m_kNifReader;
};

using NiImageConverterPtr = NiPointer<NiImageConverter>;
