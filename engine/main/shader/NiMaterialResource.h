#pragma once
// One resource a generated GPU program consumes (a constant, a sampler, an
// input or output): five texts and four numbers that the material code
// fills and the program cache stores in their declared order.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterialResource : public NiRefObject {
 public:
  NiMaterialResource() = default;
  ~NiMaterialResource() override = default;
  NiMaterialResource(const NiMaterialResource&) = delete;
  NiMaterialResource& operator=(const NiMaterialResource&) = delete;

  const NiFixedString& GetType() const { return m_kType; }
  void SetType(const NiFixedString& value) { m_kType = value; }
  const NiFixedString& GetSemantic() const { return m_kSemantic; }
  void SetSemantic(const NiFixedString& value) { m_kSemantic = value; }
  const NiFixedString& GetLabel() const { return m_kLabel; }
  void SetLabel(const NiFixedString& value) { m_kLabel = value; }
  // The name the program knows the resource by.
  const NiFixedString& GetVariable() const { return m_kVariable; }
  void SetVariable(const NiFixedString& value) { m_kVariable = value; }
  const NiFixedString& GetDefaultValue() const { return m_kDefaultValue; }
  void SetDefaultValue(const NiFixedString& value) { m_kDefaultValue = value; }

  std::uint32_t GetCount() const { return m_uiCount; }
  void SetCount(std::uint32_t value) { m_uiCount = value; }
  std::uint32_t GetSource() const { return m_uiSource; }
  void SetSource(std::uint32_t value) { m_uiSource = value; }
  std::uint32_t GetObjectType() const { return m_uiObjectType; }
  void SetObjectType(std::uint32_t value) { m_uiObjectType = value; }
  std::uint32_t GetExtraData() const { return m_uiExtraData; }
  void SetExtraData(std::uint32_t value) { m_uiExtraData = value; }

  // The texts by index 0 to 4 and the numbers by index 0 to 3, in the
  // declared order above (type, semantic, label, variable, default value;
  // count, source, object type, extra data).
  const NiFixedString& GetText(std::uint32_t index) const;
  void SetText(std::uint32_t index, const NiFixedString& value);
  std::uint32_t GetNumber(std::uint32_t index) const;
  void SetNumber(std::uint32_t index, std::uint32_t value);
  // A new resource with all nine fields copied (texts share their handles).
  NiMaterialResource* Clone() const;
  // All nine fields equal (texts by handle).
  bool HasSameFields(const NiMaterialResource& other) const;

  static constexpr std::uint32_t kTextCount = 5;
  static constexpr std::uint32_t kNumberCount = 4;

 private:
  NiFixedString m_kType;
  NiFixedString m_kSemantic;
  NiFixedString m_kLabel;
  NiFixedString m_kVariable;
  NiFixedString m_kDefaultValue;
  std::uint32_t m_uiCount = 1;
  std::uint32_t m_uiSource = 0;
  std::uint32_t m_uiObjectType = 0;
  std::uint32_t m_uiExtraData = 0;
};

using NiMaterialResourcePtr = NiPointer<NiMaterialResource>;
