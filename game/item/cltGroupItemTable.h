#pragma once
// The drop groups of "Item/GroupItemInfo.dat": a flat little-endian file of
// 45 records of 2560 bytes. A record is a name of at most 50 UTF-16 units
// (100 bytes, zero-padded; empty = unused group) and 15 level bands of 164
// bytes: the lowest monster level (0 or less = unused band) and 10 entries
// of four 32-bit values (item unique, 0 or less = unused; drop rate in
// hundredths of a per cent; highest count; lowest count). The developer
// tools write the file; its values are kept band by band in file order,
// except that an entry whose unique lies outside 1..29999 or whose counts
// are below 1 is kept as an unused (all zero) entry. A name is always
// terminated: it is kept up to the group's name room (49 units).
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/kind/cltItemGroup.h"

class cltGroupItemTable {
 public:
  static constexpr int kGroups = 45;
  static constexpr std::size_t kRecordBytes = 2560;
  static constexpr std::size_t kNameUnits = 50;
  static constexpr std::size_t kBandBytes = 164;
  static constexpr std::size_t kFileBytes = kGroups * kRecordBytes;
  static constexpr const char16_t* kFileName = u"Item/GroupItemInfo.dat";

  // Reads the file; false when it cannot be opened (the groups keep their
  // contents). A shorter file fills only the whole records it holds.
  bool Load(const std::string& path);
  // The same for bytes in memory; returns the number of records filled.
  int ReadMemory(const void* data, std::size_t size);

  // The group with the index when it is 0..44 and its name is not empty;
  // null otherwise.
  const cltItemGroup* GetGroup(int index) const;

 private:
  cltItemGroup groups_[kGroups];
};
