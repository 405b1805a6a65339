#pragma once
// The scratch-pad record of one evaluator channel, and the layouts of the
// segments the scratch pad evaluates every frame. A segment describes the
// channel's value over one time span in closed form; the record's fill
// routine replaces it when the time leaves the span.
#include <cstdint>

#include "engine/math/NiColorA.h"
#include "engine/math/NiPoint3.h"
#include "engine/math/NiQuaternion.h"

class NiEvaluator;
class NiBSplineBasisData;

class NiEvaluatorSPData {
 public:
  // Block kinds of the scratch pad, in buffer order after the fill data (0)
  // and the channel records (1).
  enum SegmentKind : std::uint8_t {
    SPBFILLDATA = 0,
    SPBEVALUATORSPDATA = 1,
    SPBBASISDATA = 2,
    SPBLINEARCOLORSEGMENT = 3,
    SPBBSCOLORSEGMENT = 4,
    SPBCONSTANTBOOLSEGMENT = 5,
    SPBCUBICFLOATSEGMENT = 6,
    SPBBSFLOATSEGMENT = 7,
    SPBCUBICPOINT3SEGMENT = 8,
    SPBBSPOINT3SEGMENT = 9,
    SPBSLERPROTSEGMENT = 10,
    SPBSQUADROTSEGMENT = 11,
    SPBBSROTSEGMENT = 12,
    SPBMAXSCRATCHPADBLOCKS = 13,
    SPBNONE = 0xFF
  };

  // Flag bits.
  static constexpr std::uint8_t FLAG_ALWAYS_UPDATE = 0x01;
  static constexpr std::uint8_t FLAG_STEP_REFILL = 0x02;  // a time equal to the span end refills
  static constexpr std::uint8_t FLAG_SQUAD = 0x04;

  using FillFunction = bool (*)(float time, NiEvaluatorSPData* record);

  struct SegmentHeader {
    std::int16_t m_sLOD;
    std::uint16_t m_usOutputIndex;
    float m_fStartTime;
    float m_fInvDeltaTime;
  };
  struct LinearColorSegment {
    SegmentHeader m_kHeader;
    NiColorA m_kValue0;
    NiColorA m_kOutTangent0;
  };
  struct ConstantBoolSegment {
    std::int16_t m_sLOD;
    std::uint16_t m_usOutputIndex;
    float m_fValue0;
  };
  struct CubicFloatSegment {
    SegmentHeader m_kHeader;
    float m_fValue0;
    float m_fOutTangent0;
    float m_fA0;
    float m_fB0;
  };
  struct CubicPoint3Segment {
    SegmentHeader m_kHeader;
    NiPoint3 m_kValue0;
    NiPoint3 m_kOutTangent0;
    NiPoint3 m_kA0;
    NiPoint3 m_kB0;
  };
  struct SlerpRotSegment {
    SegmentHeader m_kHeader;
    NiQuaternion m_kQuat0;
    NiQuaternion m_kQuat1;
  };
  struct SquadRotSegment {
    SlerpRotSegment m_kBaseSeg;
    NiQuaternion m_kOutQuat0;
    NiQuaternion m_kInQuat1;
  };
  template <typename T>
  struct BSplineSegment {
    std::int16_t m_sLOD;
    std::uint16_t m_usOutputIndex;
    NiBSplineBasisData* m_pkBasis;
    T m_akValue[4];
  };
  using BSplineColorSegment = BSplineSegment<NiColorA>;
  using BSplineFloatSegment = BSplineSegment<float>;
  using BSplinePoint3Segment = BSplineSegment<NiPoint3>;
  using BSplineRotSegment = BSplineSegment<NiQuaternion>;

  // Item size of each block kind (the fill data, kind 0, has none).
  static std::uint32_t ItemSize(std::uint32_t kind);

  NiEvaluatorSPData() = default;
  virtual ~NiEvaluatorSPData() = default;

  NiEvaluator* m_pkEvaluator = nullptr;
  std::int16_t m_sLOD = 0;
  std::uint8_t m_ucChannel = 0;
  std::uint8_t m_ucFlags = 0;
  // The kind of the segment below (SPBNONE before set-up).
  std::uint8_t m_ucSegmentKind = SPBNONE;
  float m_fSegmentStart = 3.4028235e38f;
  float m_fSegmentEnd = -3.4028235e38f;
  FillFunction m_pfnFill = nullptr;
  void* m_pvFillData = nullptr;
  void* m_pvSegment = nullptr;

  // Writes a constant segment of `kind` holding `value` (the kind's value
  // type) and makes the span [0, 3.4028235e38] with no fill routine.
  void WriteConstantSegment(SegmentKind kind, std::uint16_t outputIndex, const void* value);
  // The value of the record's segment at `time` (key-based and constant
  // segments: kinds 3, 5, 6, 8, 10, 11); false for another kind.
  bool EvaluateSegment(float time, void* value) const;

  bool IsAlwaysUpdate() const { return (m_ucFlags & FLAG_ALWAYS_UPDATE) != 0; }
  // Outside the span, the fill routine replaces the segment; false without
  // a routine or when it fails.
  bool EnsureSegment(float time) {
    if (time >= m_fSegmentStart && time <= m_fSegmentEnd) return true;
    return m_pfnFill != nullptr && m_pfnFill(time, this);
  }
};
