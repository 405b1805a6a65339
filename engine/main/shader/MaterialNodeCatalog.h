#pragma once
// A catalog of shader fragments of the fragment-based materials, with its
// version number (the standard material adds up the versions of its
// catalogs).
#include <cstdint>

#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class MaterialNodeCatalog : public NiRefObject {
 public:
  static constexpr std::uint32_t kInitialSize = 100;

  explicit MaterialNodeCatalog(std::uint16_t version);
  ~MaterialNodeCatalog() override = default;
  MaterialNodeCatalog(const MaterialNodeCatalog&) = delete;
  MaterialNodeCatalog& operator=(const MaterialNodeCatalog&) = delete;

  std::uint16_t GetVersion() const { return m_usVersion; }
  // Takes a use of the node; the array grows when full.
  bool AddNode(NiMaterialFragmentNode* node);
  std::uint32_t GetNodeCount() const { return m_kNodes.GetSize(); }
  // The first node of the same interned name, or a new clone of it; null
  // when none.
  NiMaterialFragmentNode* FindNode(const NiFixedString& name, bool clone) const;

 private:
  std::uint16_t m_usVersion;
  NiTValueArray<NiMaterialFragmentNodePtr> m_kNodes{0};
};

using MaterialNodeCatalogPtr = NiPointer<MaterialNodeCatalog>;
