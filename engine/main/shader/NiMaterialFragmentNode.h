#pragma once
// A shader fragment of the fragment-based materials: a node with a
// description and the code blocks that implement it for the languages,
// platforms and targets they name.
#include <cstdint>

#include "engine/main/shader/MaterialCodeBlock.h"
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/system/NiCowString.h"

class NiMaterialFragmentNode : public NiMaterialNode {
 public:
  NiMaterialFragmentNode();
  ~NiMaterialFragmentNode() override = default;

  const NiCowString& GetDescription() const { return m_kDescription; }
  void AppendDescription(const char* text) { m_kDescription.Append(text); }

  // Takes a use of the block.
  bool AddCodeBlock(MaterialCodeBlock* block) { return block != nullptr && m_kCodeBlocks.Add(block) >= 0; }
  std::uint32_t GetCodeBlockCount() const { return m_kCodeBlocks.GetSize(); }
  MaterialCodeBlock* GetCodeBlock(std::uint32_t index) const { return m_kCodeBlocks.GetAt(index); }

  // For each target in list order, the first block whose language holds
  // `language`, whose platforms hold `platform` and whose targets hold the
  // target (same interned text, or found anywhere ignoring case); null
  // when none.
  MaterialCodeBlock* FindCodeBlock(const char* language, const char* platform, const char* const* targets,
                                   std::uint32_t targetCount) const;

  // The base copy, then every code block of the other node (shared), then
  // its description appended.
  bool CopyFrom(const NiMaterialFragmentNode& other);
  // A new node copied from this one.
  NiMaterialFragmentNode* Clone() const;

 private:
  NiTValueArray<MaterialCodeBlockPtr> m_kCodeBlocks{1};
  NiCowString m_kDescription;
};

using NiMaterialFragmentNodePtr = NiPointer<NiMaterialFragmentNode>;
