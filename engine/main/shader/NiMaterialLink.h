#pragma once
// A link of a material node graph: from an output resource of one node to
// an input resource of another, with the program expression that carries
// the value (empty until a program text is generated from the graph).
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/main/shader/NiMaterialResource.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterialLink : public NiRefObject {
 public:
  NiMaterialLink(NiMaterialResource* outputResource, NiMaterialNode* outputNode,
                 NiMaterialResource* inputResource, NiMaterialNode* inputNode)
      : m_spOutputResource(outputResource),
        m_spInputResource(inputResource),
        m_spOutputNode(outputNode),
        m_spInputNode(inputNode) {}
  ~NiMaterialLink() override = default;
  NiMaterialLink(const NiMaterialLink&) = delete;
  NiMaterialLink& operator=(const NiMaterialLink&) = delete;

  NiMaterialResource* GetOutputResource() const { return m_spOutputResource; }
  NiMaterialResource* GetInputResource() const { return m_spInputResource; }
  NiMaterialNode* GetOutputNode() const { return m_spOutputNode; }
  NiMaterialNode* GetInputNode() const { return m_spInputNode; }
  const NiFixedString& GetExpression() const { return m_kExpression; }
  void SetExpression(const NiFixedString& expression) { m_kExpression = expression; }

 private:
  NiMaterialResourcePtr m_spOutputResource;
  NiMaterialResourcePtr m_spInputResource;
  NiMaterialNodePtr m_spOutputNode;
  NiMaterialNodePtr m_spInputNode;
  NiFixedString m_kExpression;
};

using NiMaterialLinkPtr = NiPointer<NiMaterialLink>;
