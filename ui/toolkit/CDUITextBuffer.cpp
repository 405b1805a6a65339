#include "ui/toolkit/CDUITextBuffer.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/toolkit/CDUIFontNode.h"
#include "ui/toolkit/DUIScriptLibrary.h"

namespace {

int LengthOf(const char16_t* text) {
  int n = 0;
  while (text[n] != 0) ++n;
  return n;
}

}  // namespace

CDUITextBuffer::CDUITextBuffer(int initialSize) {
  LoadScriptLibrary();
  if (initialSize > 0) Grow(initialSize);
}

CDUITextBuffer::~CDUITextBuffer() {
  delete[] m_pText;
  if (m_Analysis != nullptr) DUIScript().StringFree(&m_Analysis);
}

bool CDUITextBuffer::Grow(int size) {
  if (m_nCapacity == kMaxCapacity) return false;
  int newSize;
  if (size == -1 || size < m_nCapacity * 2)
    newSize = m_nCapacity == 0 ? 256 : m_nCapacity * 2;
  else
    newSize = size * 2;
  newSize = std::min(newSize, kMaxCapacity);
  // A request that would not enlarge the buffer (a size of 0) fails.
  if (newSize <= m_nCapacity) return false;
  auto* text = new (std::nothrow) char16_t[static_cast<std::size_t>(newSize)];
  if (text == nullptr) return false;
  if (m_pText != nullptr) {
    std::memcpy(text, m_pText, sizeof(char16_t) * static_cast<std::size_t>(m_nCapacity));
    std::fill(text + m_nCapacity, text + newSize, u'\0');
    delete[] m_pText;
  } else {
    std::fill(text, text + newSize, u'\0');
  }
  m_pText = text;
  m_nCapacity = newSize;
  return true;
}

int CDUITextBuffer::GetLength() const {
  if (m_nLength < 0) m_nLength = m_pText != nullptr ? LengthOf(m_pText) : 0;
  return m_nLength;
}

char16_t& CDUITextBuffer::CharAt(int index) {
  m_bAnalyseRequired = true;
  // The caller may write a terminator: the length is counted again.
  m_nLength = -1;
  if (m_pText == nullptr) Grow(-1);
  return m_pText[index];
}

void CDUITextBuffer::Clear() {
  if (m_pText != nullptr) m_pText[0] = 0;
  m_nLength = 0;
  m_bAnalyseRequired = true;
}

bool CDUITextBuffer::SetText(const char16_t* text) {
  if (text == nullptr) text = u"";
  const int needed = LengthOf(text) + 1;
  if (needed >= kMaxCapacity) return false;
  while (m_nCapacity < needed && Grow(-1)) {
  }
  if (m_nCapacity < needed) return false;
  std::memcpy(m_pText, text, sizeof(char16_t) * static_cast<std::size_t>(needed));
  m_nLength = needed - 1;
  m_bAnalyseRequired = true;
  return true;
}

bool CDUITextBuffer::InsertChar(int index, char16_t character) {
  const int length = GetLength();
  if (index < 0 || index > length || length + 1 >= kMaxCapacity) return false;
  if (length + 1 >= m_nCapacity && !Grow(-1)) return false;
  std::memmove(m_pText + index + 1, m_pText + index,
               sizeof(char16_t) * static_cast<std::size_t>(length - index + 1));
  m_pText[index] = character;
  m_nLength = character != 0 ? length + 1 : index;
  m_bAnalyseRequired = true;
  return true;
}

bool CDUITextBuffer::RemoveChar(int index) {
  const int length = GetLength();
  if (length == 0 || index < 0 || index >= length) return false;
  std::memmove(m_pText + index, m_pText + index + 1,
               sizeof(char16_t) * static_cast<std::size_t>(length - index));
  m_nLength = length - 1;
  m_bAnalyseRequired = true;
  return true;
}

bool CDUITextBuffer::InsertText(int index, const char16_t* text, int count) {
  if (text == nullptr) return false;
  const int length = GetLength();
  if (index < 0 || index > length) return false;
  if (count == -1) count = LengthOf(text);
  if (count < 0) return false;
  // Never past the given text's terminator.
  int available = 0;
  while (available < count && text[available] != 0) ++available;
  count = available;
  if (count + length >= kMaxCapacity) return false;
  if (length + count >= m_nCapacity && !Grow(length + count + 1)) return false;
  // Growing doubles at most once here; a text that still does not fit is refused.
  if (length + count >= m_nCapacity) return false;
  std::memmove(m_pText + index + count, m_pText + index,
               sizeof(char16_t) * static_cast<std::size_t>(length - index + 1));
  std::memcpy(m_pText + index, text, sizeof(char16_t) * static_cast<std::size_t>(count));
  m_nLength = length + count;
  m_bAnalyseRequired = true;
  return true;
}

bool CDUITextBuffer::RemoveText(int index, int count) {
  const int length = GetLength();
  if (index < 0 || index >= length || count <= 0) return false;
  count = std::min(count, length - index);
  std::memmove(m_pText + index, m_pText + index + count,
               sizeof(char16_t) * static_cast<std::size_t>(length - index - count + 1));
  m_nLength = length - count;
  m_bAnalyseRequired = true;
  return true;
}

void CDUITextBuffer::SetFont(CDUIFontNode* font) { m_pFont = font; }

DUIResult CDUITextBuffer::Analyse() {
  DUIScriptFunctions& script = DUIScript();
  if (m_Analysis != nullptr) {
    script.StringFree(&m_Analysis);
    m_Analysis = nullptr;
  }
  DUIScriptControl control;
  script.ApplyDigitSubstitution(&control);
  if (m_pFont == nullptr) return kDUI_E_FAIL;
  void* dc = m_pFont->m_pDeviceFont != nullptr ? g_DUIFontDeviceContext(m_pFont->m_pDeviceFont) : nullptr;
  const int length = GetLength();
  const DUIResult hr =
      script.StringAnalyse(dc, GetText(), length + 1, length * 3 / 2 + 16, &control, &m_Analysis);
  if (hr >= 0) m_bAnalyseRequired = false;
  return hr;
}

DUIResult CDUITextBuffer::CharToX(int position, bool trailing, int* x) {
  *x = 0;
  const int length = GetLength();
  if (length == 0) return kDUI_OK;
  position = std::clamp(position, 0, length);
  if (m_bAnalyseRequired) {
    const DUIResult hr = Analyse();
    if (hr < 0) return hr;
  }
  return DUIScript().StringCPtoX(m_Analysis, position, trailing, x);
}

void CDUITextBuffer::PrevWordStop(int position, int* result) {
  *result = position;
  if (m_bAnalyseRequired && Analyse() < 0) return;
  const std::uint8_t* attributes = DUIScript().StringLogAttr(m_Analysis);
  const int* count = DUIScript().StringOutChars(m_Analysis);
  if (attributes == nullptr || count == nullptr) return;
  // Attribute i exists for i < count.
  for (int i = std::min(position - 1, *count - 1); i >= 1; --i) {
    if ((attributes[i] & kDUILogAttrWordStop) != 0 ||
        ((attributes[i] & kDUILogAttrWhiteSpace) == 0 && (attributes[i - 1] & kDUILogAttrWhiteSpace) != 0)) {
      *result = i;
      return;
    }
  }
  *result = 0;
}

void CDUITextBuffer::NextWordStop(int position, int* result) {
  *result = position;
  if (m_bAnalyseRequired && Analyse() < 0) return;
  const std::uint8_t* attributes = DUIScript().StringLogAttr(m_Analysis);
  const int* count = DUIScript().StringOutChars(m_Analysis);
  if (attributes == nullptr || count == nullptr) return;
  for (int i = std::max(0, std::min(position + 1, *count)); i < *count - 1; ++i) {
    if ((attributes[i] & kDUILogAttrWordStop) != 0) {
      *result = i;
      return;
    }
    if ((attributes[i] & kDUILogAttrWhiteSpace) != 0 && (attributes[i + 1] & kDUILogAttrWhiteSpace) == 0) {
      *result = i + 1;
      return;
    }
  }
  *result = std::max(0, *count - 1);
}

void CDUITextBuffer::LoadScriptLibrary() { DUILoadScriptLibrary(); }
void CDUITextBuffer::UnloadScriptLibrary() { DUIUnloadScriptLibrary(); }
