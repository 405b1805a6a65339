#include "n3d/libraries/NkStaticRegisterList.h"

namespace CodeUtil {

void NkStaticRegisterList::Add(INkStaticRegister* registrar) {
  if (registrar != nullptr) {
    if (m_pkList != nullptr) {
      m_pkList->push_back(registrar);
    } else {
      registrar->Register();
    }
    return;
  }
  if (m_pkList == nullptr) return;
  // A registration may add further registrars; they join this pass.
  for (std::size_t i = 0; i < m_pkList->size(); ++i) (*m_pkList)[i]->Register();
  delete m_pkList;
  m_pkList = nullptr;
}

NkStaticRegisterList& GetMethodRegisterList() {
  static NkStaticRegisterList list;
  return list;
}

NkStaticRegisterList& GetPropertyRegisterList() {
  static NkStaticRegisterList list;
  return list;
}

NkStaticRegisterList& GetConditionRegisterList() {
  static NkStaticRegisterList list;
  return list;
}

}  // namespace CodeUtil
