#pragma once
// The magic data load of the magic manager, for the attribute tables: the
// three attribute files (the PvP slot starts as a copy of the normal rules,
// then the PvP and battle-field files replace what they name), then the
// presentation and extra tables. With `reload` the tables are reset first
// and every file may overwrite. Paths are "Magic/..." below `root` (empty =
// the current folder). A file that cannot be opened does not stop the rest.
#include <string>

class CMagicAttribute;

void LoadMagicAttributeFiles(CMagicAttribute& magic, const std::string& root, bool reload);
