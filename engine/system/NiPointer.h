#pragma once
// The engine's smart pointer: holds one use of a reference-counted object
// and releases it when it lets go.
#include <cstddef>
#include <type_traits>
#include <utility>

template <typename T>
class NiPointer {
 public:
  NiPointer() = default;
  NiPointer(std::nullptr_t) {}
  NiPointer(T* object) : m_pkObject(object) {
    if (m_pkObject != nullptr) m_pkObject->IncRefCount();
  }
  NiPointer(const NiPointer& other) : NiPointer(other.m_pkObject) {}
  template <typename U>
  NiPointer(const NiPointer<U>& other) : NiPointer(static_cast<U*>(other)) {}
  NiPointer(NiPointer&& other) noexcept : m_pkObject(std::exchange(other.m_pkObject, nullptr)) {}
  ~NiPointer() {
    if (m_pkObject != nullptr) m_pkObject->DecRefCount();
  }

  NiPointer& operator=(T* object) {
    if (m_pkObject != object) {
      // The new object gains its use before the old one loses its own, so
      // an object reached through the old one stays alive.
      if (object != nullptr) object->IncRefCount();
      T* old = std::exchange(m_pkObject, object);
      if (old != nullptr) old->DecRefCount();
    }
    return *this;
  }
  NiPointer& operator=(const NiPointer& other) { return *this = other.m_pkObject; }
  template <typename U>
  NiPointer& operator=(const NiPointer<U>& other) {
    return *this = static_cast<T*>(static_cast<U*>(other));
  }
  NiPointer& operator=(NiPointer&& other) noexcept {
    if (this != &other) {
      T* old = std::exchange(m_pkObject, std::exchange(other.m_pkObject, nullptr));
      if (old != nullptr) old->DecRefCount();
    }
    return *this;
  }
  NiPointer& operator=(std::nullptr_t) { return *this = static_cast<T*>(nullptr); }

  operator T*() const { return m_pkObject; }
  T* operator->() const { return m_pkObject; }
  T& operator*() const { return *m_pkObject; }
  T* Get() const { return m_pkObject; }

  // Hidden friends, one per kind of operand: a comparison finds exactly one
  // of them, whichever side the smart pointer stands on (C++20 also tries
  // each with its operands swapped, and != follows from ==).
  friend bool operator==(const NiPointer& left, const NiPointer& right) {
    return left.m_pkObject == right.m_pkObject;
  }
  template <typename U>
  requires requires(T* a, U* b) { a == b; }
  friend bool operator==(const NiPointer& left, U* right) { return left.m_pkObject == right; }
  template <typename U>
  requires(!std::is_same_v<T, U> && requires(T * a, U* b) { a == b; }) friend bool operator==(
      const NiPointer& left, const NiPointer<U>& right) {
    return left.m_pkObject == static_cast<U*>(right);
  }
  friend bool operator==(const NiPointer& left, std::nullptr_t) { return left.m_pkObject == nullptr; }

 private:
  T* m_pkObject = nullptr;
};

// The smart-pointer type of a class, by its usual name: NiSmartPointer(NiNode)
// declares NiNodePtr.
#define NiSmartPointer(classname) \
  class classname;                \
  using classname##Ptr = NiPointer<classname>
