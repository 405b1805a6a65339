#pragma once
// A fixed list of executable names, compared with the running processes
// (used when the game server asks whether a companion program is running).
#include <memory>
#include <string>
#include <vector>

class NProcessNameList {
 public:
  static constexpr int kNameLength = 128;
  // Fills the executable names of the running processes; false when no
  // snapshot could be taken.
  using SnapshotSource = bool (*)(std::vector<std::u16string>& names);

  explicit NProcessNameList(int capacity);

  // False when every slot is used; the name is kept to 127 characters.
  bool Add(const char16_t* name);
  int Count() const { return count_; }

  // Takes a snapshot of the running processes and compares each executable
  // name, without regard to case, with every name of the list.
  bool IsAnyRunning() const;
  bool IsAnyRunning(const std::vector<std::u16string>& running) const;

  // Where snapshots come from (the system's process list unless replaced;
  // without a source no process is seen).
  static void SetSnapshotSource(SnapshotSource source);

 private:
  int capacity_;
  int count_ = 0;
  std::unique_ptr<char16_t[]> names_;
};
