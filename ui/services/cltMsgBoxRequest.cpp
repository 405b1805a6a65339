#include "ui/services/cltMsgBoxRequest.h"

#include "ui/manager/cltDialogBase.h"

namespace {

void CopyCut(char16_t* dst, int capacity, const char16_t* src) {
  int i = 0;
  for (; i < capacity - 1 && src[i] != 0; ++i) dst[i] = src[i];
  dst[i] = 0;
}

}  // namespace

cltMsgBoxRequest::cltMsgBoxRequest()
    : m_pOwner(nullptr),
      m_szTitle{},
      m_szText{},
      m_nButtonStyle(0),
      m_nKind(0),
      m_nOwnerId(0),
      m_nRememberIndex(0),
      m_bHouseStyle(false) {}

void cltMsgBoxRequest::Set(cltDialogBase* owner, const char16_t* title, const char16_t* text,
                           std::int16_t buttonStyle, std::int16_t kind, std::int32_t rememberIndex,
                           bool houseStyle) {
  m_pOwner = owner;
  if (owner != nullptr) {
    if (owner->GetKind() == kDUIDialogChild) {
      // A child answers through its parent's slot; without a parent the id
      // stays as it was.
      if (owner->m_pParent != nullptr && owner->m_pParent != owner) m_nOwnerId = owner->m_pParent->GetID();
    } else {
      m_nOwnerId = owner->GetID();
    }
  }
  if (title != nullptr) CopyCut(m_szTitle, kTitleLength, title);
  if (text != nullptr) CopyCut(m_szText, kTextLength, text);
  m_nButtonStyle = buttonStyle;
  m_nKind = kind;
  m_nRememberIndex = rememberIndex;
  m_bHouseStyle = houseStyle;
}
