#pragma once
// A node of a material node graph that receives the values the program
// writes: its inputs are the members of the program output (storage
// "Vertex", "Pixel" or "Geometry").
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/system/NiFixedString.h"

class NiMaterialResourceConsumerNode : public NiMaterialNode {
  NiDeclareType

      public : NiMaterialResourceConsumerNode(const NiFixedString& name, const NiFixedString& storage);
  ~NiMaterialResourceConsumerNode() override = default;

  const NiFixedString& GetStorage() const { return m_kStorage; }

 private:
  NiFixedString m_kStorage;
};

using NiMaterialResourceConsumerNodePtr = NiPointer<NiMaterialResourceConsumerNode>;
