#pragma once
// The base of the steps that process a render view's list of objects
// before they are drawn.
#include "engine/main/object/NiTypeRecord.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiVisibleArray;

class NiRenderListProcessor : public NiRefObject {
  NiDeclareRootType

      public : NiRenderListProcessor() = default;
  ~NiRenderListProcessor() override = default;

  // Processes the input list into the output list. The default draws every
  // render object of the input at once with the current renderer, in list
  // order, and leaves the input, the output and the data untouched;
  // nothing without an input list or a renderer.
  virtual void PreRenderProcessList(const NiVisibleArray* input, NiVisibleArray& output, void* data);
};

using NiRenderListProcessorPtr = NiPointer<NiRenderListProcessor>;
