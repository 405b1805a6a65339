#pragma once
// A source texture with six faces. Current scene files store it exactly
// like a source texture; files of 10.3.0.5 and older store six face images
// (files or pixel-data links) that are assembled into one six-face
// pixel-data object.
#include <cstdint>

#include "engine/main/texture/NiSourceTexture.h"

class NiSourceCubeMap : public NiSourceTexture {
  NiDeclareType

      public : static constexpr std::uint32_t kFaces = 6;

  NiSourceCubeMap();
  ~NiSourceCubeMap() override;

  // A cube map of a six-face image file. With preload on the pixel data is
  // read at once and the renderer makes its data; null when it refuses.
  static NiSourceCubeMap* Create(const char* fileName, const FormatPrefs& prefs = FormatPrefs());

  void LoadPixelData() override;
  void DestroyAppPixelData() override;
  bool CreateRendererData() override;

  // One six-face pixel-data object with face 0's size, format and levels;
  // null when the faces do not all match it.
  static NiPixelData* AssembleFaces(NiPixelData* const faces[kFaces]);

  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  void AfterLinks(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint8_t m_ucReserved = 0;
  // Set while an old file's six face links wait to be resolved.
  bool m_bOldFaceLinks = false;
};

using NiSourceCubeMapPtr = NiPointer<NiSourceCubeMap>;
