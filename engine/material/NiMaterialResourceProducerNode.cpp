#include "engine/material/NiMaterialResourceProducerNode.h"

NiImplementType(NiMaterialResourceProducerNode, NiMaterialNode);

NiMaterialResourceProducerNode::NiMaterialResourceProducerNode(const NiFixedString& name,
                                                               const NiFixedString& storage)
    : m_kStorage(storage) {
  SetName(name);
}
