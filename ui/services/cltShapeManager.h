#pragma once
// The appearance manager, as far as the dialogs use it: the owner of the
// appearance code table, filled from the four shape tables
// ("Item/ShapeHeadPart.ndt", "Item/ShapeHairPart.ndt",
// "Item/ShapeHairMap.ndt", "Item/ShapeSkinMap.ndt") into kinds 0 to 3.
#include <string_view>

#include "ui/services/cltShapeCodeTable.h"

class NDataTable;

class cltShapeManager {
 public:
  static constexpr const char16_t* kTableFiles[cltShapeCodeTable::kKinds] = {
      u"Item/ShapeHeadPart.ndt", u"Item/ShapeHairPart.ndt", u"Item/ShapeHairMap.ndt",
      u"Item/ShapeSkinMap.ndt"};

  // An empty table; Load fills it.
  cltShapeManager() = default;
  // Reads the four tables below the folder (empty: the current folder); a
  // missing file leaves its kind empty.
  void Load(std::u16string_view folder = {});
  // Reads the rows of an opened table (code, text key, code text, value)
  // into the kind; a row beyond the kind's ten places is dropped after a
  // "Data Full" message box.
  void LoadKind(int kind, NDataTable& table);

  const cltShapeCodeTable& GetCodeTable() const { return m_CodeTable; }

 private:
  cltShapeCodeTable m_CodeTable;
};
