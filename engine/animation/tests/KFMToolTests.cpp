// Reading .kfm actor descriptions in both forms, and the tool's editing
// operations.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AnimationTestSupport.h"
#include "engine/animation/NiKFMTool.h"

namespace {

using animtest::Bytes;
using animtest::F32;
using animtest::U32;
using RC = NiKFMTool::KFM_RC;

void Line(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
  out.push_back('\n');
}

void Str(Bytes& out, const std::string& text) {
  U32(out, static_cast<std::uint32_t>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

// A binary body of the 2.2.0.0 layout: model path and root, the default
// transitions, two sequences (10 -> 20 a BLEND with one pair, 20 -> 10 the
// default sync transition) and one group.
Bytes BinaryFile(const std::string& version, const std::string& animationFile = "walk.kf") {
  Bytes out;
  Line(out, ";Keldmoor KFM File Version " + version + "b");
  out.push_back(1);  // little-endian writer
  Str(out, "\\models\\actor.nif");
  Str(out, "Bip01");
  U32(out, 1);  // default sync: MORPH
  U32(out, 2);  // default non-sync: CROSSFADE
  F32(out, 0.5f);
  F32(out, 0.75f);
  U32(out, 2);
  U32(out, 10);
  Str(out, animationFile);
  U32(out, 0);  // animation index
  U32(out, 1);
  U32(out, 20);
  U32(out, 0);  // BLEND
  F32(out, 0.3f);
  U32(out, 1);
  Str(out, "end");
  Str(out, "start");
  U32(out, 0);  // chain
  U32(out, 20);
  Str(out, "run.kf");
  U32(out, 1);
  U32(out, 1);
  U32(out, 10);
  U32(out, 4);  // the default sync transition
  U32(out, 1);  // one group
  U32(out, 7);
  Str(out, "upper");
  U32(out, 1);
  for (std::uint32_t v : {10u, 3u}) U32(out, v);
  for (float f : {0.5f, 0.1f, 0.2f}) F32(out, f);
  U32(out, 20);
  return out;
}

RC Load(NiKFMTool& tool, const Bytes& bytes, const char* path = "C:\\game\\actors\\actor.kfm") {
  return tool.LoadFromMemory(bytes.data(), bytes.size(), path);
}

TEST(KFMTool, BinaryFormReadsSequencesTransitionsAndGroups) {
  NiKFMToolPtr tool = new NiKFMTool;
  ASSERT_EQ(Load(*tool, BinaryFile("2.2.0.0")), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(tool->GetBasePath(), "C:\\game\\actors\\");
  EXPECT_STREQ(tool->GetModelPath(), "\\models\\actor.nif");  // kept from 2.2.0.0 on
  EXPECT_STREQ(tool->GetFullModelPath(), "\\models\\actor.nif");
  EXPECT_STREQ(tool->GetModelRootName(), "Bip01");
  EXPECT_EQ(tool->GetSequenceIDs(), (std::vector<std::uint32_t>{10, 20}));
  EXPECT_STREQ(tool->GetFullSequenceFilename(10), "C:\\game\\actors\\walk.kf");
  EXPECT_FALSE(tool->GetFullSequenceFilename(99).Exists());
  const NiKFMTool::Transition* blend = tool->GetTransition(10, 20);
  ASSERT_NE(blend, nullptr);
  EXPECT_EQ(blend->m_eType, NiKFMTool::TYPE_BLEND);
  EXPECT_FLOAT_EQ(blend->m_fDuration, 0.3f);
  ASSERT_EQ(blend->m_kBlendPairs.size(), 1u);
  EXPECT_STREQ(blend->m_kBlendPairs[0].m_kStartKey, "end");
  EXPECT_STREQ(blend->m_kBlendPairs[0].m_kTargetKey, "start");
  const NiKFMTool::Transition* back = tool->GetTransition(20, 10);
  EXPECT_EQ(back, tool->GetDefaultSyncTransition());
  EXPECT_EQ(back->m_eType, NiKFMTool::TYPE_MORPH);
  EXPECT_FLOAT_EQ(back->m_fDuration, 0.5f);
  EXPECT_FLOAT_EQ(tool->GetDefaultNonSyncTransition()->m_fDuration, 0.75f);
  NiKFMTool::SequenceGroup* group = tool->GetSequenceGroup(7);
  ASSERT_NE(group, nullptr);
  EXPECT_STREQ(group->m_kName, "upper");
  ASSERT_EQ(group->m_kMembers.size(), 1u);
  EXPECT_EQ(group->m_kMembers[0].m_iPriority, 3);
  EXPECT_EQ(group->m_kMembers[0].m_iSynchronizeSequenceID, 20);
  bool valid = true;
  EXPECT_EQ(tool->IsValidTransition(20, 99, valid), NiKFMTool::KFM_SUCCESS);
  EXPECT_FALSE(valid);
  EXPECT_EQ(tool->IsValidTransition(99, 10, valid), NiKFMTool::KFM_ERR_SEQUENCE);
}

TEST(KFMTool, HeadersSelectTheFormAndRefuseOtherVersions) {
  struct Case {
    std::string header;
    RC expected;
  };
  const Case cases[] = {
      {";Keldmoor KFM File Version 2.2.0.0", NiKFMTool::KFM_ERR_FILE_FORMAT},
      {";Keldmoor KFM File Version 20.7.0.0b", NiKFMTool::KFM_ERR_FILE_VERSION},
      {";Keldmoor KFM File Version 2.2b", NiKFMTool::KFM_ERR_FILE_VERSION},
      {";Other KFM File Version 2.2.0.0b", NiKFMTool::KFM_ERR_FILE_VERSION},
      {";Keldmoor KFM File Version 1.1.0.0", NiKFMTool::KFM_SUCCESS},  // text form, empty
  };
  for (const Case& c : cases) {
    Bytes bytes;
    Line(bytes, c.header);
    NiKFMToolPtr tool = new NiKFMTool;
    EXPECT_EQ(Load(*tool, bytes), c.expected) << c.header;
  }
  NiKFMToolPtr tool = new NiKFMTool;
  EXPECT_EQ(tool->LoadFile("no\\such\\folder\\actor.kfm"), NiKFMTool::KFM_ERR_FILE_IO);
  // The other byte order.
  Bytes swapped = BinaryFile("2.2.0.0");
  swapped[std::string(";Keldmoor KFM File Version 2.2.0.0b\n").size()] = 0;
  EXPECT_EQ(Load(*tool, swapped), NiKFMTool::KFM_ERR_ENDIAN_MISMATCH);
}

TEST(KFMTool, LongStringsAndShortBodiesFailTheLoad) {
  const Bytes whole = BinaryFile("2.2.0.0");
  for (std::size_t cut : {whole.size() - 1, whole.size() - 30, std::size_t{45}}) {
    NiKFMToolPtr tool = new NiKFMTool;
    EXPECT_EQ(Load(*tool, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut))),
              NiKFMTool::KFM_ERR_FILE_VERSION)
        << cut;
  }
  NiKFMToolPtr tool = new NiKFMTool;
  EXPECT_EQ(Load(*tool, BinaryFile("2.2.0.0", std::string(1024, 'a'))), NiKFMTool::KFM_ERR_FILE_VERSION);
  EXPECT_EQ(Load(*tool, BinaryFile("2.2.0.0", std::string(1023, 'a'))), NiKFMTool::KFM_SUCCESS);
  // A sequence count the bytes left cannot hold.
  Bytes counted;
  Line(counted, ";Keldmoor KFM File Version 2.2.0.0b");
  counted.push_back(1);
  Str(counted, "m.nif");
  Str(counted, "root");
  for (int i = 0; i < 4; ++i) U32(counted, 0);
  U32(counted, 0x7FFFFFFF);
  EXPECT_EQ(Load(*tool, counted), NiKFMTool::KFM_ERR_FILE_VERSION);
}

TEST(KFMTool, OldBinaryPathsDropTheirLegacyRoot) {
  struct Case {
    const char* stored;
    const char* kept;
  };
  const Case cases[] = {
      {"\\a\\b.nif", "a\\b.nif"}, {"\\\\server\\b.nif", "\\\\server\\b.nif"}, {"\\\\b.nif", "b.nif"}};
  for (const Case& c : cases) {
    Bytes out;
    Line(out, ";Keldmoor KFM File Version 2.1.0.0b");
    out.push_back(1);
    Str(out, c.stored);
    Str(out, "root");
    for (int i = 0; i < 4; ++i) U32(out, 0);
    U32(out, 0);  // sequences
    U32(out, 0);  // groups
    NiKFMToolPtr tool = new NiKFMTool;
    ASSERT_EQ(Load(*tool, out), NiKFMTool::KFM_SUCCESS) << c.stored;
    EXPECT_STREQ(tool->GetModelPath(), c.kept);
  }
}

TEST(KFMTool, TextFormBuildsChainsAndGroups) {
  Bytes text;
  Line(text, ";Keldmoor KFM File Version 1.1.0.0");
  Line(text, "; a comment");
  Line(text, "");
  Line(text, "MODEL#actor.nif#Bip01#");
  Line(text, "ANIMATION#EVENTCODE 1#idle#idle.kf#INDEX 0#");
  Line(text, "\tTRANSITION#EVENTCODE 4#TYPE BLEND#DURATION 0.5#INTERMEDIATEANIMS 2#2#3#TEXTKEYPAIRS 0#");
  Line(text, "ANIMATION#EVENTCODE 2#crouch#D:\\anims\\crouch.kf#INDEX 1#");
  Line(text,
       "\tTRANSITION#EVENTCODE 3#TYPE BLEND#DURATION 0.2#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 1#end#start#");
  Line(text, "ANIMATION#EVENTCODE 3#sneak#NULL#INDEX 2#");
  Line(text, "ANIMATION#EVENTCODE 4#hide#hide.kf#INDEX 3#");
  Line(text,
       "\tTRANSITION#EVENTCODE 1#TYPE MORPH#DURATION 0.25#INTERMEDIATEANIMS 0#TEXTKEYPAIRS 1#NULL#NULL#");
  Line(text, "LAYERGROUP#GROUPID 5#arms#LAYERS 2#1#4#2#6#");
  Line(text, "END_KFM_FILE");
  NiKFMToolPtr tool = new NiKFMTool;
  ASSERT_EQ(Load(*tool, text, "actors/a.kfm"), NiKFMTool::KFM_SUCCESS);
  EXPECT_STREQ(tool->GetFullModelPath(), "actors\\actor.nif");
  const NiKFMTool::Transition* chain = tool->GetTransition(1, 4);
  ASSERT_NE(chain, nullptr);
  EXPECT_EQ(chain->m_eType, NiKFMTool::TYPE_CHAIN);
  ASSERT_EQ(chain->m_kChainInfo.size(), 2u);
  EXPECT_EQ(chain->m_kChainInfo[0].m_uiSequenceID, 2u);
  EXPECT_FLOAT_EQ(chain->m_kChainInfo[0].m_fDuration, 0.0f);  // hands over by blending at "end"
  EXPECT_EQ(chain->m_kChainInfo[1].m_uiSequenceID, 3u);
  EXPECT_FLOAT_EQ(chain->m_kChainInfo[1].m_fDuration, -1.0f);
  EXPECT_STREQ(tool->GetFullSequenceFilename(2), "D:\\anims\\crouch.kf");
  EXPECT_FALSE(tool->GetFullSequenceFilename(3).Exists());
  EXPECT_EQ(tool->GetTransition(4, 1)->m_eType, NiKFMTool::TYPE_MORPH);
  EXPECT_TRUE(tool->GetTransition(4, 1)->m_kBlendPairs.empty());
  ASSERT_NE(tool->GetSequenceGroup(5), nullptr);
  EXPECT_EQ(tool->GetSequenceGroup(5)->m_kMembers.size(), 2u);
  EXPECT_EQ(tool->GetSequenceGroup(5)->m_kMembers[1].m_iPriority, 6);

  for (const char* bad : {"ANIMATION#EVENTCODE x#a#a.kf#INDEX 0#", "TRANSITION#EVENTCODE 1#", "MODEL#"}) {
    Bytes broken;
    Line(broken, ";Keldmoor KFM File Version 1.1.0.0");
    Line(broken, bad);
    NiKFMToolPtr other = new NiKFMTool;
    EXPECT_EQ(Load(*other, broken), NiKFMTool::KFM_ERR_FILE_FORMAT) << bad;
  }
}

TEST(KFMTool, EditingOperationsReportMissingPartsAndLoopingChains) {
  NiKFMToolPtr tool = new NiKFMTool("base");
  EXPECT_EQ(tool->SetTransition(1, 2, NiKFMTool::TYPE_BLEND, 0.5f), NiKFMTool::KFM_ERR_SEQUENCE);
  tool->AddSequence(1, "a.kf", 0);
  tool->AddSequence(2, "b.kf", 0);
  EXPECT_EQ(tool->AddBlendPair(1, 2, "a", "b"), NiKFMTool::KFM_ERR_TRANSITION);
  tool->SetTransition(1, 2, NiKFMTool::TYPE_DEFAULT_NONSYNC, 0.0f);
  EXPECT_EQ(tool->GetTransition(1, 2), tool->GetDefaultNonSyncTransition());
  EXPECT_EQ(tool->AddBlendPair(1, 2, "a", "b"), NiKFMTool::KFM_ERR_TRANSITION_TYPE);
  // Replacing the shared default leaves it intact.
  tool->SetTransition(1, 2, NiKFMTool::TYPE_BLEND, 0.5f);
  EXPECT_EQ(tool->GetDefaultNonSyncTransition()->m_eType, NiKFMTool::TYPE_CROSSFADE);
  EXPECT_EQ(tool->AddBlendPair(1, 2, "", nullptr), NiKFMTool::KFM_ERR_BLEND_PAIR_TEXT_KEYS);
  EXPECT_EQ(tool->AddBlendPair(1, 2, "", "start"), NiKFMTool::KFM_SUCCESS);
  // Two chains through each other never end.
  tool->AddSequence(3, "c.kf", 0);
  tool->SetTransition(1, 3, NiKFMTool::TYPE_CHAIN, 0.0f);
  EXPECT_EQ(tool->AddChainInfo(1, 3, 2, -1.0f), NiKFMTool::KFM_SUCCESS);
  tool->SetTransition(2, 3, NiKFMTool::TYPE_CHAIN, 0.0f);
  EXPECT_EQ(tool->AddChainInfo(2, 3, 1, -1.0f), NiKFMTool::KFM_ERR_CHAIN_SEQUENCE);
  EXPECT_TRUE(tool->GetTransition(2, 3)->m_kChainInfo.empty());
  EXPECT_EQ(tool->AddChainInfo(1, 2, 3, 0.5f), NiKFMTool::KFM_ERR_TRANSITION_TYPE);
  EXPECT_EQ(tool->AddSequenceToGroup(3, 1, 0, 1.0f, 0.0f, 0.0f), NiKFMTool::KFM_ERR_SEQUENCEGROUP);
  EXPECT_STREQ(tool->GetFullSequenceFilename(1), "base\\a.kf");
}

TEST(KFMTool, LoadFileSetsTheBasePathFromTheFile) {
  const Bytes bytes = BinaryFile("2.2.0.0", "C:\\abs\\walk.kf");
  const std::string path = ::testing::TempDir() + "kfm_tool_test.kfm";
  FILE* file = std::fopen(path.c_str(), "wb");
  ASSERT_NE(file, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), file);
  std::fclose(file);
  NiKFMToolPtr tool = new NiKFMTool;
  ASSERT_EQ(tool->LoadFile(path.c_str()), NiKFMTool::KFM_SUCCESS);
  std::remove(path.c_str());
  EXPECT_STREQ(tool->GetFullSequenceFilename(10), "C:\\abs\\walk.kf");
  const std::string base = static_cast<const char*>(tool->GetBasePath());
  EXPECT_FALSE(base.empty());
  EXPECT_EQ(base.back(), '\\');
  EXPECT_EQ(std::string(static_cast<const char*>(tool->GetFullSequenceFilename(20))), base + "run.kf");
}

}  // namespace
