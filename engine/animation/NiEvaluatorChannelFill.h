#pragma once
// The fill routines of key-based evaluator channels: when the time leaves
// a channel's segment span, the routine finds the key segment that holds
// the time (continuing from its resume index) and writes that segment's
// terms into the channel's scratch-pad segment: a cubic for float and
// point3 keys, a line for colour keys, a slerp or squad pair for rotations,
// and for Euler rotations three per-axis cubics turned into one rotation
// at every new time.
#include <cstdint>

#include "engine/animation/NiAnimationKey.h"
#include "engine/animation/NiEvaluatorSPData.h"

class NiEvaluatorChannelFill {
 public:
  // Fill data of a keyed channel.
  struct KeyFillData {
    std::uint32_t m_uiLastIndex = 0;
    std::uint32_t m_uiNumKeys = 0;
    NiKey* m_pkKeys = nullptr;
    NiKeyType m_eType = INTERP_NONE;
    std::uint8_t m_ucKeySize = 0;
  };
  // Fill data of an Euler rotation channel.
  struct EulerFillData {
    float m_afSpanStart[3];
    float m_afSpanEnd[3];
    KeyFillData m_akAxis[3];
    NiEvaluatorSPData::CubicFloatSegment m_akSegment[3];
  };

  // The fill size and segment kind of a keyed channel of `content` and
  // `type`; false for a content without segments.
  static bool GetKeyedChannelInfo(NiKeyContent content, NiKeyType type, std::uint32_t& fillSize,
                                  NiEvaluatorSPData::SegmentKind& kind);
  // Sets up the record for keys: fill data, fill routine, flags (step keys
  // refill at the span end; Bezier and TCB rotations use squad segments),
  // the segment header's LOD and output index; the span stays empty so that
  // the first evaluation fills. The record's fill data and segment must be
  // in place.
  static bool InitKeyedChannel(NiEvaluatorSPData* record, NiKeyContent content, NiKey* keys,
                               std::uint32_t count, NiKeyType type, std::uint8_t stride,
                               std::uint16_t outputIndex);

  static bool FloatFill(float time, NiEvaluatorSPData* record);
  static bool Point3Fill(float time, NiEvaluatorSPData* record);
  static bool ColorFill(float time, NiEvaluatorSPData* record);
  static bool SlerpFill(float time, NiEvaluatorSPData* record);
  static bool SquadFill(float time, NiEvaluatorSPData* record);
  static bool EulerFill(float time, NiEvaluatorSPData* record);
};
