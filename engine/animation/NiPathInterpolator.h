#pragma once
// Moves an object along a curve: the path is the position keys of an
// NiPosData, whose key times are percentages; how far along the path the
// object is at a time is the value of the float keys of an NiFloatData.
// Optionally the object turns to follow the curve, banks into curves, is
// flipped, points a chosen axis along the path and moves at constant speed
// along the arc. A path of one key holds the object at that key.
#include <cstdint>

#include "engine/animation/NiFloatData.h"
#include "engine/animation/NiKeyBasedInterpolator.h"
#include "engine/animation/NiPosData.h"
#include "engine/math/NiMatrix3.h"

class NiPathInterpolator : public NiKeyBasedInterpolator {
  NiDeclareType

      public : enum : std::uint16_t {
        ARC_LENGTHS_DIRTY = 0x0001,
        OPEN_CURVE = 0x0002,
        CURVE_FRAME = 0x0004,
        BANK = 0x0008,
        CONSTANT_VELOCITY = 0x0010,
        FOLLOW = 0x0020,
        FLIP = 0x0040,
      };
  static constexpr std::uint16_t kDefaultFlags = 0x0003;

  NiPathInterpolator() = default;
  ~NiPathInterpolator() override;

  bool Update(float time, NiObjectNET* target, NiQuatTransform& value) override;
  bool IsTransformValueSupported() const override { return true; }
  void GetActiveTimeRange(float& begin, float& end) const override;
  void GuaranteeTimeRange(float start, float end) override;
  NiInterpolator* GetSequenceInterpolator(float start, float end) override;

  std::uint16_t GetKeyChannelCount() const override { return 2; }
  std::uint32_t GetKeyCount(std::uint16_t channel) const override;
  NiKeyType GetKeyType(std::uint16_t channel) const override;
  NiKeyContent GetKeyContent(std::uint16_t channel) const override;
  NiKey* GetKeyArray(std::uint16_t channel) const override;
  std::uint8_t GetKeyStride(std::uint16_t channel) const override;
  bool GetChannelPosed(std::uint16_t) const override { return false; }

  NiPosData* GetPathData() const { return m_spPathData; }
  NiFloatData* GetPercentData() const { return m_spPercentData; }
  void SetPathData(NiPosData* data);
  void SetPercentData(NiFloatData* data);
  NiKey* GetPathKeys(std::uint32_t& count, NiKeyType& type, std::uint8_t& stride) const;

  std::uint16_t GetFlags() const { return m_uFlags; }
  void SetFlag(std::uint16_t mask, bool on);
  void SetFlags(std::uint16_t flags) { m_uFlags = flags; }
  void SetFollowAxis(std::int16_t axis) { m_sFollowAxis = axis; }
  void SetMaxBankAngle(float angle) { m_fMaxBankAngle = angle; }
  void SetSmoothing(float smoothing) { m_fSmoothing = smoothing; }
  void SetBankDirection(std::int32_t direction) { m_iBankDir = direction; }
  std::int16_t GetFollowAxis() const { return m_sFollowAxis; }
  float GetMaxBankAngle() const { return m_fMaxBankAngle; }
  float GetSmoothing() const { return m_fSmoothing; }
  std::int32_t GetBankDirection() const { return m_iBankDir; }
  float GetTotalLength() const { return m_fTotalLength; }
  float GetMaxCurvature() const { return m_fMaxCurvature; }

  // The segment (start key, end key, fraction) of a percentage; the path
  // has at least two keys.
  void FindSegment(float percent, std::uint32_t& start, std::uint32_t& end, float& fraction);
  // The same search from the caller's last segment; with constant velocity
  // it needs the arc-length table (PrepareArcLengths).
  void FindSegmentFrom(float percent, std::uint32_t& lastSegment, std::uint32_t& start, std::uint32_t& end,
                       float& fraction) const;
  // Builds the arc-length table when constant velocity needs it.
  void PrepareArcLengths();
  // Position and, when following, rotation at a time, with the caller's
  // resume indexes of the percentage keys and the path segments; false
  // without percentage or path keys. A one-key path holds the object at
  // the key.
  bool EvaluatePath(float time, std::uint32_t& percentResume, std::uint32_t& pathResume, NiPoint3& position,
                    NiQuaternion& rotation) const;
  // The object's axes (columns) at a fraction of a segment.
  NiMatrix3 ComputeFrame(std::uint32_t start, std::uint32_t end, float fraction) const;

  NiObject* CreateCopy(NiCloneContext& context) override;
  void LoadBinary(NiObjectStream& stream) override;
  void ResolveLinks(NiObjectStream& stream) override;
  bool RegisterForSave(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;
  void FixUpCopy(NiCloneContext& context) override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  std::uint32_t PathCount() const { return m_spPathData != nullptr ? m_spPathData->GetNumKeys() : 0; }
  const NiKey* PathKey(std::uint32_t index) const {
    return NiKeyAt(m_spPathData->GetAnim(), index, m_spPathData->GetKeySize());
  }
  float SegmentSpeed(std::uint32_t start, float u) const;
  float SegmentLength(std::uint32_t start, float fraction) const;
  void BuildArcLengths();
  void DataChanged();
  void FrameAxes(std::uint32_t start, std::uint32_t end, float u, NiPoint3& tangent, NiPoint3& normal,
                 NiPoint3& binormal, float& curvature) const;

  std::uint16_t m_uFlags = kDefaultFlags;
  std::uint32_t m_uiLastPathIdx = 0;
  std::uint32_t m_uiLastPctIdx = 0;
  NiPointer<NiPosData> m_spPathData;
  NiPointer<NiFloatData> m_spPercentData;
  float* m_pfPartialLength = nullptr;
  std::uint32_t m_uiPartialCount = 0;
  float m_fTotalLength = -1.0f;
  float m_fMaxBankAngle = 0.0f;
  float m_fSmoothing = 0.0f;
  std::int16_t m_sFollowAxis = 0;
  float m_fMaxCurvature = 0.0f;
  std::int32_t m_iBankDir = 1;
  NiQuaternion m_kRotation = NiQuatTransform::INVALID_QUATERNION;
  NiPoint3 m_kPosition = NiQuatTransform::INVALID_POINT3;
};

using NiPathInterpolatorPtr = NiPointer<NiPathInterpolator>;
