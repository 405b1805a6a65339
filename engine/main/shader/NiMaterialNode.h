#pragma once
// The base of the nodes of a material node graph: a named, typed node with
// its input and output resources. Fragment nodes, and the program's input,
// output, uniform and static nodes, derive from it.
#include <cstdint>

#include "engine/main/object/NiTypeRecord.h"
#include "engine/main/shader/NiMaterialResource.h"
#include "engine/main/shader/NiTValueArray.h"
#include "engine/system/NiFixedString.h"
#include "engine/system/NiPointer.h"
#include "engine/system/NiRefObject.h"

class NiMaterialNode : public NiRefObject {
  NiDeclareRootType

      public : using ResourceArray = NiTValueArray<NiMaterialResourcePtr>;

  NiMaterialNode() = default;
  ~NiMaterialNode() override = default;
  NiMaterialNode(const NiMaterialNode&) = delete;
  NiMaterialNode& operator=(const NiMaterialNode&) = delete;

  const NiFixedString& GetName() const { return m_kName; }
  void SetName(const NiFixedString& name) { m_kName = name; }
  // The program kinds a fragment serves ("Vertex", "Pixel",
  // "Vertex/Pixel"); empty for the program's own nodes.
  const NiFixedString& GetType() const { return m_kType; }
  void SetType(const NiFixedString& type) { m_kType = type; }
  // The same interned name.
  bool HasName(const NiFixedString& name) const { return m_kName == name; }

  bool AddInput(NiMaterialResource* resource) { return m_kInputs.Add(resource) >= 0; }
  bool AddOutput(NiMaterialResource* resource) { return m_kOutputs.Add(resource) >= 0; }
  const ResourceArray& GetInputs() const { return m_kInputs; }
  const ResourceArray& GetOutputs() const { return m_kOutputs; }
  std::uint32_t GetInputCount() const { return m_kInputs.GetSize(); }
  std::uint32_t GetOutputCount() const { return m_kOutputs.GetSize(); }
  NiMaterialResource* GetInput(std::uint32_t index) const { return m_kInputs.GetAt(index); }
  NiMaterialResource* GetOutput(std::uint32_t index) const { return m_kOutputs.GetAt(index); }

  // The first resource whose variable is the same interned text; null when
  // none.
  NiMaterialResource* GetInputResourceByVariable(const NiFixedString& variable) const;
  NiMaterialResource* GetOutputResourceByVariable(const NiFixedString& variable) const;
  // A new input resource with these values, appended.
  NiMaterialResource* AddInputResource(const NiFixedString& type, const NiFixedString& semantic,
                                       const NiFixedString& label, const NiFixedString& variable,
                                       std::uint32_t count = 1, std::uint32_t source = 0,
                                       std::uint32_t objectType = 0, std::uint32_t extraData = 0);
  // The output of that variable when there is one (nothing changes);
  // otherwise a new output resource with these values, appended.
  NiMaterialResource* AddOutputResource(const NiFixedString& type, const NiFixedString& semantic,
                                        const NiFixedString& label, const NiFixedString& variable,
                                        std::uint32_t count = 1, std::uint32_t source = 0,
                                        std::uint32_t objectType = 0, std::uint32_t extraData = 0);
  // A literal constant: an output with the type and the value as its
  // default, of the literal source.
  NiMaterialResource* AddOutputConstant(const NiFixedString& type, const NiFixedString& value);

  bool IsInputResource(const NiMaterialResource* resource) const;
  bool IsOutputResource(const NiMaterialResource* resource) const;
  bool ContainsResource(const NiMaterialResource* resource) const {
    return IsInputResource(resource) || IsOutputResource(resource);
  }

  // A new plain node filled by CopyMembers (null when out of memory).
  virtual NiMaterialNode* Clone() const;
  // Type and name, then a clone of every input and every output resource
  // of the source, appended in order.
  virtual bool CopyMembers(const NiMaterialNode& source);

 private:
  static NiMaterialResource* FindByVariable(const ResourceArray& resources, const NiFixedString& variable);
  static bool HoldsResource(const ResourceArray& resources, const NiMaterialResource* resource);

  NiFixedString m_kName;
  NiFixedString m_kType;
  ResourceArray m_kInputs{1};
  ResourceArray m_kOutputs{1};
};

using NiMaterialNodePtr = NiPointer<NiMaterialNode>;
