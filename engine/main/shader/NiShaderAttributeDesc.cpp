#include "engine/main/shader/NiShaderAttributeDesc.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "engine/system/NiMemObject.h"
#include "platform/DebugOutput.h"

NiShaderAttributeDesc::~NiShaderAttributeDesc() {
  FreeOwnedValue();
  NiRawFree(m_pcTextureName);
}

void NiShaderAttributeDesc::SetName(const char* name) {
  NiShaderDescBase::SetName(name);
  if (m_pcName == nullptr) return;
  bool replaced = false;
  for (char* c = m_pcName; *c != '\0'; ++c) {
    if (std::isspace(static_cast<unsigned char>(*c)) != 0) {
      *c = '_';
      replaced = true;
    }
  }
  if (replaced) {
    char message[1024];
    std::snprintf(message, sizeof(message),
                  "%s Warning: Attempting to set an attribute name with spaces: \"%s\"\n"
                  "    Replacing with \"%s\"\n",
                  "NiShaderAttributeDesc::SetName", name, m_pcName);
    platform::DebugOutput(message);
  }
}

void NiShaderAttributeDesc::CopyFrom(const NiShaderAttributeDesc& other) {
  if (&other == this) return;
  SetName(other.GetName());
  SetDescription(other.GetDescription());
  SetType(other.m_eType);
  m_uiFlags = other.m_uiFlags;
  switch (other.m_eType) {
    case ATTRIB_TYPE_STRING:
      SetValue_String(other.m_pcString);
      break;
    case ATTRIB_TYPE_TEXTURE:
      SetValue_Texture(other.m_auiValue[0], other.m_pcTextureName);
      break;
    case ATTRIB_TYPE_ARRAY:
      SetValue_Array(other.m_pvArray, other.m_uiArrayElementType, other.m_uiArrayElementSize,
                     other.m_uiValueLength);
      SetRange_Array(other.m_pvLowArray, other.m_pvHighArray, other.m_uiArrayElementSize,
                     other.m_uiValueLength);
      break;
    default:
      std::memcpy(m_auiValue, other.m_auiValue, sizeof(m_auiValue));
      std::memcpy(m_auiLow, other.m_auiLow, sizeof(m_auiLow));
      std::memcpy(m_auiHigh, other.m_auiHigh, sizeof(m_auiHigh));
      break;
  }
  if (other.m_eType == ATTRIB_TYPE_STRING) {
    std::memcpy(m_auiLow, other.m_auiLow, sizeof(m_auiLow));
    std::memcpy(m_auiHigh, other.m_auiHigh, sizeof(m_auiHigh));
  }
}

void NiShaderAttributeDesc::FreeArrayRanges() {
  NiRawFree(m_pvLowArray);
  NiRawFree(m_pvHighArray);
  m_pvLowArray = nullptr;
  m_pvHighArray = nullptr;
}

void NiShaderAttributeDesc::FreeOwnedValue() {
  if (m_eType == ATTRIB_TYPE_STRING) {
    NiRawFree(m_pcString);
    m_pcString = nullptr;
  } else if (m_eType == ATTRIB_TYPE_ARRAY) {
    NiRawFree(m_pvArray);
    m_pvArray = nullptr;
    FreeArrayRanges();
    m_uiArrayElementType = 0;
    m_uiArrayElementSize = 0;
  }
}

void NiShaderAttributeDesc::SetType(AttributeType type) {
  if (type == m_eType) return;
  FreeOwnedValue();
  m_uiValueLength = 0;
  m_eType = type;
}

void NiShaderAttributeDesc::StoreWords(const void* source, std::uint32_t bytes) {
  std::memcpy(m_auiValue, source, bytes);
}

bool NiShaderAttributeDesc::LoadWords(void* destination, std::uint32_t bytes, AttributeType type) const {
  if (m_eType != type) return false;
  std::memcpy(destination, m_auiValue, bytes);
  return true;
}

void NiShaderAttributeDesc::SetValue_Bool(bool value) {
  SetType(ATTRIB_TYPE_BOOL);
  m_auiValue[0] = 0;
  reinterpret_cast<unsigned char*>(m_auiValue)[0] = value ? 1 : 0;
}

void NiShaderAttributeDesc::SetValue_UnsignedInt(std::uint32_t value) {
  SetType(ATTRIB_TYPE_UNSIGNEDINT);
  m_auiValue[0] = value;
}

void NiShaderAttributeDesc::SetValue_Float(float value) {
  SetType(ATTRIB_TYPE_FLOAT);
  StoreWords(&value, sizeof(float));
}

void NiShaderAttributeDesc::SetValue_Point2(const NiPoint2& value) {
  SetType(ATTRIB_TYPE_POINT2);
  const float v[2] = {value.x, value.y};
  StoreWords(v, sizeof(v));
}

void NiShaderAttributeDesc::SetValue_Point3(const NiPoint3& value) {
  SetType(ATTRIB_TYPE_POINT3);
  const float v[3] = {value.x, value.y, value.z};
  StoreWords(v, sizeof(v));
}

void NiShaderAttributeDesc::SetValue_Point4(const float value[4]) {
  SetType(ATTRIB_TYPE_POINT4);
  StoreWords(value, 4 * sizeof(float));
}

void NiShaderAttributeDesc::SetValue_Matrix3(const NiMatrix3& value) {
  SetType(ATTRIB_TYPE_MATRIX3);
  // Three rows of four floats; the fourth of each row is unused.
  float rows[12] = {};
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) rows[r * 4 + c] = value.GetEntry(r, c);
  }
  StoreWords(rows, sizeof(rows));
}

void NiShaderAttributeDesc::SetValue_Matrix4(const float value[16]) {
  SetType(ATTRIB_TYPE_MATRIX4);
  StoreWords(value, 16 * sizeof(float));
}

void NiShaderAttributeDesc::SetValue_Color(float r, float g, float b) {
  SetValue_ColorA(NiColorA(r, g, b, 1.0f));
}

void NiShaderAttributeDesc::SetValue_ColorA(const NiColorA& value) {
  SetType(ATTRIB_TYPE_COLOR);
  const float v[4] = {value.r, value.g, value.b, value.a};
  StoreWords(v, sizeof(v));
}

void NiShaderAttributeDesc::CopyText(char*& buffer, std::uint32_t& length, const char* text) {
  if (text == nullptr || text[0] == '\0') {
    NiRawFree(buffer);
    buffer = nullptr;
    length = 0;
    return;
  }
  const std::size_t textLength = std::strlen(text);
  if (buffer == nullptr || textLength >= length) {
    if (textLength >= 0xFFFFFFFFu) return;
    NiRawFree(buffer);
    length = 0;
    buffer = static_cast<char*>(NiRawAlloc(textLength + 1));
    if (buffer == nullptr) return;
    length = static_cast<std::uint32_t>(textLength + 1);
  }
  std::memcpy(buffer, text, textLength + 1);
}

void NiShaderAttributeDesc::SetValue_String(const char* value) {
  SetType(ATTRIB_TYPE_STRING);
  if (value == m_pcString && value != nullptr) return;
  CopyText(m_pcString, m_uiValueLength, value);
}

void NiShaderAttributeDesc::SetValue_Texture(std::uint32_t slot, const char* textureName) {
  SetType(ATTRIB_TYPE_TEXTURE);
  m_auiValue[0] = slot;
  if (textureName == m_pcTextureName && textureName != nullptr) return;
  CopyText(m_pcTextureName, m_uiTextureNameLength, textureName);
}

void NiShaderAttributeDesc::SetValue_Array(const void* data, std::uint32_t elementType,
                                           std::uint32_t elementSize, std::uint32_t count) {
  if (m_eType == ATTRIB_TYPE_ARRAY && data == m_pvArray) {
    // Storing the array onto itself changes only the description.
    m_uiArrayElementType = elementType;
    return;
  }
  SetType(ATTRIB_TYPE_ARRAY);
  NiRawFree(m_pvArray);
  m_pvArray = nullptr;
  FreeArrayRanges();
  m_uiArrayElementType = elementType;
  m_uiArrayElementSize = elementSize;
  m_uiValueLength = count;
  const std::uint64_t bytes = static_cast<std::uint64_t>(elementSize) * count;
  if (data == nullptr || bytes == 0 || bytes > 0xFFFFFFFFull) return;
  m_pvArray = NiRawAlloc(static_cast<std::size_t>(bytes));
  if (m_pvArray != nullptr) std::memcpy(m_pvArray, data, static_cast<std::size_t>(bytes));
}

bool NiShaderAttributeDesc::GetValue_Bool(bool& value) const {
  if (m_eType != ATTRIB_TYPE_BOOL) return false;
  value = reinterpret_cast<const unsigned char*>(m_auiValue)[0] != 0;
  return true;
}

bool NiShaderAttributeDesc::GetValue_UnsignedInt(std::uint32_t& value) const {
  return LoadWords(&value, sizeof(value), ATTRIB_TYPE_UNSIGNEDINT);
}

bool NiShaderAttributeDesc::GetValue_Float(float& value) const {
  return LoadWords(&value, sizeof(value), ATTRIB_TYPE_FLOAT);
}

bool NiShaderAttributeDesc::GetValue_Point2(NiPoint2& value) const {
  float v[2];
  if (!LoadWords(v, sizeof(v), ATTRIB_TYPE_POINT2)) return false;
  value.x = v[0];
  value.y = v[1];
  return true;
}

bool NiShaderAttributeDesc::GetValue_Point3(NiPoint3& value) const {
  float v[3];
  if (!LoadWords(v, sizeof(v), ATTRIB_TYPE_POINT3)) return false;
  value = NiPoint3(v[0], v[1], v[2]);
  return true;
}

bool NiShaderAttributeDesc::GetValue_Point4(float value[4]) const {
  return LoadWords(value, 4 * sizeof(float), ATTRIB_TYPE_POINT4);
}

bool NiShaderAttributeDesc::GetValue_Matrix3(NiMatrix3& value) const {
  float rows[12];
  if (!LoadWords(rows, sizeof(rows), ATTRIB_TYPE_MATRIX3)) return false;
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) value.SetEntry(r, c, rows[r * 4 + c]);
  }
  return true;
}

bool NiShaderAttributeDesc::GetValue_Matrix4(float value[16]) const {
  return LoadWords(value, 16 * sizeof(float), ATTRIB_TYPE_MATRIX4);
}

bool NiShaderAttributeDesc::GetValue_ColorA(NiColorA& value) const {
  float v[4];
  if (!LoadWords(v, sizeof(v), ATTRIB_TYPE_COLOR)) return false;
  value = NiColorA(v[0], v[1], v[2], v[3]);
  return true;
}

bool NiShaderAttributeDesc::GetValue_String(const char*& value) const {
  if (m_eType != ATTRIB_TYPE_STRING) return false;
  value = m_pcString;
  return true;
}

bool NiShaderAttributeDesc::GetValue_Texture(std::uint32_t& slot, const char*& textureName) const {
  if (m_eType != ATTRIB_TYPE_TEXTURE) return false;
  slot = m_auiValue[0];
  textureName = m_pcTextureName;
  return true;
}

bool NiShaderAttributeDesc::GetValue_Array(std::uint32_t& elementType, std::uint32_t& elementSize,
                                           std::uint32_t& count) const {
  if (m_eType != ATTRIB_TYPE_ARRAY) return false;
  elementType = m_uiArrayElementType;
  elementSize = m_uiArrayElementSize;
  count = m_uiValueLength;
  return true;
}

bool NiShaderAttributeDesc::GetArrayData(void* buffer, std::uint32_t bufferSize) const {
  if (m_eType != ATTRIB_TYPE_ARRAY || m_pvArray == nullptr || buffer == nullptr) return false;
  const std::uint64_t bytes = static_cast<std::uint64_t>(m_uiArrayElementSize) * m_uiValueLength;
  if (bytes > bufferSize) return false;
  std::memcpy(buffer, m_pvArray, static_cast<std::size_t>(bytes));
  return true;
}

bool NiShaderAttributeDesc::StoreRange(const void* low, const void* high, std::uint32_t bytes) {
  std::memcpy(m_auiLow, low, bytes);
  std::memcpy(m_auiHigh, high, bytes);
  return true;
}

bool NiShaderAttributeDesc::SetRange_UnsignedInt(std::uint32_t low, std::uint32_t high) {
  if (m_eType != ATTRIB_TYPE_UNSIGNEDINT && m_eType != ATTRIB_TYPE_STRING) return false;
  return StoreRange(&low, &high, sizeof(std::uint32_t));
}

bool NiShaderAttributeDesc::SetRange_Float(float low, float high) {
  if (m_eType != ATTRIB_TYPE_FLOAT) return false;
  return StoreRange(&low, &high, sizeof(float));
}

bool NiShaderAttributeDesc::SetRange_Point2(const NiPoint2& low, const NiPoint2& high) {
  if (m_eType != ATTRIB_TYPE_POINT2) return false;
  const float l[2] = {low.x, low.y};
  const float h[2] = {high.x, high.y};
  return StoreRange(l, h, sizeof(l));
}

bool NiShaderAttributeDesc::SetRange_Point3(const NiPoint3& low, const NiPoint3& high) {
  if (m_eType != ATTRIB_TYPE_POINT3) return false;
  const float l[3] = {low.x, low.y, low.z};
  const float h[3] = {high.x, high.y, high.z};
  return StoreRange(l, h, sizeof(l));
}

bool NiShaderAttributeDesc::SetRange_Point4(const float low[4], const float high[4]) {
  if (m_eType != ATTRIB_TYPE_POINT4) return false;
  return StoreRange(low, high, 4 * sizeof(float));
}

bool NiShaderAttributeDesc::SetRange_Color(float lowR, float lowG, float lowB, float highR, float highG,
                                           float highB) {
  return SetRange_ColorA(NiColorA(lowR, lowG, lowB, 1.0f), NiColorA(highR, highG, highB, 1.0f));
}

bool NiShaderAttributeDesc::SetRange_ColorA(const NiColorA& low, const NiColorA& high) {
  if (m_eType != ATTRIB_TYPE_COLOR) return false;
  const float l[4] = {low.r, low.g, low.b, low.a};
  const float h[4] = {high.r, high.g, high.b, high.a};
  return StoreRange(l, h, sizeof(l));
}

bool NiShaderAttributeDesc::SetRange_Array(const void* low, const void* high, std::uint32_t elementSize,
                                           std::uint32_t count) {
  if (m_eType != ATTRIB_TYPE_ARRAY) return false;
  if (elementSize != m_uiArrayElementSize || count != m_uiValueLength) return false;
  if (low == m_pvLowArray && high == m_pvHighArray && low != nullptr) return true;
  // Keep the sources alive while copying: they may be this object's own.
  void* oldLow = m_pvLowArray;
  void* oldHigh = m_pvHighArray;
  m_pvLowArray = nullptr;
  m_pvHighArray = nullptr;
  const std::uint64_t bytes = static_cast<std::uint64_t>(elementSize) * count;
  if (low != nullptr && high != nullptr && bytes != 0 && bytes <= 0xFFFFFFFFull) {
    m_pvLowArray = NiRawAlloc(static_cast<std::size_t>(bytes));
    m_pvHighArray = NiRawAlloc(static_cast<std::size_t>(bytes));
    if (m_pvLowArray != nullptr && m_pvHighArray != nullptr) {
      std::memcpy(m_pvLowArray, low, static_cast<std::size_t>(bytes));
      std::memcpy(m_pvHighArray, high, static_cast<std::size_t>(bytes));
    } else {
      FreeArrayRanges();
    }
  }
  NiRawFree(oldLow);
  NiRawFree(oldHigh);
  return true;
}

bool NiShaderAttributeDesc::GetRange_UnsignedInt(std::uint32_t& low, std::uint32_t& high) const {
  if (m_eType != ATTRIB_TYPE_UNSIGNEDINT && m_eType != ATTRIB_TYPE_STRING) return false;
  low = m_auiLow[0];
  high = m_auiHigh[0];
  return true;
}

bool NiShaderAttributeDesc::GetRange_Float(float& low, float& high) const {
  if (m_eType != ATTRIB_TYPE_FLOAT) return false;
  std::memcpy(&low, m_auiLow, sizeof(float));
  std::memcpy(&high, m_auiHigh, sizeof(float));
  return true;
}

bool NiShaderAttributeDesc::GetRange_Point3(NiPoint3& low, NiPoint3& high) const {
  if (m_eType != ATTRIB_TYPE_POINT3) return false;
  float l[3];
  float h[3];
  std::memcpy(l, m_auiLow, sizeof(l));
  std::memcpy(h, m_auiHigh, sizeof(h));
  low = NiPoint3(l[0], l[1], l[2]);
  high = NiPoint3(h[0], h[1], h[2]);
  return true;
}

bool NiShaderAttributeDesc::GetRange_ColorA(NiColorA& low, NiColorA& high) const {
  if (m_eType != ATTRIB_TYPE_COLOR) return false;
  float l[4];
  float h[4];
  std::memcpy(l, m_auiLow, sizeof(l));
  std::memcpy(h, m_auiHigh, sizeof(h));
  low = NiColorA(l[0], l[1], l[2], l[3]);
  high = NiColorA(h[0], h[1], h[2], h[3]);
  return true;
}

const char* NiShaderAttributeDesc::GetObjectTypeName(std::uint32_t type) {
  switch (type) {
    case OT_EFFECT_GENERALLIGHT:
      return "GeneralLight";
    case OT_EFFECT_POINTLIGHT:
      return "PointLight";
    case OT_EFFECT_DIRECTIONALLIGHT:
      return "DirectionalLight";
    case OT_EFFECT_SPOTLIGHT:
      return "SpotLight";
    case OT_EFFECT_ENVIRONMENTMAP:
      return "EnvironmentMap";
    case OT_EFFECT_PROJECTEDSHADOWMAP:
      return "ProjectedShadowMap";
    case OT_EFFECT_PROJECTEDLIGHTMAP:
      return "ProjectedLightMap";
    case OT_EFFECT_FOGMAP:
      return "FogMap";
    default:
      return nullptr;
  }
}

std::uint32_t NiShaderAttributeDesc::GetValueSize(std::uint32_t type) {
  switch (type) {
    case ATTRIB_TYPE_BOOL:
      return 1;
    case ATTRIB_TYPE_UNSIGNEDINT:
    case ATTRIB_TYPE_FLOAT:
      return 4;
    case ATTRIB_TYPE_POINT2:
      return 8;
    case ATTRIB_TYPE_POINT3:
      return 12;
    case ATTRIB_TYPE_POINT4:
    case ATTRIB_TYPE_COLOR:
      return 16;
    case ATTRIB_TYPE_MATRIX3:
      return 36;
    case ATTRIB_TYPE_MATRIX4:
      return 64;
    default:
      return 0;
  }
}
