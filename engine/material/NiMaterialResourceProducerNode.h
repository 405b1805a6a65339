#pragma once
// A node of a material node graph that produces values for the program:
// its outputs are the program's inputs (storage "Vertex", "Pixel" or
// "Geometry"), its uniforms ("Uniform") or literal constants ("Static").
#include "engine/main/shader/NiMaterialNode.h"
#include "engine/system/NiFixedString.h"

class NiMaterialResourceProducerNode : public NiMaterialNode {
  NiDeclareType

      public : NiMaterialResourceProducerNode(const NiFixedString& name, const NiFixedString& storage);
  ~NiMaterialResourceProducerNode() override = default;

  const NiFixedString& GetStorage() const { return m_kStorage; }

 private:
  NiFixedString m_kStorage;
};

using NiMaterialResourceProducerNodePtr = NiPointer<NiMaterialResourceProducerNode>;
