#pragma once
// Reads a dialog description (.ddf) into a table of records, initialises a
// dialog from its root record and creates each control from its named
// record. A loader lives for one window creation; the dialog and its
// controls keep nothing of it.
//
// The format: 8-bit text, one record per line (CR or LF ends a line; a last
// line without one is not read). Fields end with "," or ";"; text after the
// last separator is ignored. A field of 1..127 characters keeps its text,
// others read as empty. Field 0 is the kind keyword, 1..14 are common, the
// rest depend on the kind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "ui/ddf/CDUIDdfRecord.h"
#include "ui/toolkit/CDUIControl.h"
#include "ui/toolkit/CDUIDialog.h"

class CDUIDdfLoader {
 public:
  static constexpr int kMaxRecords = 150;
  static constexpr int kMaxLineLength = 4095;
  static constexpr int kMaxFieldLength = 127;

  CDUIDdfLoader();
  CDUIDdfLoader(const CDUIDdfLoader&) = delete;
  CDUIDdfLoader& operator=(const CDUIDdfLoader&) = delete;

  // Appends the file's records. False when the file cannot be opened, or
  // when it holds more records than the table has room for or a line longer
  // than 4095 characters: the records that fit are kept, those lines are
  // dropped.
  bool Load(const char16_t* path);
  // The same over bytes already in memory.
  bool LoadBytes(const std::uint8_t* data, std::size_t size);

  int FindRecord(const char16_t* name) const;
  static int GetKind(const char16_t* keyword);

  bool CreateDialog(CDUIDialog* dialog, int dialogId, const char16_t* rootName, DUIEventCallback callback,
                    int unregistered, std::int16_t batchLayer);
  bool CreateChildDialog(CDUIDialog* dialog, int dialogId, const char16_t* rootName,
                         DUIEventCallback callback, CDUIDialog* parent, std::int16_t batchLayer);

  // Creates the control of the named record (or, without a name, of the
  // record at `recordIndex`) with the id and stores it in `member`. False
  // when no dialog is being built or there is no such record.
  bool BindControl(CDUIControl** member, int controlId, const char16_t* recordName, int recordIndex = -1);
  // The same for a member of a concrete control class: a control of another
  // class than the member's (a record of another kind) is stored as null.
  template <class T>
  bool BindControl(T** member, int controlId, const char16_t* recordName, int recordIndex = -1) {
    static_assert(std::is_base_of_v<CDUIControl, T>, "controls only");
    if (member == nullptr)
      return BindControl(static_cast<CDUIControl**>(nullptr), controlId, recordName, recordIndex);
    CDUIControl* created = *member;
    const bool ok = BindControl(&created, controlId, recordName, recordIndex);
    if (created != *member) *member = dynamic_cast<T*>(created);
    return ok;
  }

  int GetRecordCount() const { return m_nRecordCount; }
  const CDUIDdfRecord* GetRecord(int index) const;
  CDUIDialog* GetDialog() const { return m_pDialog; }
  // Lines the loader had to drop: beyond the 150 records, and longer than
  // 4095 characters.
  int GetDroppedLines() const { return m_nDroppedLines; }
  int GetLongLines() const { return m_nLongLines; }

  // The texture path as the loader resolves it: names of 8 characters or
  // fewer are no texture; "lang" folders follow the client's language.
  static constexpr int kTexturePathLength = 256;
  static std::u16string ResolveTexturePath(const char16_t* name, const char16_t* languageCode);
  static void ResolveTexturePath(const char16_t* name, const char16_t* languageCode,
                                 char16_t (&path)[kTexturePathLength]);
  static std::int32_t AlphaFromPercent(std::int32_t percent);

 private:
  // `followedByEightBytes`: the eight bytes after the line are readable.
  // Field f of the line spans ends[f] + 1 .. ends[f + 1] (ends[0] stands one
  // before the line); `count` fields.
  void ParseLine(const std::uint8_t* line, std::size_t length, bool followedByEightBytes,
                 const std::uint16_t* ends, std::size_t count, bool sevenBitLine, bool zeroInLine);
  static void ApplyTextureRectDefault(CDUIDdfRecord& record);

  // The record table. A slot is set up when its line is read, so that a
  // loader of a short description touches only the slots it uses.
  union RecordSlot {
    RecordSlot() {}
    CDUIDdfRecord record;
  };
  static_assert(sizeof(RecordSlot) == sizeof(CDUIDdfRecord), "slots stand at the records' stride");
  RecordSlot m_Records[kMaxRecords];
  // Per record, a hash of its name ignoring case, so that a look-up skips
  // records of other names without reading them.
  std::uint32_t m_NameHashes[kMaxRecords] = {};
  // Records by name hash: open addressing over a table larger than the
  // record table, probed in insertion order so that the first record of a
  // name is met first; -1 marks an empty slot.
  static constexpr int kNameSlots = 256;
  static_assert(kNameSlots > kMaxRecords, "the name index keeps a free slot");
  std::int16_t m_NameSlots[kNameSlots];
  // Per record, the first record of the same name: a look-up by a record's
  // own name text is answered without hashing it again.
  std::int16_t m_FirstOfName[kMaxRecords] = {};
  int m_nRecordCount = 0;
  CDUIDialog* m_pDialog = nullptr;
  int m_nDroppedLines = 0;
  int m_nLongLines = 0;
};
