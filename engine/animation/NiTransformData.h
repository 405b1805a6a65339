#pragma once
// Key data of a transform: rotation, position and scale curves, stored in
// that order (older files name the class "NiKeyframeData").
#include "engine/animation/NiKeyCurve.h"
#include "engine/main/object/NiObject.h"

class NiTransformData : public NiObject {
  NiDeclareType

      public : NiTransformData() = default;

  std::uint32_t GetNumRotKeys() const { return m_kRot.GetNumKeys(); }
  NiKey* GetRotAnim() const { return m_kRot.GetKeys(); }
  NiKeyType GetRotType() const { return m_kRot.GetType(); }
  std::uint8_t GetRotKeySize() const { return m_kRot.GetKeySize(); }
  std::uint32_t GetNumPosKeys() const { return m_kPos.GetNumKeys(); }
  NiKey* GetPosAnim() const { return m_kPos.GetKeys(); }
  NiKeyType GetPosType() const { return m_kPos.GetType(); }
  std::uint8_t GetPosKeySize() const { return m_kPos.GetKeySize(); }
  std::uint32_t GetNumScaleKeys() const { return m_kScale.GetNumKeys(); }
  NiKey* GetScaleAnim() const { return m_kScale.GetKeys(); }
  NiKeyType GetScaleType() const { return m_kScale.GetType(); }
  std::uint8_t GetScaleKeySize() const { return m_kScale.GetKeySize(); }

  // The curve of a key channel as interpolators and evaluators number
  // them: 0 position, 1 rotation, 2 scale; null for any other.
  const NiKeyCurve* GetChannel(std::uint16_t channel) const {
    switch (channel) {
      case 0:
        return &m_kPos;
      case 1:
        return &m_kRot;
      case 2:
        return &m_kScale;
      default:
        return nullptr;
    }
  }

  // The key content of a channel, numbered as above.
  static NiKeyContent GetChannelContent(std::uint16_t channel) {
    switch (channel) {
      case 0:
        return KEY_POS;
      case 1:
        return KEY_ROT;
      case 2:
        return KEY_FLOAT;
      default:
        return NUM_KEY_CONTENTS;
    }
  }

  void ReplaceRotationKeys(NiKey* keys, std::uint32_t count, NiKeyType type) {
    m_kRot.Replace(keys, count, type);
  }
  void ReplacePositionKeys(NiKey* keys, std::uint32_t count, NiKeyType type) {
    m_kPos.Replace(keys, count, type);
  }
  void ReplaceScaleKeys(NiKey* keys, std::uint32_t count, NiKeyType type) {
    m_kScale.Replace(keys, count, type);
  }
  // A stream copy whose curves hold their keys in [start, end].
  NiTransformData* CopyRange(float start, float end) const;
  // Keys at start and end on every curve that has keys: rotation, position,
  // scale.
  void EnsureKeysAtRange(float start, float end);

  void LoadBinary(NiObjectStream& stream) override;
  void SaveBinary(NiObjectStream& stream) override;
  bool IsEqualTo(const NiObject* other) const override;
  void AddDebugStrings(NiDebugStringList* strings) const override;

  static NiObject* CreateObject(const char** arguments, std::uint32_t count);

 private:
  NiKeyCurve m_kRot{KEY_ROT};
  NiKeyCurve m_kPos{KEY_POS};
  NiKeyCurve m_kScale{KEY_FLOAT};
};

using NiTransformDataPtr = NiPointer<NiTransformData>;
