#pragma once
// The per-sequence working memory of the sequence runtime: one block,
// carved into fill data, channel records, B-spline basis copies and one
// array per segment kind. Init asks every evaluator of the sequence data,
// channel by channel, what it needs, lays the block out, lets each
// evaluator write its first segment and writes posed values straight into
// the pose buffer. Update refills only the segments whose span the time
// left and evaluates every segment into the pose buffer with fixed
// formulas; it also moves the accumulation root for cumulative animation.
//
// The block is sized once (for the largest sequence data of its manager)
// and reused: re-initialising and updating allocate nothing.
#include <cstdint>

#include "engine/animation/NiEvaluatorSPData.h"
#include "engine/animation/NiQuatTransform.h"
#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiAVObjectPalette;
class NiEvaluator;
class NiPoseBinding;
class NiPoseBuffer;
class NiSequenceData;

class NiScratchPad : public NiObject {
  NiDeclareType

      public :
      // What Init needs of the sequence and its manager.
      struct Setup {
    const NiSequenceData* m_pkData = nullptr;
    NiPoseBinding* m_pkBinding = nullptr;
    NiPoseBuffer* m_pkPoseBuffer = nullptr;
    NiAVObjectPalette* m_pkPalette = nullptr;
    NiFixedString m_kAccumRootName;
    // The manager's largest scratch-pad size (0: this data's own).
    std::uint32_t m_uiBufferSize = 0;
    // Carried into referenced slots.
    NiObject* m_pkSequence = nullptr;
  };

  NiScratchPad() = default;
  ~NiScratchPad() override;

  bool Init(const Setup& setup);
  bool Reinit(const Setup& setup);
  // `poseHandlerTime` is the time of the manager's last application of
  // poses (INVALID when unknown).
  void Update(float time, float scaledTime, std::int16_t lod, NiPoseBuffer* pose,
              float poseHandlerTime = NiQuatTransform::INVALID);
  void Shutdown();

  std::uint32_t GetBufferCapacity() const { return m_uiBufferCapacity; }
  std::uint16_t GetItemCount(std::uint32_t kind) const { return m_ausCount[kind]; }
  void* GetBlock(std::uint32_t kind) const { return m_apvBlock[kind]; }
  NiEvaluatorSPData* GetRecord(std::uint16_t index) const {
    return index < m_ausCount[1] ? static_cast<NiEvaluatorSPData*>(m_apvBlock[1]) + index : nullptr;
  }
  NiEvaluator* GetAccumEvaluator() const { return m_pkAccumEvaluator; }

 private:
  void EvaluateSegments(float scaledTime, std::int16_t lod, NiPoseBuffer* pose);
  void UpdateAccumulation(float time, float scaledTime, std::int16_t lod, NiPoseBuffer* pose);
  NiQuatTransform AccumValueAt(float time);

  char* m_pcBuffer = nullptr;
  std::uint32_t m_uiBufferCapacity = 0;
  void* m_apvBlock[NiEvaluatorSPData::SPBMAXSCRATCHPADBLOCKS] = {};
  std::uint16_t m_ausCount[NiEvaluatorSPData::SPBMAXSCRATCHPADBLOCKS] = {};
  std::uint16_t m_usLastPoseSlots = 0;
  std::int16_t m_sLastLOD = -2;
  float m_fLastTime = NiQuatTransform::INVALID;
  NiEvaluator* m_pkAccumEvaluator = nullptr;
  NiEvaluatorSPData* m_apkAccumRecords[3] = {nullptr, nullptr, nullptr};
  float m_fLastScaledTime = NiQuatTransform::INVALID;
  NiQuatTransform m_kLastAccum;
  NiQuatTransform m_kCycleDelta;
  NiQuatTransform m_kAccumBase;
  NiQuaternion m_kBaseRotation;
  float m_fDuration = 0.0f;
};

using NiScratchPadPtr = NiPointer<NiScratchPad>;
