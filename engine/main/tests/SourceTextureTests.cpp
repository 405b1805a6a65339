// Source textures, cube maps, persistent texture data, render buffers and
// the pixel data, palettes and pixel formats of scene files.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "TextureTestSupport.h"
#include "engine/main/property/NiTexturingProperty.h"
#include "engine/main/render/Ni2DBuffer.h"
#include "engine/main/render/NiDepthStencilBuffer.h"
#include "engine/main/render/NiRenderStateTables.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/texture/NiDevImageConverter.h"
#include "engine/main/texture/NiPersistentSrcTextureRendererData.h"
#include "engine/main/texture/NiPixelData.h"
#include "engine/main/texture/NiSourceCubeMap.h"
#include "engine/main/texture/NiSourceTexture.h"
#include "engine/main/texture/NiTextureRendererInterface.h"
#include "engine/main/texture/NifImageFileReader.h"
#include "engine/main/tools/ImageFileBuilder.h"
#include "engine/system/NiDebugStringList.h"
#include "engine/system/NiFileSystem.h"
#include "engine/system/NiMemoryStream.h"
#include "platform/FileSystem.h"

namespace enginetest {
namespace {

using scenetools::Bytes;
using scenetools::RawNifWriter;
using scenetools::SceneBuilder;
using PF = NiPixelFormat;

// A renderer that records what it is asked and answers as told.
class FakeRenderer : public NiTextureRendererInterface {
 public:
  bool accept = true;
  int textures = 0;
  int cubeMaps = 0;
  int copies = 0;
  int palettes = 0;
  bool CreateSourceTextureRendererData(NiSourceTexture& texture) override {
    ++textures;
    if (accept) texture.SetRendererData(new NiTexture::RendererData(8, 4));
    return accept;
  }
  bool CreateSourceCubeMapRendererData(NiSourceCubeMap&) override {
    ++cubeMaps;
    return accept;
  }
  bool CreateDepthStencilRendererData(NiDepthStencilBuffer&, const NiPixelFormat&, std::uint32_t) override {
    return accept;
  }
  bool FastCopy(Ni2DBuffer&, Ni2DBuffer&, const void*, std::uint32_t, std::uint32_t) override {
    ++copies;
    return true;
  }
  bool Copy(Ni2DBuffer&, Ni2DBuffer&, const void*, const void*, std::uint32_t) override {
    ++copies;
    return true;
  }
  void RegisterBuffer(Ni2DBuffer&) override {}
  void PaletteChanged(NiPalette&) override { ++palettes; }
};

class BufferData : public Ni2DBuffer::RendererData {
 public:
  explicit BufferData(bool surface) : m_bSurface(surface) {}
  bool HasSurface() const override { return m_bSurface; }

 private:
  bool m_bSurface;
};

std::set<std::string>& Files() {
  static std::set<std::string> files;
  return files;
}
bool FakeAccessible(const char* path, std::uint32_t mode) { return mode == 0 && Files().count(path) != 0; }

class SourceTextureTest : public TextureClassesTest {
 protected:
  void TearDown() override {
    NiTextureRendererInterface::Set(nullptr);
    NiSetFileAccessibleFunction(nullptr);
    Files().clear();
    TextureClassesTest::TearDown();
  }
  FakeRenderer renderer;
};

NiPixelDataPtr Pixels(std::uint32_t w, std::uint32_t h, const PF& format, std::uint8_t fill,
                      std::uint32_t levels = 1) {
  NiPixelDataPtr data = new NiPixelData(w, h, format, levels, 1);
  std::memset(data->GetPixels(), fill, data->GetTotalSizeInBytes());
  return data;
}

TEST_F(SourceTextureTest, DefaultsAndStreamedOrderOfPreferences) {
  NiSourceTexturePtr texture = new NiSourceTexture;
  EXPECT_EQ(texture->GetFormatPreferences().m_ePixelLayout, 6u);
  EXPECT_EQ(texture->GetFormatPreferences().m_eAlphaFmt, 3u);
  EXPECT_EQ(texture->GetFormatPreferences().m_eMipMapped, 2u);
  EXPECT_TRUE(texture->GetStatic());
  EXPECT_FALSE(texture->GetRendererHint());
  EXPECT_FALSE(texture->GetKeepPersistentData());

  // No data: an external file with link -1; layout, mipmap, alpha order.
  const Bytes file = SceneBuilder::Save({texture});
  const Bytes tail = {1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 6, 0, 0, 0, 2, 0, 0,
                      0, 3,    0,    0,    0,    1,    0,    0,    1,    0, 0, 0, 0, 0, 0, 0};
  ASSERT_GT(file.size(), tail.size());
  EXPECT_TRUE(std::equal(tail.begin(), tail.end(), file.end() - tail.size()));
}

TEST_F(SourceTextureTest, PreloadAsksTheRenderer) {
  NiTextureRendererInterface::Set(&renderer);
  renderer.accept = false;
  EXPECT_EQ(NiSourceTexture::Create("a.dds"), nullptr);
  EXPECT_EQ(renderer.textures, 1);

  renderer.accept = true;
  NiSourceTexturePtr texture = NiSourceTexture::CreateFromPixelData(Pixels(2, 2, PF::RGB24, 5));
  ASSERT_NE(texture, nullptr);
  // The renderer made its copy: static pixel data is dropped.
  EXPECT_EQ(texture->GetSourcePixelData(), nullptr);
  EXPECT_EQ(texture->GetWidth(), 8u);

  NiTextureRendererInterface::Set(nullptr);
  NiSourceTexturePtr kept = NiSourceTexture::CreateFromPixelData(Pixels(2, 2, PF::RGB24, 5));
  ASSERT_NE(kept, nullptr);
  EXPECT_NE(kept->GetSourcePixelData(), nullptr);
  EXPECT_EQ(kept->GetWidth(), 2u);
}

TEST_F(SourceTextureTest, InternalPixelDataRoundTrips) {
  NiSourceTexture::SetPreload(false);
  NiPixelDataPtr data = Pixels(4, 2, PF::PAL8, 3);
  NiPalette::PaletteEntry entries[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
  data->SetPalette(new NiPalette(true, 4, entries));
  NiSourceTexturePtr texture = NiSourceTexture::CreateFromPixelData(data);
  NiObjectPtr loaded = RoundTrip(texture);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(texture));
  auto* again = static_cast<NiSourceTexture*>(loaded.Get());
  ASSERT_NE(again->GetSourcePixelData(), nullptr);
  ASSERT_NE(again->GetSourcePixelData()->GetPalette(), nullptr);
  EXPECT_EQ(again->GetSourcePixelData()->GetPalette()->GetEntries()[3].m_ucAlpha, 16);
  EXPECT_EQ(again->GetWidth(), 4u);
}

TEST_F(SourceTextureTest, RendererHintWithoutKeepByteBeforeTwentyTwoFour) {
  NiSourceTexture::SetPreload(false);
  RawNifWriter w(0x14020003);
  Bytes t;
  w.ObjectNET(t, "tex");
  w.U8(t, 1);
  w.Name(t, "file.dds");
  w.I32(t, -1);
  w.U32(t, 1);
  w.U32(t, 0);
  w.U32(t, 2);
  w.U8(t, 0);
  w.U8(t, 1);  // renderer hint; no keep byte follows
  w.AddTopLevel(w.AddObject(w.AddClass("NiSourceTexture"), t));
  NiObjectPtr loaded = LoadRaw(w);
  auto* texture = NiDynamicCast<NiSourceTexture>(loaded.Get());
  ASSERT_NE(texture, nullptr);
  EXPECT_TRUE(texture->GetRendererHint());
  EXPECT_FALSE(texture->GetKeepPersistentData());
  EXPECT_FALSE(texture->GetStatic());
  EXPECT_EQ(texture->GetFormatPreferences().m_ePixelLayout, 1u);
  EXPECT_EQ(texture->GetFormatPreferences().m_eMipMapped, 0u);
  EXPECT_EQ(texture->GetFormatPreferences().m_eAlphaFmt, 2u);
  EXPECT_STREQ(texture->GetFileName(), "file.dds");
}

TEST_F(SourceTextureTest, OneTextureObjectPerImageFileInALoad) {
  NiSourceTexture::SetPreload(false);
  NiSetFileAccessibleFunction(&FakeAccessible);
  Files().insert("shared.tga");
  NiNodePtr root = SceneBuilder::MakeNode("root");
  NiTexturingPropertyPtr first = new NiTexturingProperty;
  NiTexturingPropertyPtr second = new NiTexturingProperty;
  first->SetBaseTexture(NiSourceTexture::Create("shared.tga"));
  second->SetBaseTexture(NiSourceTexture::Create("shared.tga"));
  ASSERT_NE(first->GetBaseTexture(), second->GetBaseTexture());
  const Bytes file = SceneBuilder::Save({first, second});
  std::vector<NiObjectPtr> loaded = SceneBuilder::Load(file);
  ASSERT_EQ(loaded.size(), 2u);
  NiTexture* a = static_cast<NiTexturingProperty*>(loaded[0].Get())->GetBaseTexture();
  NiTexture* b = static_cast<NiTexturingProperty*>(loaded[1].Get())->GetBaseTexture();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a, b);
  EXPECT_STREQ(static_cast<NiSourceTexture*>(a)->GetPlatformFileName(), "shared.tga");
}

TEST_F(SourceTextureTest, LoadPixelDataReadsTheFileThroughTheConverter) {
  NiSourceTexture::SetPreload(false);
  NiImageConverter::SetImageConverter(new NiDevImageConverter);
  platform::MakeDirectories("SourceTextureTest");
  imagefile::TgaHeader h;
  h.width = 2;
  h.height = 1;
  const Bytes tga = imagefile::Tga(h, {}, Bytes{1, 2, 3, 4, 5, 6});
  ASSERT_TRUE(platform::WriteWholeFile("SourceTextureTest/img.tga", tga.data(), tga.size()));
  NiSourceTexturePtr texture = NiSourceTexture::Create("SourceTextureTest/img.tga");
  EXPECT_STREQ(texture->GetFileName(), "SourceTextureTest\\img.tga");
  EXPECT_EQ(texture->GetWidth(), 0u);
  texture->LoadPixelData();
  ASSERT_NE(texture->GetSourcePixelData(), nullptr);
  EXPECT_EQ(texture->GetWidth(), 2u);
  EXPECT_EQ(texture->GetSourcePixelData()->GetPixels()[0], 3);
  // Without a renderer nothing is dropped.
  EXPECT_TRUE(texture->CreateRendererData());
  EXPECT_NE(texture->GetSourcePixelData(), nullptr);
  NiImageConverter::SetImageConverter(new NiImageConverter);
}

TEST_F(SourceTextureTest, PersistentDataStreamsAndDescribesItself) {
  NiPointer<NiPersistentSrcTextureRendererData> data = new NiPersistentSrcTextureRendererData;
  data->SetPixelFormat(PF::DXT1);
  ASSERT_TRUE(data->AllocateData(2, 1, 24));
  data->SetLevel(0, 8, 4, 0);
  data->SetLevel(1, 4, 2, 16);
  for (std::uint32_t i = 0; i < 24; ++i) data->GetPixels()[i] = static_cast<std::uint8_t>(i);
  data->SetTargetPlatform(NiPersistentSrcTextureRendererData::NI_DX9);
  NiObjectPtr loaded = RoundTrip(data);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(data));

  NiDebugStringList lines;
  data->SetTargetPlatform(9);
  data->AddDebugStrings(&lines);
  EXPECT_STREQ(lines.GetAt(lines.GetSize() - 1), "TargetPlatform = UNKNOWN!");
  EXPECT_STREQ(lines.GetAt(lines.GetSize() - 2), "FaceSizeInBytes = 24");

  // A 20.2.0.5 file has no second size: it is the face size.
  RawNifWriter w(0x14020005);
  Bytes r;
  for (std::uint32_t v : {1u, 24u}) w.U32(r, v);          // code RGBA, then bits (byte)
  r.pop_back(), r.pop_back(), r.pop_back();               // bits per pixel is one byte
  for (std::uint32_t v : {0xFFFFFFFFu, 0u}) w.U32(r, v);  // hint, extra data
  w.U8(r, 1);                                             // flags
  w.U32(r, 0);                                            // tiling
  for (int c = 0; c < 4; ++c) {
    w.U32(r, c < 3 ? c : 19);
    w.U32(r, c < 3 ? 0 : 5);
    w.U8(r, c < 3 ? 8 : 0);
    w.U8(r, 0);
  }
  w.I32(r, -1);  // palette
  w.U32(r, 1);   // levels
  w.U32(r, 3);   // pixel size
  w.U32(r, 1);
  w.U32(r, 1);
  w.U32(r, 0);
  w.U32(r, 3);  // face size
  w.U32(r, 1);  // faces
  w.U32(r, 0);  // platform
  for (std::uint8_t b : {7, 8, 9}) w.U8(r, b);
  w.AddTopLevel(w.AddObject(w.AddClass("NiPersistentSrcTextureRendererData"), r));
  NiObjectPtr old = LoadRaw(w);
  auto* persistent = NiDynamicCast<NiPersistentSrcTextureRendererData>(old.Get());
  ASSERT_NE(persistent, nullptr);
  EXPECT_EQ(persistent->GetPadSize(), 3u);
  EXPECT_EQ(persistent->GetPixels()[2], 9);
}

TEST_F(SourceTextureTest, KeptPersistentDataTravelsWithTheTexture) {
  NiSourceTexture::SetPreload(false);
  NiPointer<NiPersistentSrcTextureRendererData> data = new NiPersistentSrcTextureRendererData;
  data->SetPixelFormat(PF::RGBA32);
  ASSERT_TRUE(data->AllocateData(1, 1, 4));
  data->SetLevel(0, 1, 1, 0);
  NiSourceTexturePtr texture = NiSourceTexture::Create("p.dds", NiTexture::FormatPrefs(), false, true);
  texture->SetPersistentSourceRendererData(data);
  NiObjectPtr loaded = RoundTrip(texture);
  ASSERT_NE(loaded, nullptr);
  auto* again = static_cast<NiSourceTexture*>(loaded.Get());
  ASSERT_NE(again->GetPersistentSourceRendererData(), nullptr);
  EXPECT_EQ(again->GetSourcePixelData(), nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(texture));
}

TEST_F(SourceTextureTest, OldCubeMapsAssembleTheirSixFaces) {
  NiSourceTexture::SetPreload(false);
  RawNifWriter w(0x0A030005);
  std::vector<std::int32_t> faces;
  const std::uint16_t pixelClass = w.AddClass("NiPixelData");
  for (int face = 0; face < 6; ++face) {
    Bytes p;
    // The pixel format of these files: no extra flag yet.
    w.U32(p, 0);
    w.U8(p, 24);
    w.I32(p, -1);
    w.U32(p, 0);
    w.U8(p, 1);
    w.U32(p, 0);
    for (int c = 0; c < 4; ++c) {
      w.U32(p, c < 3 ? c : 19);
      w.U32(p, c < 3 ? 0 : 5);
      w.U8(p, c < 3 ? 8 : 0);
      w.U8(p, 0);
    }
    w.I32(p, -1);
    w.U32(p, 2);  // levels
    w.U32(p, 3);
    for (std::uint32_t v : {2u, 2u, 0u, 1u, 1u, 12u}) w.U32(p, v);
    w.U32(p, 15);  // face size; no face count in this version
    for (int i = 0; i < 15; ++i) w.U8(p, static_cast<std::uint8_t>(face * 10 + i));
    faces.push_back(w.AddObject(pixelClass, p));
  }
  Bytes c;
  w.ObjectNET(c, "cube");
  w.U8(c, 0);
  for (int face = 0; face < 6; ++face) w.U32(c, 0);
  for (std::int32_t link : faces) w.I32(c, link);
  w.U32(c, 6);
  w.U32(c, 2);
  w.U32(c, 3);
  w.U8(c, 1);
  w.AddTopLevel(w.AddObject(w.AddClass("NiSourceCubeMap"), c));
  NiObjectPtr loaded = LoadRaw(w);
  auto* cube = NiDynamicCast<NiSourceCubeMap>(loaded.Get());
  ASSERT_NE(cube, nullptr);
  NiPixelData* data = cube->GetSourcePixelData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetNumFaces(), 6u);
  EXPECT_EQ(data->GetNumMipmapLevels(), 2u);
  EXPECT_EQ(data->GetPixelFormat(), PF::RGB24);
  EXPECT_EQ(data->GetPixels(0, 3) - data->GetPixels(0, 0), 3 * 16);
  EXPECT_EQ(data->GetPixels(0, 3)[0], 30);
  EXPECT_EQ(data->GetPixels(1, 5)[2], 64);
}

TEST_F(SourceTextureTest, CurrentCubeMapsStreamLikeSourceTextures) {
  NiSourceTexture::SetPreload(false);
  NiTextureRendererInterface::Set(&renderer);
  NiSourceCubeMapPtr cube = NiSourceCubeMap::Create("sky.dds");
  ASSERT_NE(cube, nullptr);
  NiObjectPtr loaded = RoundTrip(cube);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->GetTypeRecord(), &NiSourceCubeMap::ms_kTypeRecord);
  EXPECT_TRUE(loaded->IsEqualTo(cube));
  NiSourceTexture::SetPreload(true);
  renderer.accept = false;
  EXPECT_EQ(NiSourceCubeMap::Create("sky.dds"), nullptr);
  EXPECT_EQ(renderer.cubeMaps, 1);
}

TEST_F(SourceTextureTest, BuffersAndTheRenderer) {
  NiTextureRendererInterface::Set(&renderer);
  EXPECT_EQ(NiDepthStencilBuffer::Create(4, 4, PF::RGBA32), nullptr);
  NiDepthStencilBufferPtr depth = NiDepthStencilBuffer::Create(4, 4, PF::D24S8);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(depth->GetWidth(), 4u);
  renderer.accept = false;
  EXPECT_EQ(NiDepthStencilBuffer::Create(4, 4, PF::D24S8), nullptr);

  EXPECT_EQ(Ni2DBuffer::CreateWithData(4, 4, nullptr), nullptr);
  NiPointer<BufferData> none = new BufferData(false);
  EXPECT_EQ(Ni2DBuffer::CreateWithData(4, 4, none), nullptr);
  Ni2DBufferPtr withData = Ni2DBuffer::CreateWithData(4, 4, new BufferData(true));
  Ni2DBufferPtr plain = Ni2DBuffer::Create(4, 4);
  ASSERT_NE(withData, nullptr);
  EXPECT_FALSE(withData->FastCopy(*plain, nullptr, 0, 0));
  EXPECT_FALSE(plain->Copy(*withData, nullptr, nullptr, 0));
  EXPECT_EQ(renderer.copies, 0);
  plain->SetRendererData(new BufferData(true));
  EXPECT_TRUE(withData->FastCopy(*plain, nullptr, 0, 0));
  EXPECT_EQ(renderer.copies, 1);

  ASSERT_TRUE(NiRenderStateTables::IsReady());
  EXPECT_EQ(NiRenderStateTables::GetScaled(3), 768u);
  EXPECT_EQ(NiRenderStateTables::GetByte(14), 14);
  EXPECT_EQ(NiRenderStateTables::GetFirstSwitch(), 1);
  EXPECT_EQ(NiRenderStateTables::GetFourthValue(), 0);
}

TEST_F(SourceTextureTest, PixelDataAndPalettesOfSceneFiles) {
  NiPixelDataPtr data = Pixels(4, 4, PF::DXT5, 0x5A, 0);
  NiObjectPtr loaded = RoundTrip(data);
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->IsEqualTo(data));

  NiTextureRendererInterface::Set(&renderer);
  NiPalette::PaletteEntry entries[16] = {};
  NiPointer<NiPalette> small = new NiPalette(false, 16, entries);
  EXPECT_EQ(renderer.palettes, 1);
  NiObjectPtr loadedPalette = RoundTrip(small);
  ASSERT_NE(loadedPalette, nullptr);
  EXPECT_EQ(static_cast<NiPalette*>(loadedPalette.Get())->GetNumEntries(), 16u);
  EXPECT_EQ(renderer.palettes, 2);

  // A level table that is not the format's own layout fails the load.
  RawNifWriter w(NiObjectStream::kCurrentVersion);
  Bytes p;
  w.U32(p, 0);
  w.U8(p, 24);
  w.I32(p, -1);
  w.U32(p, 0);
  w.U8(p, 1);
  w.U32(p, 0);
  w.U8(p, 0);
  for (int c = 0; c < 4; ++c) {
    w.U32(p, c < 3 ? c : 19);
    w.U32(p, c < 3 ? 0 : 5);
    w.U8(p, c < 3 ? 8 : 0);
    w.U8(p, 0);
  }
  w.I32(p, -1);
  w.U32(p, 1);
  w.U32(p, 3);
  for (std::uint32_t v : {4u, 4u, 0u}) w.U32(p, v);
  w.U32(p, 12);  // a 4 by 4 RGB24 level needs 48 bytes
  w.U32(p, 1);
  for (int i = 0; i < 12; ++i) w.U8(p, 0);
  w.AddTopLevel(w.AddObject(w.AddClass("NiPixelData"), p));
  EXPECT_EQ(LoadRaw(w), nullptr);
}

TEST_F(SourceTextureTest, PixelFormatsOfOlderFiles) {
  // 20.3.0.3: signed derived from kind and representation; 20.3.0.4: as
  // stored.
  for (std::uint32_t version : {0x14030003u, 0x14030004u}) {
    RawNifWriter w(version);
    Bytes p;
    w.U32(p, 1);
    w.U8(p, 64);
    w.I32(p, -1);
    w.U32(p, 0);
    w.U8(p, 1);
    w.U32(p, 0);
    if (version >= 0x14030004u) w.U8(p, 0);
    const std::uint32_t kinds[4] = {5, 0, 0, 3};
    const std::uint32_t reps[4] = {0, 0, 2, 1};
    for (int c = 0; c < 4; ++c) {
      w.U32(p, kinds[c]);
      w.U32(p, reps[c]);
      w.U8(p, 16);
      w.U8(p, c == 1 ? 1 : 0);
    }
    w.I32(p, -1);
    w.U32(p, 1);
    w.U32(p, 8);
    for (std::uint32_t v : {1u, 1u, 0u}) w.U32(p, v);
    w.U32(p, 8);
    w.U32(p, 1);
    for (int i = 0; i < 8; ++i) w.U8(p, 0);
    w.AddTopLevel(w.AddObject(w.AddClass("NiPixelData"), p));
    NiObjectPtr loaded = LoadRaw(w);
    auto* data = NiDynamicCast<NiPixelData>(loaded.Get());
    ASSERT_NE(data, nullptr) << std::hex << version;
    const PF& f = data->GetPixelFormat();
    if (version < 0x14030004u) {
      EXPECT_EQ(f.GetComponent(0).m_bSigned, 1);  // an offset
      EXPECT_EQ(f.GetComponent(1).m_bSigned, 0);  // byte ignored
      EXPECT_EQ(f.GetComponent(2).m_bSigned, 1);  // float
      EXPECT_EQ(f.GetComponent(3).m_bSigned, 1);  // half float
    } else {
      EXPECT_EQ(f.GetComponent(0).m_bSigned, 0);
      EXPECT_EQ(f.GetComponent(1).m_bSigned, 1);
      EXPECT_EQ(f.GetComponent(2).m_bSigned, 0);
    }
  }
}

TEST_F(SourceTextureTest, PixelFormatsOfMaskFiles) {
  // Up to 10.3.0.2 a format is a code and four masks; a little-endian ARGB
  // word is BGRA32, other 32-bit masks RGBA32.
  struct Case {
    std::uint32_t red, green, blue, alpha;
    const PF* expected;
  };
  for (const Case& c : {Case{0xFF0000, 0xFF00, 0xFF, 0xFF000000, &PF::BGRA32},
                        Case{0xFF, 0xFF00, 0xFF0000, 0xFF000000, &PF::RGBA32}}) {
    RawNifWriter w(0x0A030002);
    Bytes p;
    for (std::uint32_t v : {1u, c.red, c.green, c.blue, c.alpha, 32u, 0u, 0u, 0u}) w.U32(p, v);
    w.I32(p, -1);
    w.U32(p, 1);
    w.U32(p, 4);
    for (std::uint32_t v : {1u, 1u, 0u}) w.U32(p, v);
    w.U32(p, 4);
    for (int i = 0; i < 4; ++i) w.U8(p, 0);
    w.AddTopLevel(w.AddObject(w.AddClass("NiPixelData"), p));
    NiObjectPtr loaded = LoadRaw(w);
    auto* data = NiDynamicCast<NiPixelData>(loaded.Get());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetPixelFormat(), *c.expected);
    EXPECT_EQ(data->GetNumFaces(), 1u);
  }
}

TEST_F(SourceTextureTest, SceneFileImageReader) {
  NifImageFileReader reader;
  EXPECT_TRUE(reader.AcceptsExtension(".NIF"));
  EXPECT_FALSE(reader.AcceptsExtension(".kf"));
  NiPixelDataPtr data = Pixels(4, 2, PF::RGBA32, 9, 0);
  auto read = [&](const Bytes& file, bool& header) {
    NiMemoryStream stream(file.data(), static_cast<std::uint32_t>(file.size()));
    std::uint32_t w = 0, h = 0, faces = 0;
    PF format;
    bool mipmap = false;
    header = reader.ReadImageHeader(stream, w, h, format, mipmap, faces);
    if (header) {
      EXPECT_EQ(w, 4u);
      EXPECT_EQ(h, 2u);
      EXPECT_TRUE(mipmap);
      EXPECT_EQ(format, PF::RGBA32);
    }
    NiMemoryStream again(file.data(), static_cast<std::uint32_t>(file.size()));
    return NiPixelDataPtr(reader.ReadImagePixels(again, nullptr));
  };
  bool header = false;
  NiPixelDataPtr one = read(SceneBuilder::Save({data}), header);
  EXPECT_TRUE(header);
  ASSERT_NE(one, nullptr);
  EXPECT_TRUE(one->IsEqualTo(data));
  EXPECT_EQ(read(SceneBuilder::Save({data, data}), header), nullptr);
  EXPECT_FALSE(header);
  NiNodePtr node = SceneBuilder::MakeNode("n");
  EXPECT_EQ(read(SceneBuilder::Save({node}), header), nullptr);
  EXPECT_FALSE(header);
}

}  // namespace
}  // namespace enginetest
