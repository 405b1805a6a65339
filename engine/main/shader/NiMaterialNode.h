#pragma once
// The base of the nodes of the fragment-based materials: a named, typed
// node with its input and output resources.
#include <cstdint>

#include "engine/main/shader/NiMaterialResource.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterialNode : public NiRefObject {
 public:
  using ResourceArray = NiTValueArray<NiMaterialResourcePtr>;

  NiMaterialNode() = default;
  ~NiMaterialNode() override = default;
  NiMaterialNode(const NiMaterialNode&) = delete;
  NiMaterialNode& operator=(const NiMaterialNode&) = delete;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  // The kind of node ("Pixel/Vertex" and the like).
  const NiFixedString& GetType() const { return m_kType; }
  void SetType(const NiFixedString& type) { m_kType = type; }
  // The same interned name.
  bool HasName(const NiFixedString& name) const { return m_kName == name; }

  bool AddInput(NiMaterialResource* resource) { return m_kInputs.Add(resource) >= 0; }
  bool AddOutput(NiMaterialResource* resource) { return m_kOutputs.Add(resource) >= 0; }
  const ResourceArray& GetInputs() const { return m_kInputs; }
  const ResourceArray& GetOutputs() const { return m_kOutputs; }

 protected:
  // Name, type and copies of the other node's inputs and outputs (the copy
  // gets resources of its own).
  bool CopyMembers(const NiMaterialNode& other);

 private:
  static bool CopyResources(const ResourceArray& from, ResourceArray& to);

  NiFixedString m_kName;
  NiFixedString m_kType;
  ResourceArray m_kInputs{1};
  ResourceArray m_kOutputs{1};
};

using NiMaterialNodePtr = NiPointer<NiMaterialNode>;
