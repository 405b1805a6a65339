#pragma once
// The description of an animated actor read from a .kfm file: the scene
// file of the model and the name of its animated root, the animation file
// and clip of every sequence id, the transitions between sequences (blend
// at text keys, morph, cross-fade, or a chain through other sequences) and
// groups of sequences that play together. Two forms are read: the binary
// form (";Keldmoor KFM File Version a.b.c.d" and 'b', 1.2.0.0 to 20.6.0.0)
// and the older '#'-separated text form (before 1.2.0.0). Nothing writes
// .kfm files.
//
// Every read is bounded by the bytes left: strings of 1024 bytes or more,
// counts that cannot fit and bodies cut short fail the load.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiKFMTool : public NiRefObject {
 public:
  enum KFM_RC : std::int32_t {
    KFM_SUCCESS = 0,
    KFM_ERR_SEQUENCE = 2,
    KFM_ERR_TRANSITION = 3,
    KFM_ERR_TRANSITION_TYPE = 4,
    KFM_ERR_BLEND_PAIR_TEXT_KEYS = 6,
    KFM_ERR_CHAIN_SEQUENCE = 10,
    KFM_ERR_SEQUENCEGROUP = 11,
    KFM_ERR_FILE_IO = 13,
    KFM_ERR_FILE_FORMAT = 14,
    KFM_ERR_FILE_VERSION = 15,
    KFM_ERR_ENDIAN_MISMATCH = 16
  };
  enum TransitionType : std::int32_t {
    TYPE_BLEND = 0,
    TYPE_MORPH = 1,
    TYPE_CROSSFADE = 2,
    TYPE_CHAIN = 3,
    TYPE_DEFAULT_SYNC = 4,
    TYPE_DEFAULT_NONSYNC = 5
  };
  // Where a transition comes from: a shared default or its own.
  enum TransitionOrigin : std::int32_t {
    ORIGIN_DEFAULT_SYNC = 4,
    ORIGIN_DEFAULT_NONSYNC = 5,
    ORIGIN_OWN = 6
  };
  static constexpr float kMaxDuration = -1.0f;
  static constexpr std::uint32_t kMaxChainLength = 1000;
  // The first version of the binary form and the last one read.
  static constexpr std::uint32_t kFirstBinaryVersion = 0x01020000;
  static constexpr std::uint32_t kLastVersion = 0x14060000;

  struct BlendPair {
    NiFixedString m_kStartKey;
    NiFixedString m_kTargetKey;
  };
  struct ChainInfo {
    std::uint32_t m_uiSequenceID = 0;
    float m_fDuration = kMaxDuration;
  };
  struct Transition {
    TransitionType m_eType = TYPE_BLEND;
    float m_fDuration = 0.0f;
    std::vector<BlendPair> m_kBlendPairs;
    std::vector<ChainInfo> m_kChainInfo;
    TransitionOrigin m_eOrigin = ORIGIN_OWN;
  };
  using TransitionPtr = std::shared_ptr<Transition>;
  struct Sequence {
    std::uint32_t m_uiSequenceID = 0;
    NiFixedString m_kFilename;
    std::int32_t m_iAnimIndex = 0;
    NiFixedString m_kSequenceName;
    std::map<std::uint32_t, TransitionPtr> m_kTransitions;
  };
  struct SequenceInfo {
    std::uint32_t m_uiSequenceID = 0;
    std::int32_t m_iPriority = 0;
    float m_fWeight = 1.0f;
    float m_fEaseInTime = 0.0f;
    float m_fEaseOutTime = 0.0f;
    std::int32_t m_iSynchronizeSequenceID = -2;
  };
  struct SequenceGroup {
    std::uint32_t m_uiGroupID = 0;
    NiFixedString m_kName;
    std::vector<SequenceInfo> m_kMembers;
  };

  explicit NiKFMTool(const char* basePath = nullptr);
  ~NiKFMTool() override;

  KFM_RC LoadFile(const char* path);
  // The same on bytes already read; `path` gives the base path.
  KFM_RC LoadFromMemory(const std::uint8_t* data, std::size_t size, const char* path);

  KFM_RC AddSequence(std::uint32_t id, const char* filename, std::int32_t animIndex);
  KFM_RC SetTransition(std::uint32_t sourceID, std::uint32_t destID, TransitionType type, float duration);
  KFM_RC AddBlendPair(std::uint32_t sourceID, std::uint32_t destID, const char* startKey,
                      const char* targetKey);
  KFM_RC AddChainInfo(std::uint32_t sourceID, std::uint32_t destID, std::uint32_t sequenceID, float duration);
  KFM_RC AddSequenceGroup(std::uint32_t groupID, const char* name);
  KFM_RC AddSequenceToGroup(std::uint32_t groupID, std::uint32_t sequenceID, std::int32_t priority,
                            float weight, float easeIn, float easeOut, std::int32_t synchronizeToID = -2);

  // Every sequence id, in ascending order.
  std::vector<std::uint32_t> GetSequenceIDs() const;
  Sequence* GetSequence(std::uint32_t id);
  const Sequence* GetSequence(std::uint32_t id) const;
  SequenceGroup* GetSequenceGroup(std::uint32_t id);
  Transition* GetTransition(std::uint32_t sourceID, std::uint32_t destID) const;
  KFM_RC IsValidTransition(std::uint32_t sourceID, std::uint32_t destID, bool& valid) const;
  Transition* GetDefaultSyncTransition() const { return m_spDefaultSync.get(); }
  Transition* GetDefaultNonSyncTransition() const { return m_spDefaultNonSync.get(); }

  const NiFixedString& GetBasePath() const { return m_kBasePath; }
  void SetBasePath(const char* path);
  const NiFixedString& GetModelPath() const { return m_kModelPath; }
  void SetModelPath(const char* path);
  const NiFixedString& GetModelRootName() const { return m_kModelRoot; }
  void SetModelRootName(const char* name) { m_kModelRoot = name; }
  NiFixedString GetFullModelPath();
  NiFixedString GetFullSequenceFilename(std::uint32_t id) const;

  // A path of more than one character beginning with a separator or a
  // drive letter and a colon.
  static bool IsAbsolutePath(const char* path);

 private:
  class Reader;
  KFM_RC ReadBinary(Reader& reader, std::uint32_t version);
  KFM_RC ReadText(Reader& reader);
  NiFixedString JoinToBase(const char* path) const;
  // The number of steps of the chain with every hop that is itself a
  // chain expanded; stops counting past kMaxChainLength.
  std::uint32_t ExpandedChainLength(const Transition& transition, std::uint32_t sourceID,
                                    std::uint32_t destID, std::uint32_t depth) const;

  NiFixedString m_kBasePath;
  NiFixedString m_kFullModelPath;
  NiFixedString m_kModelPath;
  NiFixedString m_kModelRoot;
  std::map<std::uint32_t, Sequence> m_kSequences;
  std::map<std::uint32_t, SequenceGroup> m_kGroups;
  TransitionPtr m_spDefaultSync;
  TransitionPtr m_spDefaultNonSync;
};

using NiKFMToolPtr = NiPointer<NiKFMTool>;
