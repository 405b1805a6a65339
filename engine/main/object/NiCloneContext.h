#pragma once
// The state of one graph copy: which source object was copied to which copy,
// which objects the fix-up pass has processed, and how copies are named and
// given dynamic effects. It belongs to the caller of the copy and to one
// thread.
#include <cstdint>

#include "engine/system/NiTPointerMap.h"

class NiObject;

class NiCloneContext {
 public:
  // How copies are named.
  enum NameMode : std::uint32_t {
    NAME_NONE = 0,    // copies get no name
    NAME_COPY = 1,    // a copy takes its source's name
    NAME_UNIQUE = 2,  // a copy takes its source's name with one character appended
  };
  // How copied nodes get dynamic effects: 0 none, 1 the copies of their
  // source's effects that were copied too, anything else the copy where one
  // was made and the source effect otherwise.
  static constexpr std::uint32_t kDefaultEffectMode = 1;

  explicit NiCloneContext(std::uint32_t buckets = 37);

  NiTPointerMap<const NiObject*, NiObject*> m_kCopies;
  NiTPointerMap<const NiObject*, bool> m_kProcessed;
  std::uint32_t m_eNameMode;
  std::uint32_t m_uiEffectMode = kDefaultEffectMode;
  std::uint32_t m_uiFlags = 1;
  char m_cAppendChar;

  // The process-wide defaults new contexts start from (name mode 0, "$").
  static void SetDefaultNameMode(std::uint32_t mode) { ms_eDefaultNameMode = mode; }
  static std::uint32_t GetDefaultNameMode() { return ms_eDefaultNameMode; }
  static void SetDefaultAppendChar(char c) { ms_cDefaultAppendChar = c; }
  static char GetDefaultAppendChar() { return ms_cDefaultAppendChar; }

 private:
  static std::uint32_t ms_eDefaultNameMode;
  static char ms_cDefaultAppendChar;
};
