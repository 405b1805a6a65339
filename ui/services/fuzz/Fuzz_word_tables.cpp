// Fuzz target: the word and emoticon tables read from outside files, and
// the text passes that use them.
#include <cstddef>
#include <cstdint>

#include "support/NDataTable.h"
#include "ui/services/CAbuseFilter.h"
#include "ui/services/CDUIEmoticonTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  NDataTable file;
  if (!file.OpenMemory(data, size)) return 0;
  CAbuseFilter filter([] { return true; });
  filter.LoadTable(file);
  char16_t text[120] = u"Some BAD words, :) and {E1";
  filter.Check(text, false);

  NDataTable again;
  again.OpenMemory(data, size);
  CDUIEmoticonTable emoticons;
  emoticons.LoadTable(again);
  char16_t line[64] = u"a :) b ;p c:D{E105}";
  emoticons.ReplaceEmoticonShortcuts(line, 64);
  char16_t shortcut[4];
  emoticons.GetEmoticon(1, 5, shortcut, 4);
  emoticons.FindEmoticonByTag(u"{E105}");
  return 0;
}
