#pragma once
// The client's vocabulary of windows: for every dialog id that has a window,
// its root name, how the factory starts it, the limit-manager system that
// can switch it off, the id its description registers it under, the class it
// shares with other ids, and its description file when that does not follow
// the rule "DUI/Data/<folder>/DLG_<name>.ddf".
#include <cstdint>

enum DialogStartForm : std::uint8_t {
  kPlain = 0,            // the start form without arguments
  kIndexFromCaller = 1,  // the index form with the caller's sub-index
  kIndexFromId = 2,      // the index form with id - base
};

struct DialogIdEntry {
  std::int16_t m_nId;
  const char* m_szRootName;
  DialogStartForm m_eStart;
  std::int16_t m_nIndexBase;
  // -1: no feature limit.
  std::int8_t m_nLimitSystem;
  std::int16_t m_nRegistersAs;
  // The first id of the class that serves this id.
  std::int16_t m_nClassId;
  // The plain start form does nothing: the opener builds the window.
  bool m_bBuiltByOpener;
  const char* m_szFile;
};

inline constexpr int kDialogIdEntryCount = 555;

// The entry of an id; null for an id without a window.
const DialogIdEntry* FindDialogIdEntry(int dialogId);
// The index the index form is started with.
int DialogStartIndex(const DialogIdEntry& entry, int subIndex);
// Entries in id order.
const DialogIdEntry* GetDialogIdEntries();
