#include "engine/main/object/NiObjectNET.h"

#include <cstdio>
#include <cstring>

#include "engine/main/object/NiExtraData.h"
#include "engine/main/object/NiObjectStream.h"
#include "engine/main/scene/NiTimeController.h"
#include "engine/system/NiDebugStringList.h"

NiImplementType(NiObjectNET, NiObject);

namespace {

constexpr std::uint32_t kMaxExtraData = 0xFFFF;

std::uintptr_t Key(const char* handle) { return reinterpret_cast<std::uintptr_t>(handle); }

// Entries that are not saved are left out of saved files and comparisons;
// a 3D-layer class without a record of its own reports NiExtraData's.
bool IsVertWeights(const NiExtraData* entry) {
  const char* name = entry->GetTypeRecord()->GetName();
  return name != nullptr && std::strcmp(name, "NiVertWeightsExtraData") == 0;
}

}  // namespace

NiObjectNET::NiObjectNET() = default;

NiObjectNET::~NiObjectNET() {
  RemoveAllExtraData();
  // Controllers that outlive this object through other owners must not
  // point at it any more.
  for (NiTimeController* controller = m_spControllers; controller != nullptr;
       controller = controller->m_spNext) {
    if (controller->m_pkTarget == this) controller->m_pkTarget = nullptr;
  }
  m_spControllers = nullptr;
}

// --- Extra data ------------------------------------------------------------------

std::int32_t NiObjectNET::FindExtraDataIndex(const char* handle) const {
  if (handle == nullptr) return -1;
  std::int32_t low = 0;
  std::int32_t high = static_cast<std::int32_t>(m_usExtraDataCount) - 1;
  const std::uintptr_t key = Key(handle);
  while (low <= high) {
    const std::int32_t middle = (low + high) / 2;
    const std::uintptr_t value = Key(m_ppkExtra[middle]->GetName().GetText());
    if (value == key) return middle;
    if (value < key)
      low = middle + 1;
    else
      high = middle - 1;
  }
  return -1;
}

bool NiObjectNET::InsertExtraData(NiExtraData* extraData) {
  NiPointer<NiExtraData> hold(extraData);
  if (m_usExtraDataCount >= kMaxExtraData) return false;
  if (m_usExtraDataCount == m_usMaxExtraDataCount) {
    std::uint32_t capacity = m_usMaxExtraDataCount == 0 ? 1u : m_usMaxExtraDataCount * 2u + 1u;
    if (capacity > kMaxExtraData) capacity = kMaxExtraData;
    auto** larger = static_cast<NiExtraData**>(NiRawAlloc(sizeof(NiExtraData*) * capacity));
    if (larger == nullptr) return false;
    std::memset(larger, 0, sizeof(NiExtraData*) * capacity);
    if (m_usExtraDataCount != 0) {
      std::memcpy(larger, m_ppkExtra, sizeof(NiExtraData*) * m_usExtraDataCount);
    }
    NiRawFree(m_ppkExtra);
    m_ppkExtra = larger;
    m_usMaxExtraDataCount = static_cast<std::uint16_t>(capacity);
  }
  // The place that keeps the handles in ascending order.
  const std::uintptr_t key = Key(extraData->GetName().GetText());
  std::uint32_t low = 0;
  std::uint32_t high = m_usExtraDataCount;
  while (low < high) {
    const std::uint32_t middle = (low + high) / 2;
    if (Key(m_ppkExtra[middle]->GetName().GetText()) < key)
      low = middle + 1;
    else
      high = middle;
  }
  if (low < m_usExtraDataCount && Key(m_ppkExtra[low]->GetName().GetText()) == key) return false;
  std::memmove(&m_ppkExtra[low + 1], &m_ppkExtra[low], sizeof(NiExtraData*) * (m_usExtraDataCount - low));
  m_ppkExtra[low] = extraData;
  extraData->IncRefCount();
  ++m_usExtraDataCount;
  return true;
}

bool NiObjectNET::AddExtraData(NiExtraData* extraData) {
  if (extraData == nullptr) return false;
  NiPointer<NiExtraData> hold(extraData);
  if (!extraData->GetName().Exists()) {
    // The class name up to "ExtraData", then "ED" and a number that no
    // entry of this object uses yet.
    char prefix[256] = {};
    const char* className = extraData->GetTypeRecord()->GetName();
    if (className != nullptr) {
      const char* marker = std::strstr(className, "ExtraData");
      if (marker != nullptr) {
        const std::size_t length = static_cast<std::size_t>(marker - className);
        std::snprintf(prefix, sizeof(prefix), "%.*s", static_cast<int>(length), className);
      }
    }
    for (std::uint32_t number = m_usExtraDataCount;; ++number) {
      char name[sizeof(prefix) + 16];
      std::snprintf(name, sizeof(name), "%sED%03u", prefix, number);
      NiFixedString candidate(name);
      if (FindExtraDataIndex(candidate.GetText()) < 0) {
        extraData->SetName(candidate);
        break;
      }
    }
  }
  return InsertExtraData(extraData);
}

bool NiObjectNET::AddNamedExtraData(const NiFixedString& name, NiExtraData* extraData) {
  if (!name.Exists() || extraData == nullptr) return false;
  NiPointer<NiExtraData> hold(extraData);
  if (extraData->GetName().Exists()) {
    if (!(extraData->GetName() == name)) return false;
  } else {
    extraData->SetName(name);
  }
  return InsertExtraData(extraData);
}

NiExtraData* NiObjectNET::GetExtraData(const NiFixedString& name) const {
  const std::int32_t index = FindExtraDataIndex(name.GetText());
  return index >= 0 ? m_ppkExtra[index] : nullptr;
}

NiExtraData* NiObjectNET::GetExtraData(const char* name) const {
  if (name == nullptr || m_usExtraDataCount == 0) return nullptr;
  return GetExtraData(NiFixedString(name));
}

bool NiObjectNET::RemoveExtraData(const NiFixedString& name) {
  const std::int32_t index = FindExtraDataIndex(name.GetText());
  if (index < 0) return false;
  RemoveExtraDataAt(static_cast<std::uint16_t>(index));
  return true;
}

std::uint16_t NiObjectNET::RemoveExtraDataAt(std::uint16_t index) {
  if (index >= m_usExtraDataCount) return 0;
  NiExtraData* entry = m_ppkExtra[index];
  std::memmove(&m_ppkExtra[index], &m_ppkExtra[index + 1],
               sizeof(NiExtraData*) * (m_usExtraDataCount - index - 1u));
  --m_usExtraDataCount;
  m_ppkExtra[m_usExtraDataCount] = nullptr;
  entry->DecRefCount();
  return m_usExtraDataCount;
}

void NiObjectNET::RemoveAllExtraData() {
  while (m_usExtraDataCount > 0) RemoveExtraDataAt(static_cast<std::uint16_t>(m_usExtraDataCount - 1));
  NiRawFree(m_ppkExtra);
  m_ppkExtra = nullptr;
  m_usMaxExtraDataCount = 0;
}

void NiObjectNET::SetExtraDataCapacity(std::uint16_t capacity) {
  if (capacity == 0 || capacity < m_usExtraDataCount) return;
  auto** block = static_cast<NiExtraData**>(NiRawAlloc(sizeof(NiExtraData*) * capacity));
  if (block == nullptr) return;
  std::memset(block, 0, sizeof(NiExtraData*) * capacity);
  if (m_usExtraDataCount != 0) std::memcpy(block, m_ppkExtra, sizeof(NiExtraData*) * m_usExtraDataCount);
  NiRawFree(m_ppkExtra);
  m_ppkExtra = block;
  m_usMaxExtraDataCount = capacity;
}

// --- Controllers -------------------------------------------------------------------

NiTimeController* NiObjectNET::GetControllers() const { return m_spControllers; }

void NiObjectNET::PrependController(NiTimeController* controller) {
  if (controller == nullptr) return;
  NiPointer<NiTimeController> hold(controller);
  controller->m_spNext = m_spControllers;
  m_spControllers = controller;
}

void NiObjectNET::RemoveController(NiTimeController* controller) {
  if (controller == nullptr || m_spControllers == nullptr) return;
  NiPointer<NiTimeController> hold(controller);
  if (m_spControllers.Get() == controller) {
    m_spControllers = controller->m_spNext;
    controller->m_spNext = nullptr;
    return;
  }
  for (NiTimeController* previous = m_spControllers; previous->m_spNext != nullptr;
       previous = previous->m_spNext) {
    if (previous->m_spNext.Get() == controller) {
      previous->m_spNext = controller->m_spNext;
      controller->m_spNext = nullptr;
      return;
    }
  }
}

void NiObjectNET::RemoveAllControllers() { m_spControllers = nullptr; }

NiTimeController* NiObjectNET::GetController(const NiTypeRecord& kind) const {
  for (NiTimeController* controller = m_spControllers; controller != nullptr;
       controller = controller->m_spNext) {
    if (controller->IsKindOf(kind)) return controller;
  }
  return nullptr;
}

// --- Copies ------------------------------------------------------------------------

void NiObjectNET::CopyMembers(NiObjectNET* copy, NiCloneContext& context) {
  RegisterCopy(context, copy);
  switch (context.m_eNameMode) {
    case NiCloneContext::NAME_COPY:
      copy->m_kName = m_kName;
      break;
    case NiCloneContext::NAME_UNIQUE:
      if (m_kName.Exists()) {
        const std::uint32_t length = m_kName.GetLength();
        char local[256];
        char* text = length + 2 <= sizeof(local) ? local : static_cast<char*>(NiRawAlloc(length + 2));
        if (text != nullptr) {
          std::memcpy(text, m_kName.GetText(), length);
          text[length] = context.m_cAppendChar;
          text[length + 1] = '\0';
          copy->m_kName = text;
          if (text != local) NiRawFree(text);
        }
      }
      break;
    default:
      break;
  }
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) {
    NiExtraData* entry = m_ppkExtra[i];
    if (!entry->IsCloneable()) continue;
    NiObject* entryCopy = entry->CreateCopy(context);
    auto* extraCopy = NiDynamicCast<NiExtraData>(entryCopy);
    if (extraCopy != nullptr) {
      copy->AddExtraData(extraCopy);
    } else if (entryCopy != nullptr) {
      NiObjectPtr release(entryCopy);
    }
  }
  if (m_spControllers != nullptr) {
    auto* controllerCopy = NiDynamicCast<NiTimeController>(m_spControllers->CreateCopy(context));
    copy->m_spControllers = controllerCopy;
  }
}

void NiObjectNET::FixUpCopy(NiCloneContext& context) {
  NiObject::FixUpCopy(context);
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) m_ppkExtra[i]->FixUpCopy(context);
  if (m_spControllers != nullptr) m_spControllers->FixUpCopy(context);
}

// --- Stream ------------------------------------------------------------------------

void NiObjectNET::LoadBinary(NiObjectStream& stream) {
  NiObject::LoadBinary(stream);
  stream.LoadFixedString(m_kName);
  stream.ReadLinkIDList();
  stream.ReadLinkID();
}

void NiObjectNET::ResolveLinks(NiObjectStream& stream) {
  NiObject::ResolveLinks(stream);
  const std::uint32_t count = stream.NextLinkCount();
  SetExtraDataCapacity(static_cast<std::uint16_t>(count < kMaxExtraData ? count : kMaxExtraData));
  for (std::uint32_t i = 0; i < count; ++i) {
    if (NiExtraData* entry = stream.ResolveNextLinkAs<NiExtraData>()) AddExtraData(entry);
  }
  m_spControllers = stream.ResolveNextLinkAs<NiTimeController>();
}

bool NiObjectNET::RegisterForSave(NiObjectStream& stream) {
  if (!NiObject::RegisterForSave(stream)) return false;
  stream.RegisterString(m_kName);
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) {
    if (m_ppkExtra[i]->IsStreamable()) m_ppkExtra[i]->RegisterForSave(stream);
  }
  // Controllers that are not saved stay out of the file altogether.
  NiTimeController* first = m_spControllers;
  while (first != nullptr && !first->IsStreamable()) first = first->GetNext();
  if (first != nullptr) first->RegisterForSave(stream);
  return true;
}

void NiObjectNET::SaveBinary(NiObjectStream& stream) {
  NiObject::SaveBinary(stream);
  stream.WriteString(m_kName);
  std::uint32_t streamable = 0;
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) {
    if (m_ppkExtra[i]->IsStreamable()) ++streamable;
  }
  stream.WriteValue(streamable);
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) {
    if (m_ppkExtra[i]->IsStreamable()) stream.WriteLinkID(m_ppkExtra[i]);
  }
  NiTimeController* first = m_spControllers;
  while (first != nullptr && !first->IsStreamable()) first = first->GetNext();
  stream.WriteLinkID(first);
}

void NiObjectNET::AfterLinks(NiObjectStream& stream) {
  NiObject::AfterLinks(stream);
  for (std::uint16_t i = m_usExtraDataCount; i > 0; --i) {
    if (IsVertWeights(m_ppkExtra[i - 1])) RemoveExtraDataAt(static_cast<std::uint16_t>(i - 1));
  }
}

bool NiObjectNET::IsEqualTo(const NiObject* other) const {
  if (!NiObject::IsEqualTo(other)) return false;
  const auto* object = NiDynamicCast<NiObjectNET>(other);
  if (object == nullptr || !(object->m_kName == m_kName)) return false;
  // The saved entries, pairwise in order.
  std::uint16_t i = 0;
  std::uint16_t j = 0;
  for (;;) {
    while (i < m_usExtraDataCount && !m_ppkExtra[i]->IsStreamable()) ++i;
    while (j < object->m_usExtraDataCount && !object->m_ppkExtra[j]->IsStreamable()) ++j;
    const bool mineLeft = i < m_usExtraDataCount;
    const bool theirsLeft = j < object->m_usExtraDataCount;
    if (mineLeft != theirsLeft) return false;
    if (!mineLeft) break;
    if (!m_ppkExtra[i]->IsEqualTo(object->m_ppkExtra[j])) return false;
    ++i;
    ++j;
  }
  if (NiTimeController::ChainLength(m_spControllers) !=
      NiTimeController::ChainLength(object->m_spControllers)) {
    return false;
  }
  const NiTimeController* theirs = object->m_spControllers;
  for (const NiTimeController* mine = m_spControllers; mine != nullptr;
       mine = mine->GetNext(), theirs = theirs->GetNext()) {
    if (!mine->IsEqualTo(theirs)) return false;
  }
  return true;
}

void NiObjectNET::AddDebugStrings(NiDebugStringList* strings) const {
  if (strings == nullptr) return;
  NiObject::AddDebugStrings(strings);
  strings->Add(NiDebugHeader("NiObjectNET"));
  strings->Add(NiDebugText("m_kName", m_kName.GetText()));
  for (std::uint16_t i = 0; i < m_usExtraDataCount; ++i) m_ppkExtra[i]->AddDebugStrings(strings);
  for (const NiTimeController* controller = m_spControllers; controller != nullptr;
       controller = controller->GetNext()) {
    controller->AddDebugStrings(strings);
  }
}
