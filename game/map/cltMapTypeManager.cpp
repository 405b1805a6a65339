#include "game/map/cltMapTypeManager.h"

#include <cstring>

#include "game/common/GameText.h"
#include "support/NDataTable.h"
#include "support/ShowMessage.h"

namespace {

struct MapTypeName {
  int id;
  const char* name;
};

constexpr MapTypeName kMapTypeNames[] = {
#include "game/map/MapTypeNames.inc"
};

}  // namespace

cltMapTypeManager::cltMapTypeManager() = default;
cltMapTypeManager::~cltMapTypeManager() = default;

int cltMapTypeManager::GetMapTypeId(const char* name) {
  if (name == nullptr) return 0;
  for (const MapTypeName& entry : kMapTypeNames) {
    if (std::strcmp(entry.name, name) == 0) return entry.id;
  }
  return 0;
}

bool cltMapTypeManager::AddMapType(int id, const char* folder) {
  if (id <= 0) return false;
  if (id >= kSlots) {
    ShowMessage(u"fd892", u"Vcfddweq2");
    return false;
  }
  if (types_[id] != nullptr) {
    ShowMessage(u"Fds8923jf", u"fdfvfD:%d %s", id, NarrowToWide(folder).c_str());
    return false;
  }
  types_[id] = std::make_unique<cltMapTypeInfo>();
  types_[id]->id = id;
  CopyNarrowText(types_[id]->folder, folder);
  return true;
}

bool cltMapTypeManager::LoadData(const std::string& root) {
  NDataTable table;
  if (!table.Open(JoinDataPath(root, "NMap/MapTypeInfo.ndt"))) {
    ShowMessage(u"cltMapTypeManager::LoadData", u"LoadFail MapTypeInfo.ndt()");
    return false;
  }
  cltMapTypeInfo row;
  char16_t unused[256] = {};
  char16_t flag[32] = {};
  auto Int = [](std::int32_t* v) { return NDataColumn{NDataColumn::kInt32, v, 4}; };
  const NDataColumn columns[] = {
      {NDataColumn::kString, row.folder, sizeof(row.folder)},
      {NDataColumn::kWString, unused, sizeof(unused)},
      Int(&row.entryX),
      Int(&row.entryY),
      Int(&row.exits[0][0]),
      Int(&row.exits[0][1]),
      Int(&row.exits[1][0]),
      Int(&row.exits[1][1]),
      Int(&row.col9to12[0]),
      Int(&row.col9to12[1]),
      Int(&row.col9to12[2]),
      Int(&row.col9to12[3]),
      Int(&row.exitKinds[0]),
      Int(&row.exitKinds[1]),
      Int(&row.col15),
      {NDataColumn::kWString, flag, sizeof(flag)},
      Int(&row.col17),
      Int(&row.col18),
      Int(&row.col19and20[2]),
      Int(&row.col19and20[3]),
      {NDataColumn::kEnd, nullptr, 0},
  };
  table.BindColumns(columns);
  table.SkipToData(1);
  while (table.ReadRow()) {
    const int id = GetMapTypeId(row.folder);
    if (!AddMapType(id, row.folder)) continue;
    cltMapTypeInfo& stored = *types_[id];
    row.id = id;
    row.col16Flag = WideEquals(flag, u"TRUE") ? 1 : 0;
    stored = row;
  }
  return true;
}

const char* cltMapTypeManager::GetFolderName(int id) const {
  const cltMapTypeInfo* info = GetMapTypeInfo(id);
  return info != nullptr ? info->folder : nullptr;
}

const cltMapTypeInfo* cltMapTypeManager::GetMapTypeInfo(int id) const {
  return id >= 1 && id <= 289 ? types_[id].get() : nullptr;
}

int cltMapTypeManager::FindMapTypeByFolder(const char* folder) const {
  if (folder == nullptr) return -1;
  for (int id = 1; id < kSlots; ++id) {
    if (types_[id] != nullptr && std::strcmp(types_[id]->folder, folder) == 0) return id;
  }
  return -1;
}
