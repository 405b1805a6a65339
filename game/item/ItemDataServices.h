#pragma once
// What the item manager needs from the rest of the client while it loads
// and answers queries. The client fills it in at start-up; tests fill it
// with their own fixtures. Every member may be left empty.
#include <functional>
#include <string>

#include "game/magic/cltStatusFlags.h"

class cltGameDate;
class cltSkillManager;

struct ItemDataServices {
  // Folder the data paths ("Item/...", "LANG/...") are relative to; empty =
  // the current folder.
  std::string root;
  // The selected and the default language codes ("LANG/%s/...").
  std::u16string language = u"ENG";
  std::u16string defaultLanguage = u"ENG";
  // The client's game clock; null when the client has none.
  const cltGameDate* clock = nullptr;
  // The log that gets one line for every table row that cannot be kept.
  std::string errorLog = "Config\\ErrorLog.txt";
  const cltSkillManager* skills = nullptr;
  // Effect number of a code name (without regard to case); -1 for "NULL"
  // or an unknown name.
  std::function<int(const char16_t*)> findEffectKind;
  // The status set of status names joined by "+" (unknown names add
  // nothing).
  std::function<cltStatusFlags(const char16_t*)> parseStatusNames;
  // The map number of a map code name; 0 when unknown.
  std::function<int(const char*)> findMapByCode;
  // The display text of a job type 1..4; null for other values.
  std::function<const char16_t*(int)> getJobTypeText;
};
