#pragma once
// Start-up registrars of the decoration system's factory entries. Each
// condition, method and property class has a static registrar object whose
// construction adds it to one of three lists; a factory pool empties its
// list with Add(null) when it starts, which registers every queued class in
// the order it was added. A registrar added after that registers at once.
#include <vector>

namespace CodeUtil {

class INkStaticRegister {
 public:
  virtual ~INkStaticRegister() = default;
  // Registers the class with its factory pool.
  virtual void Register() = 0;
};

class NkStaticRegisterList {
 public:
  NkStaticRegisterList() : m_pkList(new std::vector<INkStaticRegister*>) {}
  ~NkStaticRegisterList() { delete m_pkList; }
  NkStaticRegisterList(const NkStaticRegisterList&) = delete;
  NkStaticRegisterList& operator=(const NkStaticRegisterList&) = delete;

  // A registrar is queued while the list exists and registered at once
  // after it was emptied; null registers the queued ones and drops the list.
  void Add(INkStaticRegister* registrar);
  // True until the list has been emptied.
  bool IsQueueing() const { return m_pkList != nullptr; }

 private:
  std::vector<INkStaticRegister*>* m_pkList;
};

// The three lists, each created on first use and destroyed at exit.
NkStaticRegisterList& GetMethodRegisterList();
NkStaticRegisterList& GetPropertyRegisterList();
NkStaticRegisterList& GetConditionRegisterList();

}  // namespace CodeUtil
