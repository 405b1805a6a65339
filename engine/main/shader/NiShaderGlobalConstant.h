#pragma once
// One named global shader constant shared through the shader registry: its
// attribute type and a data block whose size only grows.
#include <cstdint>

#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiShaderGlobalConstant : public NiRefObject {
 public:
  NiShaderGlobalConstant(const NiFixedString& name, std::uint32_t attributeType)
      : m_kName(name), m_uiAttributeType(attributeType) {}
  ~NiShaderGlobalConstant() override;
  NiShaderGlobalConstant(const NiShaderGlobalConstant&) = delete;
  NiShaderGlobalConstant& operator=(const NiShaderGlobalConstant&) = delete;

  const NiFixedString& GetName() const { return m_kName; }
  std::uint32_t GetAttributeType() const { return m_uiAttributeType; }
  // The largest size ever set.
  std::uint32_t GetDataSize() const { return m_uiDataSize; }
  const void* GetData() const { return m_pvData; }

  // A size above the current one frees the block and raises the size; a
  // missing block is allocated with the current size; the data (when
  // given) is copied in. False when no block could be had.
  bool SetData(std::uint32_t size, const void* data);

 private:
  NiFixedString m_kName;
  std::uint32_t m_uiAttributeType;
  std::uint32_t m_uiDataSize = 0;
  void* m_pvData = nullptr;
};

using NiShaderGlobalConstantPtr = NiPointer<NiShaderGlobalConstant>;
