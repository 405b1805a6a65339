// The presentation objects the client holds: the effect queue, the notice
// lines, the key map, the options file and the screen-texture slots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "presentation/NDInput.h"
#include "presentation/NScreenTextureDraw.h"
#include "presentation/cltClientConfig.h"
#include "presentation/cltMusic.h"
#include "presentation/cltTextMotion.h"

TEST(cltMusic, QueuesFiveDistinctNonZeroEffectsInOrder) {
  cltMusic music;
  EXPECT_FALSE(music.PushEffectSound(0, 0, 0));
  for (int e = 1; e <= 5; ++e) EXPECT_TRUE(music.PushEffectSound(e * 10, 0, 0));
  EXPECT_FALSE(music.PushEffectSound(60, 0, 0));  // full
  EXPECT_EQ(music.PopEffectSound(), 10);
  EXPECT_FALSE(music.PushEffectSound(20, 0, 0));  // already waiting
  EXPECT_TRUE(music.PushEffectSound(60, 0, 0));
  for (int e : {20, 30, 40, 50, 60}) EXPECT_EQ(music.PopEffectSound(), e);
  EXPECT_EQ(music.PopEffectSound(), 0);
}

TEST(cltMusic, SoundNamesAreCutTo127CharactersAndGroupsKeepTheirFlag) {
  cltMusic music;
  const std::string longName(200, 'v');
  music.SetVoiceGroup(3, {{longName, "b.ogg"}, 7});
  music.SetAmbientGroup(3, {{"wind.ogg"}, 1});
  const cltMusic::SoundGroup* voices = music.GetVoiceGroup(3);
  ASSERT_NE(voices, nullptr);
  EXPECT_EQ(voices->names[0].size(), cltMusic::kMaxSoundName);
  EXPECT_EQ(voices->flag, 7);
  EXPECT_EQ(music.GetAmbientGroup(3)->names[0], "wind.ogg");
  EXPECT_EQ(music.GetVoiceGroup(4), nullptr);
  EXPECT_EQ(music.GetAmbientGroup(4), nullptr);

  music.PlayVoice(longName, 5);
  EXPECT_EQ(music.GetVoiceName(), longName.substr(0, 127));
  EXPECT_EQ(music.GetVoiceFlag(), 5);
  music.StopVoice();
  EXPECT_FALSE(music.IsVoicePlaying());
  EXPECT_EQ(music.GetVoiceFlag(), 0);
}

TEST(cltTextMotion, SplitsAtCrLfRefusesLongTextsAndKeepsFiveLines) {
  cltTextMotion motion;
  EXPECT_TRUE(motion.SetLineforText(u"one\r\ntwo", 3, 1));
  ASSERT_EQ(motion.Lines().size(), 2u);
  EXPECT_EQ(motion.Lines()[1].text, u"two");
  EXPECT_EQ(motion.Lines()[1].colourKind, 3);
  EXPECT_FALSE(motion.SetLineforText(std::u16string(256, u'x').c_str(), 0, 1));
  EXPECT_TRUE(motion.SetLineforText(std::u16string(255, u'x').c_str(), 0, 1));
  EXPECT_FALSE(motion.SetLineforText(nullptr, 0, 1));
  for (int i = 0; i < 6; ++i) motion.SetLineforText(u"n", 0, 1);
  EXPECT_EQ(motion.Lines().size(), 5u);
}

TEST(cltTextMotion, TextColoursOfKindsOneToThirtyTwoAndOthersAsThemselves) {
  struct Row {
    std::int32_t kind;
    std::uint32_t color;
  } rows[] = {{1, 0xFF000000u},  {2, 0xFFE3E3E3u},  {5, 0xFF3030FEu},  {6, 0xFFFFD52Eu},
              {20, 0xFFFFD52Eu}, {19, 0xFF5AE248u}, {28, 0xFF90A2FFu}, {30, 0xFF5EEABDu},
              {32, 0xFF85DCF5u}, {0, 0u},           {33, 33u},         {-7, 0xFFFFFFF9u}};
  for (const Row& row : rows) EXPECT_EQ(cltTextMotion::GetTextColor(row.kind), row.color) << row.kind;
}

TEST(NDInput, PressedOnlyInTheFrameTheKeyWentDown) {
  NDInput input;
  input.SetKey(46, true);
  EXPECT_TRUE(input.IsKeyPressed(46));
  EXPECT_TRUE(input.IsKeyDown(46));
  input.BeginFrame();
  EXPECT_FALSE(input.IsKeyPressed(46));
  EXPECT_TRUE(input.IsKeyDown(46));
  input.SetKey(0, true);
  EXPECT_FALSE(input.IsKeyPressed(0));
  input.SetSuppressed(true);
  EXPECT_FALSE(input.IsKeyDown(46));
}

TEST(cltClientConfig, ReadsTheKeysItKnowsAndFallsBackTo1024By768) {
  cltClientConfig config;
  const std::string text =
      "EffectSound: 0 2\r\nresolution: 1280 720 32\r\nfullscreenmode: 1\r\nFrontServer: 3\r\nbad "
      "line\r\nx:\r\n";
  config.Parse(text.data(), text.size());
  EXPECT_EQ(config.GetFirstByte(), 0);
  EXPECT_EQ(config.GetEffectVolume(), 2);
  EXPECT_TRUE(config.IsFullScreen());
  EXPECT_EQ(config.GetFrontServer(), 3);
  config.CheckResolution([](std::int32_t w, std::int32_t h) { return w == 1280 && h == 720; });
  EXPECT_EQ(config.GetWidth(), 1280);
  config.CheckResolution([](std::int32_t, std::int32_t) { return false; });
  EXPECT_EQ(config.GetWidth(), 1024);
  EXPECT_EQ(config.GetHeight(), 768);
  const std::string negative = "frontserver: -4\n";
  config.Parse(negative.data(), negative.size());
  EXPECT_EQ(config.GetFrontServer(), 0);
}

TEST(NScreenTextureDraw, TakesTheSizeOfATgaAndShowsItsSlot) {
  const std::string path = "screen_texture_test.tga";
  std::uint8_t header[18] = {0, 0, 2};
  header[12] = 0x20;  // 800
  header[13] = 0x03;
  header[14] = 0x58;  // 600
  header[15] = 0x02;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(header, 1, sizeof header, f);
  std::fclose(f);
  NScreenTextureDraw draw;
  ASSERT_TRUE(draw.LoadTexture(24, path));
  std::int32_t w = 0;
  std::int32_t h = 0;
  ASSERT_TRUE(draw.GetTextureSize(24, w, h));
  EXPECT_EQ(w, 800);
  EXPECT_EQ(h, 600);
  EXPECT_FALSE(draw.LoadTexture(47, path));
  EXPECT_TRUE(draw.LoadTexture(25, "missing.tga"));
  ASSERT_TRUE(draw.GetTextureSize(25, w, h));
  EXPECT_EQ(w, 0);
  EXPECT_FALSE(draw.IsShown(24));
  draw.Show(24, 112, 84, 800, 600);
  EXPECT_TRUE(draw.IsShown(24));
  draw.Release(24);
  EXPECT_FALSE(draw.IsShown(24));
  std::remove(path.c_str());
}
