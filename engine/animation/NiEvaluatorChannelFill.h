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
  // Fill data of a bool-timeline channel: the keyed fill data, then the
  // resume index and raw value of the previous fill.
  struct BoolTimelineFillData {
    KeyFillData m_kKeys;
    std::uint32_t m_uiPreviousIdx = 0;
    std::uint8_t m_ucPreviousValue = 0;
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

  // Sets up a bool channel: fill data (the timeline form when `timeline`),
  // the bool or timeline fill routine, the step flag for step keys and the
  // constant bool segment's LOD and output index.
  static bool InitBoolChannel(NiEvaluatorSPData* record, NiKey* keys, std::uint32_t count, NiKeyType type,
                              std::uint8_t stride, std::uint16_t outputIndex, bool timeline);

  static bool FloatFill(float time, NiEvaluatorSPData* record);
  static bool Point3Fill(float time, NiEvaluatorSPData* record);
  static bool ColorFill(float time, NiEvaluatorSPData* record);
  static bool SlerpFill(float time, NiEvaluatorSPData* record);
  static bool SquadFill(float time, NiEvaluatorSPData* record);
  static bool EulerFill(float time, NiEvaluatorSPData* record);
  // The bool value of the key segment that holds the time, 1.0 or 0.0.
  static bool BoolFill(float time, NiEvaluatorSPData* record);
  // As the bool fill, but a key of the opposite value passed since the last
  // fill is reported for this time alone (the span shrinks to the time).
  static bool BoolTimelineFill(float time, NiEvaluatorSPData* record);
};
