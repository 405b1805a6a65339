#pragma once
// The vertex inputs a shader program expects: per vertex stream a list of
// entries, each naming an engine input parameter (position, normal,
// texture coordinate ...), its data type and the renderer usage (usage
// name and index) that carries it. Data types follow the Direct3D 9
// vertex-declaration type numbering (17 = unused).
#include <cstdint>

#include "engine/main/object/NiObject.h"
#include "engine/system/NiFixedString.h"

class NiShaderDeclaration : public NiObject {
  NiDeclareType

      public : static constexpr std::uint32_t kUnusedDataType = 17;
  static constexpr std::uint32_t kUsageCount = 14;

  struct Entry {
    std::uint32_t m_uiReserved = 0;
    std::int32_t m_iParameter = -1;
    std::uint32_t m_uiDataType = kUnusedDataType;
    NiFixedString m_kUsageName;
    std::uint32_t m_uiUsageIndex = 0;
    std::uint32_t m_uiExtra = 0;
  };
  struct Stream {
    std::uint32_t m_uiEntryCount = 0;
    Entry* m_pkEntries = nullptr;
    std::uint32_t m_uiReserved = 0;
    std::uint16_t m_usReserved = 0;
  };

  // A declaration with `streamCount` streams of `maxEntries` fresh entries
  // each; null when it cannot be allocated.
  static NiShaderDeclaration* Create(std::uint32_t maxEntries, std::uint32_t streamCount);
  ~NiShaderDeclaration() override;

  // The usage of the parameter from the parameter table; false for an
  // unknown parameter (nothing changes).
  virtual bool SetEntry(std::uint32_t entryIndex, std::uint32_t parameter, std::uint32_t dataType,
                        std::uint32_t stream);
  virtual bool SetEntryFull(std::uint32_t stream, std::uint32_t entryIndex, std::uint32_t parameter,
                            std::uint32_t dataType, const NiFixedString& usageName, std::uint32_t usageIndex,
                            std::uint32_t extra);
  virtual bool RemoveEntry(std::uint32_t entryIndex, std::uint32_t stream);
  virtual void MarkAsModified() { m_bModified = true; }

  std::uint32_t GetMaxEntriesPerStream() const { return m_uiMaxEntries; }
  std::uint32_t GetStreamCount() const { return m_uiStreamCount; }
  std::uint32_t GetEntryCount(std::uint32_t stream) const {
    return stream < m_uiStreamCount ? m_pkStreams[stream].m_uiEntryCount : 0;
  }
  // Null outside the declaration.
  const Entry* GetEntry(std::uint32_t stream, std::uint32_t entryIndex) const;
  bool IsModified() const { return m_bModified; }
  void ClearModified() { m_bModified = false; }

  // Components of a data type (0 for types 17 and up).
  static std::uint32_t GetComponentCount(std::uint32_t dataType);
  // The usage name and index a parameter gets; false for refused ones.
  static bool GetParameterUsage(std::uint32_t parameter, std::uint32_t& usage, std::uint32_t& usageIndex);
  static void InitUsageNames();
  static void ReleaseUsageNames();
  static const NiFixedString& GetUsageName(std::uint32_t usage);

 private:
  NiShaderDeclaration() = default;

  std::uint32_t m_uiMaxEntries = 0;
  std::uint32_t m_uiStreamCount = 0;
  Stream* m_pkStreams = nullptr;
  bool m_bModified = false;

  static NiFixedString ms_akUsageNames[kUsageCount];
};

using NiShaderDeclarationPtr = NiPointer<NiShaderDeclaration>;
