#pragma once
// The description of one named, typed attribute that a shader exposes: a
// colour, a texture slot, a float with a range, an array of values... It
// holds the attribute's type, flags, default value and optional range; the
// value is read back through the getter of its type.
#include <cstdint>

#include "engine/main/shader/NiShaderDescBase.h"
#include "engine/math/NiColorA.h"
#include "engine/math/NiMatrix3.h"
#include "engine/math/NiPoint2.h"
#include "engine/math/NiPoint3.h"

class NiShaderAttributeDesc : public NiShaderDescBase {
 public:
  enum AttributeType : std::uint32_t {
    ATTRIB_TYPE_UNDEFINED = 0,
    ATTRIB_TYPE_BOOL = 1,
    ATTRIB_TYPE_STRING = 2,
    ATTRIB_TYPE_UNSIGNEDINT = 3,
    ATTRIB_TYPE_FLOAT = 4,
    ATTRIB_TYPE_POINT2 = 5,
    ATTRIB_TYPE_POINT3 = 6,
    ATTRIB_TYPE_POINT4 = 7,
    ATTRIB_TYPE_MATRIX3 = 8,
    ATTRIB_TYPE_MATRIX4 = 9,
    ATTRIB_TYPE_COLOR = 10,
    ATTRIB_TYPE_TEXTURE = 11,
    ATTRIB_TYPE_ARRAY = 14,
  };

  // The light or texture effect a per-object value is taken from.
  enum ObjectType : std::uint32_t {
    OT_UNDEFINED = 0,
    OT_EFFECT_GENERALLIGHT = 1,
    OT_EFFECT_POINTLIGHT = 2,
    OT_EFFECT_DIRECTIONALLIGHT = 3,
    OT_EFFECT_SPOTLIGHT = 4,
    OT_EFFECT_ENVIRONMENTMAP = 8,
    OT_EFFECT_PROJECTEDSHADOWMAP = 9,
    OT_EFFECT_PROJECTEDLIGHTMAP = 10,
    OT_EFFECT_FOGMAP = 11,
  };

  static constexpr std::uint32_t kValueWords = 16;  // the 64-byte value and range areas

  NiShaderAttributeDesc() = default;
  ~NiShaderAttributeDesc() override;

  // Sets the name through the base, then replaces every white-space
  // character of the stored name with '_' (with a warning on the debugger
  // output when any was replaced).
  void SetName(const char* name) override;
  // Name, description, type, flags, value and range of another description.
  virtual void CopyFrom(const NiShaderAttributeDesc& other);

  AttributeType GetType() const { return m_eType; }
  // Another type frees an owned string or array (with its ranges) and
  // clears the value length; a string or array type starts with no data.
  void SetType(AttributeType type);

  std::uint32_t GetFlags() const { return m_uiFlags; }
  void SetFlagBit0(bool on) { SetFlagBit(on, 0x1); }
  void SetFlagBit1(bool on) { SetFlagBit(on, 0x2); }

  // Setters: each sets its type first, then stores the value.
  void SetValue_Bool(bool value);
  void SetValue_UnsignedInt(std::uint32_t value);
  void SetValue_Float(float value);
  void SetValue_Point2(const NiPoint2& value);
  void SetValue_Point3(const NiPoint3& value);
  void SetValue_Point4(const float value[4]);
  void SetValue_Matrix3(const NiMatrix3& value);
  void SetValue_Matrix4(const float value[16]);
  void SetValue_Color(float r, float g, float b);  // alpha 1.0
  void SetValue_ColorA(const NiColorA& value);
  void SetValue_String(const char* value);
  void SetValue_Texture(std::uint32_t slot, const char* textureName);
  // Copies count x size bytes of `data` (null: no data).
  void SetValue_Array(const void* data, std::uint32_t elementType, std::uint32_t elementSize,
                      std::uint32_t count);

  // Getters: false, writing nothing, unless the description has the type.
  bool GetValue_Bool(bool& value) const;
  bool GetValue_UnsignedInt(std::uint32_t& value) const;
  bool GetValue_Float(float& value) const;
  bool GetValue_Point2(NiPoint2& value) const;
  bool GetValue_Point3(NiPoint3& value) const;
  bool GetValue_Point4(float value[4]) const;
  bool GetValue_Matrix3(NiMatrix3& value) const;
  bool GetValue_Matrix4(float value[16]) const;
  bool GetValue_ColorA(NiColorA& value) const;
  bool GetValue_String(const char*& value) const;
  bool GetValue_Texture(std::uint32_t& slot, const char*& textureName) const;
  bool GetValue_Array(std::uint32_t& elementType, std::uint32_t& elementSize, std::uint32_t& count) const;
  // Copies the elements; false when there is no data or `bufferSize` is
  // smaller than count x size.
  bool GetArrayData(void* buffer, std::uint32_t bufferSize) const;

  // Range setters: false unless the type matches.
  bool SetRange_UnsignedInt(std::uint32_t low, std::uint32_t high);  // types 2 and 3
  bool SetRange_Float(float low, float high);
  bool SetRange_Point2(const NiPoint2& low, const NiPoint2& high);
  bool SetRange_Point3(const NiPoint3& low, const NiPoint3& high);
  bool SetRange_Point4(const float low[4], const float high[4]);
  bool SetRange_Color(float lowR, float lowG, float lowB, float highR, float highG,
                      float highB);  // alpha 1.0 at both ends
  bool SetRange_ColorA(const NiColorA& low, const NiColorA& high);
  // Only when size and count equal the stored ones; either end missing
  // clears the range.
  bool SetRange_Array(const void* low, const void* high, std::uint32_t elementSize, std::uint32_t count);

  bool GetRange_UnsignedInt(std::uint32_t& low, std::uint32_t& high) const;
  bool GetRange_Float(float& low, float& high) const;
  bool GetRange_Point3(NiPoint3& low, NiPoint3& high) const;
  bool GetRange_ColorA(NiColorA& low, NiColorA& high) const;
  // The range arrays (null when none).
  const void* GetArrayRangeLow() const { return m_pvLowArray; }
  const void* GetArrayRangeHigh() const { return m_pvHighArray; }

  // The allocated length of a string value or the element count of an array.
  std::uint32_t GetValueLength() const { return m_uiValueLength; }

  static const char* GetObjectTypeName(std::uint32_t type);
  static std::uint32_t GetValueSize(std::uint32_t type);

 private:
  void SetFlagBit(bool on, std::uint32_t mask) { m_uiFlags = on ? (m_uiFlags | mask) : (m_uiFlags & ~mask); }
  void FreeOwnedValue();
  void FreeArrayRanges();
  void StoreWords(const void* source, std::uint32_t bytes);
  bool LoadWords(void* destination, std::uint32_t bytes, AttributeType type) const;
  bool StoreRange(const void* low, const void* high, std::uint32_t bytes);
  // Copies `text` into `buffer`, reusing it when the text is shorter than
  // its allocated `length`; an empty or missing text frees it.
  static void CopyText(char*& buffer, std::uint32_t& length, const char* text);

  AttributeType m_eType = ATTRIB_TYPE_UNDEFINED;
  std::uint32_t m_uiFlags = 0;
  std::uint32_t m_auiValue[kValueWords] = {};
  // A string value, or the data of an array value (both owned).
  char* m_pcString = nullptr;
  void* m_pvArray = nullptr;
  std::uint32_t m_uiArrayElementType = 0;
  std::uint32_t m_uiArrayElementSize = 0;
  std::uint32_t m_uiValueLength = 0;
  std::uint32_t m_auiLow[kValueWords] = {};
  std::uint32_t m_auiHigh[kValueWords] = {};
  void* m_pvLowArray = nullptr;
  void* m_pvHighArray = nullptr;
  char* m_pcTextureName = nullptr;
  std::uint32_t m_uiTextureNameLength = 0;
};

using NiShaderAttributeDescPtr = NiPointer<NiShaderAttributeDesc>;
