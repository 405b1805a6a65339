#pragma once
// The world list window (31): the worlds the login server announced (at
// most 50 copies), in an order of its own (the top group of order value 100
// and more first, then by kind with the last chosen world leading), with a
// status text per world and the player's character count on each; picking
// a row enters that world through the login procedure.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFNewSelectWorldListDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kWorldList;
  static constexpr std::size_t kSlots = 50;
  static constexpr int kList = 394;
  static constexpr int kEnterButton = 405;
  static constexpr std::uint32_t kRefreshMs = 10000;
  static constexpr std::uint32_t kLastChosenColour = 0xFFFFF400;  // alpha 255, red 255, green 244, blue 0
  static constexpr std::uint32_t kRowColour = 0xFFFFFFFF;

  using WorldRecord = std::array<std::uint8_t, 224>;

  // One row of the list: name, status and count cells, the status cell's
  // style, the tooltip of the three cells, the colour and the slot.
  struct Row {
    std::u16string name;
    std::u16string status;
    std::int32_t statusStyle = -1;
    std::u16string count;
    std::u16string tooltip;
    std::uint32_t colour = kRowColour;
    std::size_t slot = 0;
  };

  CFNewSelectWorldListDlg();

  void Create() override;
  void Open() override;
  void Hide() override;
  void OnAction() override;
  void OnEvent(int controlId, std::uint32_t event);

  // Message 1007: the count of the player's characters on the world of a key.
  void SetCharacterCount(const std::u16string& worldKey, std::int32_t count);
  // Level 100 and more: any world; otherwise kinds 0 to 3.
  bool IsWorldAllowed(const WorldRecord& record) const;
  void EnterWorld();
  std::uint16_t GetChosenWorldId() const { return m_uChosenWorldId; }
  bool IsWorldChosen() const { return m_bWorldChosen; }

  const std::vector<Row>& GetRows() const { return m_Rows; }
  int GetSelectedRow() const { return m_iSelectedRow; }
  void SelectRow(int row) { m_iSelectedRow = row; }
  bool IsInputEnabled() const { return m_bInputEnabled; }
  std::size_t GetCopyCount() const { return m_uCopies; }
  const WorldRecord& GetCopy(std::size_t slot) const { return m_Worlds[slot]; }
  std::int32_t GetCharacterCount(std::size_t slot) const { return m_Counts[slot]; }

  // The last world picked in this process (no automatic return running).
  static std::uint16_t GetLastChosenWorldId();
  static void SetLastChosenWorldId(std::uint16_t id);
  // The status text id and cell style of a kind (text 0: none).
  static void StatusOfKind(std::int32_t kind, bool oneStatus, int& textId, std::int32_t& style);

 private:
  void FillList();
  void SortOrder(std::size_t count);
  void Pick();
  std::int32_t Weight(const WorldRecord& record) const;

  std::array<WorldRecord, kSlots> m_Worlds{};
  std::array<std::size_t, kSlots> m_Order{};
  std::array<std::int32_t, kSlots> m_Counts{};
  std::size_t m_uCopies = 0;
  int m_iChosenSlot = -1;
  std::uint16_t m_uChosenWorldId = 0;
  bool m_bShuffled = false;
  bool m_bLastRowSelected = false;
  bool m_bWorldChosen = false;
  bool m_bCountsChanged = true;
  bool m_bInputEnabled = true;
  std::vector<Row> m_Rows;
  int m_iSelectedRow = -1;
};
