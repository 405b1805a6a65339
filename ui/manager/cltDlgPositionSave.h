#pragma once
// The saved places of a fixed set of root windows, across runs of the
// client. "./Config/DlgPosName.dat" names a window on each line and
// "./Config/DlgPos.dat" holds its values on the same line: x and y in
// reference coordinates of a 1024 x 768 screen ("%f, %f"), then ", %d" with
// the window's extra state number when it is above 0; a window without a
// position has "%d, %d" (normally "-1, -1"). A window binds its dialog id to
// its root name when it is created and reads its values back; at a
// confirmed exit the store records every bound, created window's position
// and writes both files, replacing the old ones only when both are written.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/manager/RememberedDialogNames.h"

struct DlgPositionEntry {
  // By id: the bound flag (0 or 1); by name: the bound dialog id (0 none).
  std::int32_t m_nFirst = 0;
  char m_szName[256] = {};
  float m_fX = -1.0f;
  float m_fY = -1.0f;
  std::int32_t m_nExtra = 0;
};

class cltDlgPositionSave {
 public:
  static constexpr int kMaxNames = 20;
  static constexpr int kSlotCount = 1625;
  static constexpr char kNameFile[] = "./Config/DlgPosName.dat";
  static constexpr char kPositionFile[] = "./Config/DlgPos.dat";

  // The table defaults to the process-wide one. Loads both files.
  explicit cltDlgPositionSave(RememberedDialogName* table = g_RememberedDialogNames,
                              std::string nameFile = kNameFile, std::string positionFile = kPositionFile);

  // Reads both files: each line pair whose name is an unused root name of
  // the table fills the next by-name entry (x and y scaled to the screen);
  // root names not found follow without a position.
  void Load();
  // The same from the files' bytes.
  void LoadFromBytes(const std::vector<std::uint8_t>& names, const std::vector<std::uint8_t>& positions);
  // Records the bound, created windows and writes both files; false, with
  // both old files kept, when either cannot be written.
  bool Save();

  std::uint8_t IsBound(int dialogId) const;
  // The first by-name entry with exactly this name, -1 for none.
  int FindName(const char* name) const;
  // Binds and gives the saved x in pixels: 0 for an id outside 1..1624, -1
  // for a name without an entry or no saved position; pulled back onto the
  // screen when the dialog exists.
  int GetSavedX(int dialogId, const char* name);
  // Binds and gives the saved extra number; 0 for an id outside 1..1624 or
  // a name without an entry.
  int GetExtra(int dialogId, const char* name);
  // A bound window's position (pixels), pulled onto the screen.
  void StorePosition(int dialogId, int x, int y, int width, int height);
  // A bound window's extra number; nothing for one that is not bound.
  void SetExtra(int dialogId, int value);

  int GetNameCount() const { return m_nNameCount; }
  const DlgPositionEntry* GetByName(int index) const;
  const DlgPositionEntry* GetById(int dialogId) const;

 private:
  void Bind(int dialogId, const char* name);
  void Scale(float* scaleX, float* scaleY) const;
  void ScreenSize(int* width, int* height) const;

  RememberedDialogName* m_pTable;
  std::string m_strNameFile;
  std::string m_strPositionFile;
  std::int32_t m_nNameCount = 0;
  DlgPositionEntry m_ById[kSlotCount];
  DlgPositionEntry m_ByName[kMaxNames];
};
