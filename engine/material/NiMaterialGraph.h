#pragma once
// The node graph of one GPU program: fragment nodes and the program's
// input, output, uniform and static nodes, joined by links from output
// resources to input resources. The graph writes the program's source
// text (HLSL/Cg) and lists the uniforms the program reads.
//
// A graph is refused (no text) when a link joins a node outside the
// graph, when its links form a cycle, or when a fragment has no code block
// for the graph's language, platform and targets.
#include <cstdint>

#include "engine/main/shader/NiFragmentCodeBlock.h"
#include "engine/main/shader/NiMaterialLink.h"
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/main/shader/NiMaterialResource.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiCowString.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterialGraph : public NiRefObject {
 public:
  using NodeArray = NiTValueArray<NiMaterialNodePtr>;
  using LinkArray = NiTValueArray<NiMaterialLinkPtr>;
  using ResourceArray = NiTValueArray<NiMaterialResourcePtr>;
  using TargetArray = NiTValueArray<NiFixedString>;

  // The target list belongs to the caller (a program cache) and outlives
  // the graph; null means no targets.
  NiMaterialGraph(const NiFixedString& platform, const NiFixedString& language, const TargetArray* targets);
  ~NiMaterialGraph() override = default;
  NiMaterialGraph(const NiMaterialGraph&) = delete;
  NiMaterialGraph& operator=(const NiMaterialGraph&) = delete;

  // Writes the program text and fills `uniforms` (emptied first) with the
  // uniform resources the program reads. A graph without nodes gives an
  // empty text and leaves `uniforms` as it was. False, with an empty text
  // and no uniforms, for a refused graph.
  virtual bool Generate(NiCowString& text, const char* programName, std::uint32_t programType,
                        ResourceArray& uniforms);
  // Empties the node and link arrays.
  virtual void Reset();
  // The same type, or a wider float vector feeding a narrower one.
  virtual bool CanConnectTypes(const NiFixedString& outputType, const NiFixedString& inputType) const;
  virtual bool ValidateLink(const NiMaterialLink* link) const;
  // "Position" -> "POSITION" and so on; "TEXCOORD" for unknown words.
  virtual const char* GetShaderSemantic(const NiFixedString& semantic) const;
  // "Position" 0 ... "Sample" 13; 6 for unknown words.
  virtual std::uint32_t GetSemanticRank(const NiFixedString& semantic) const;
  virtual std::uint32_t GetSemanticRankCount() const { return 13; }

  bool AddNode(NiMaterialNode* node);
  void AppendDescription(const char* text) { m_kDescription.Append(text); }
  const NiCowString& GetDescription() const { return m_kDescription; }
  std::uint32_t GetNodeCount() const { return m_kNodes.GetSize(); }
  NiMaterialNode* GetNode(std::uint32_t index) const { return m_kNodes.GetAt(index); }
  std::uint32_t GetLinkCount() const { return m_kLinks.GetSize(); }
  NiMaterialLink* GetLink(std::uint32_t index) const { return m_kLinks.GetAt(index); }
  const NiFixedString& GetPlatform() const { return m_kPlatform; }
  const NiFixedString& GetLanguage() const { return m_kLanguage; }

  // The first node holding the resource; null when none.
  NiMaterialNode* FindNodeWithResource(const NiMaterialResource* resource) const;
  // The occurrence-th node (from 0) of that name.
  NiMaterialNode* FindNodeByName(const NiFixedString& name, std::uint32_t occurrence) const;
  // Appends the link when ValidateLink accepts it.
  bool AddLink(NiMaterialLink* link);
  bool Connect(NiMaterialResource* outputResource, NiMaterialResource* inputResource);
  bool Connect(const NiFixedString& outputVariable, NiMaterialNode* outputNode,
               const NiFixedString& inputVariable, NiMaterialNode* inputNode);
  bool Connect(NiMaterialResource* outputResource, const NiFixedString& inputVariable,
               NiMaterialNode* inputNode);
  bool Connect(const NiFixedString& outputVariable, NiMaterialNode* outputNode,
               NiMaterialResource* inputResource);

  // The k-th link (from 0) entering, or leaving, exactly that resource.
  NiMaterialLink* FindLinkToInput(const NiMaterialResource* input, std::uint32_t k) const;
  NiMaterialLink* FindLinkFromOutput(const NiMaterialResource* output, std::uint32_t k) const;
  // Sets the expression of every link leaving the output whose expression
  // is empty (of every one with `force`).
  void SetOutputExpression(const NiMaterialResource* output, const NiFixedString& expression, bool force);
  // The text a call passes for the resource (see the source).
  NiFixedString GetInputExpression(const NiMaterialResource* resource, const NiMaterialNode* node,
                                   bool isInput) const;

  // Pieces of the text, each a fresh text. A fragment's function and its
  // calls bear the fragment's name, after an underscore when the name
  // begins with a digit.
  NiCowString EmitFunction(const NiMaterialNode* node, const NiFragmentCodeBlock* block) const;
  static NiCowString EmitParameter(const NiMaterialResource* resource);
  NiCowString EmitStructMembers(const ResourceArray& members) const;
  NiCowString EmitFunctionCall(const NiMaterialNode* node, std::uint32_t callNumber);
  NiCowString EmitOutputAssignments(const NiMaterialNode* consumer) const;

 private:
  bool HoldsNode(const NiMaterialNode* node) const;
  // The nodes in dependency order; false when some node never becomes
  // ready (a cycle).
  bool OrderNodes(NodeArray& ordered) const;
  NiFragmentCodeBlock* ChooseCodeBlock(const NiMaterialNode* node) const;

  NodeArray m_kNodes{10};
  LinkArray m_kLinks{10};
  NiCowString m_kDescription;
  NiFixedString m_kPlatform;
  NiFixedString m_kLanguage;
  const TargetArray* m_pkTargets;
};

using NiMaterialGraphPtr = NiPointer<NiMaterialGraph>;
