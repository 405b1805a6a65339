#pragma once
// The map types: which world folder a map is built from and where the
// entrance and the exits of a village map lie. Ids 1..289 come from a
// built-in name table; the records from "NMap/MapTypeInfo.ndt".
#include <cstdint>
#include <memory>
#include <string>

struct cltMapTypeInfo {
  std::int32_t id = 0;
  char folder[128] = {};
  std::int32_t entryX = 0;
  std::int32_t entryY = 0;
  std::int32_t exits[2][2] = {};
  std::int32_t exitKinds[2] = {};
  std::int32_t col9to12[4] = {-1, -1, -1, -1};
  std::uint8_t col16Flag = 0;
  std::int32_t col17 = 0;
  std::int32_t col18 = 0;
  std::int32_t col15 = 0;
  std::int32_t col19and20[4] = {};
};

class cltMapTypeManager {
 public:
  static constexpr int kSlots = 290;

  cltMapTypeManager();
  ~cltMapTypeManager();
  cltMapTypeManager(const cltMapTypeManager&) = delete;
  cltMapTypeManager& operator=(const cltMapTypeManager&) = delete;

  bool LoadData(const std::string& root);
  // Adds a record for an id directly (the loader's step for one row).
  bool AddMapType(int id, const char* folder);

  // The id of a built-in name (exact comparison), 0 when unknown.
  static int GetMapTypeId(const char* name);
  const char* GetFolderName(int id) const;
  const cltMapTypeInfo* GetMapTypeInfo(int id) const;
  int FindMapTypeByFolder(const char* folder) const;

 private:
  std::unique_ptr<cltMapTypeInfo> types_[kSlots];
};
