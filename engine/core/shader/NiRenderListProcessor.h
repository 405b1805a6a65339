#pragma once
// The base of the steps that process a render view's list of objects
// before they are drawn.
#include "engine/core/NiPointer.h"
#include "engine/core/NiRefObject.h"
#include "engine/core/NiTypeRecord.h"

class NiRenderListProcessor : public NiRefObject {
  NiDeclareRootType

 public:
  NiRenderListProcessor() = default;
  ~NiRenderListProcessor() override = default;
};

using NiRenderListProcessorPtr = NiPointer<NiRenderListProcessor>;
