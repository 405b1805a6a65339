#include "engine/material/NiMaterialResourceConsumerNode.h"

NiImplementType(NiMaterialResourceConsumerNode, NiMaterialNode);

NiMaterialResourceConsumerNode::NiMaterialResourceConsumerNode(const NiFixedString& name,
                                                               const NiFixedString& storage)
    : m_kStorage(storage) {
  SetName(name);
}
