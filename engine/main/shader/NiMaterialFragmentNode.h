#pragma once
// A shader fragment of a material node graph: a node with a description
// and the code blocks that implement it for the languages, platforms and
// targets they name.
#include <cstdint>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/system/NiCowString.h"

class NiMaterialFragmentNode : public NiMaterialNode {
  NiDeclareType

      public : NiMaterialFragmentNode();
  ~NiMaterialFragmentNode() override = default;

  const NiCowString& GetDescription() const { return m_kDescription; }
  void SetDescription(const char* text) { m_kDescription = text; }
  void AppendDescription(const char* text) { m_kDescription.Append(text); }

  // Takes a use of the block.
  bool AddCodeBlock(NiFragmentCodeBlock* block) { return block != nullptr && m_kCodeBlocks.Add(block) >= 0; }
  std::uint32_t GetCodeBlockCount() const { return m_kCodeBlocks.GetSize(); }
  NiFragmentCodeBlock* GetCodeBlock(std::uint32_t index) const { return m_kCodeBlocks.GetAt(index); }

  // For each target in list order, the first block whose language holds
  // `language`, whose platforms hold `platform` and whose targets hold the
  // target (same interned text, or found anywhere ignoring case); null
  // when none.
  NiFragmentCodeBlock* FindCodeBlock(const char* language, const char* platform, const char* const* targets,
                                     std::uint32_t targetCount) const;

  // The base copy; from a fragment source also every code block (shared)
  // and its description, appended to this node's own.
  bool CopyMembers(const NiMaterialNode& source) override;
  bool CopyFrom(const NiMaterialFragmentNode& other) { return CopyMembers(other); }
  // A new fragment node copied from this one.
  NiMaterialFragmentNode* Clone() const override;

 private:
  NiTValueArray<NiFragmentCodeBlockPtr> m_kCodeBlocks{1};
  NiCowString m_kDescription;
};

using NiMaterialFragmentNodePtr = NiPointer<NiMaterialFragmentNode>;
