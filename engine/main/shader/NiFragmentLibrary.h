#pragma once
// A named set of shader fragments of the fragment-based materials, with its
// version number (a fragment material adds up the versions of its
// libraries into its program versions).
#include <cstdint>

#include "engine/main/shader/NiMaterialFragmentNode.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiFragmentLibrary : public NiRefObject {
 public:
  static constexpr std::uint32_t kInitialSize = 100;

  explicit NiFragmentLibrary(std::uint16_t version);
  ~NiFragmentLibrary() override = default;
  NiFragmentLibrary(const NiFragmentLibrary&) = delete;
  NiFragmentLibrary& operator=(const NiFragmentLibrary&) = delete;

  std::uint16_t GetVersion() const { return m_usVersion; }
  // Takes a use of the node; the array grows when full.
  bool AddFragment(NiMaterialFragmentNode* node);
  std::uint32_t GetFragmentCount() const { return m_kNodes.GetSize(); }
  // The slots the node array has room for before it grows.
  std::uint32_t GetFragmentCapacity() const { return m_kNodes.GetCapacity(); }
  // The node in array position `index`; null past the last.
  NiMaterialFragmentNode* GetFragmentAt(std::uint32_t index) const { return m_kNodes.GetAt(index); }
  // The first fragment of the same interned name, or a new clone of it;
  // null when none.
  NiMaterialFragmentNode* GetFragment(const NiFixedString& name, bool clone) const;

 private:
  std::uint16_t m_usVersion;
  NiTValueArray<NiMaterialFragmentNodePtr> m_kNodes{1};
};

using NiFragmentLibraryPtr = NiPointer<NiFragmentLibrary>;
