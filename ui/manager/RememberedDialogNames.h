#pragma once
// The windows that keep their place from one run of the game to the next,
// named by the root names of their dialog descriptions. The dialog-position
// store keeps a saved position only for these names and marks each name it
// matched.
#include <cstddef>

struct RememberedDialogName {
  char m_szName[260];
  bool m_bMatched;
};

inline constexpr std::size_t kRememberedDialogNameCount = 9;

// Fills a table with the nine names in their fixed order, flags cleared.
void InitRememberedDialogNames(RememberedDialogName (&table)[kRememberedDialogNameCount]);

// The process-wide table, filled before the program's main code runs.
extern RememberedDialogName g_RememberedDialogNames[kRememberedDialogNameCount];
