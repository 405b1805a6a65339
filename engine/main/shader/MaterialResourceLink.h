#pragma once
// A link between two node resources of a fragment-based material: from a
// source node's resource to a destination node's resource.
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/main/shader/NiMaterialResource.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class MaterialResourceLink : public NiRefObject {
 public:
  MaterialResourceLink(NiMaterialResource* source, NiMaterialResource* destination,
                       NiMaterialNode* sourceNode, NiMaterialNode* destinationNode)
      : m_spSource(source),
        m_spDestination(destination),
        m_spSourceNode(sourceNode),
        m_spDestinationNode(destinationNode) {}
  ~MaterialResourceLink() override = default;
  MaterialResourceLink(const MaterialResourceLink&) = delete;
  MaterialResourceLink& operator=(const MaterialResourceLink&) = delete;

  NiMaterialResource* GetSource() const { return m_spSource; }
  NiMaterialResource* GetDestination() const { return m_spDestination; }
  NiMaterialNode* GetSourceNode() const { return m_spSourceNode; }
  NiMaterialNode* GetDestinationNode() const { return m_spDestinationNode; }
  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }

 private:
  NiMaterialResourcePtr m_spSource;
  NiMaterialResourcePtr m_spDestination;
  NiMaterialNodePtr m_spSourceNode;
  NiMaterialNodePtr m_spDestinationNode;
  NiFixedString m_kName;
};

using MaterialResourceLinkPtr = NiPointer<MaterialResourceLink>;
