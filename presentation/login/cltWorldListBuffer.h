#pragma once
// The last world list the login server sent: at most 100 world records of
// 224 bytes, as received, and the number in use. Every operation holds the
// buffer's own critical section, so the login procedure can write it while
// the world list dialog reads it.
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/Sync.h"

class cltWorldListBuffer {
 public:
  static constexpr std::size_t kRecordSize = 224;
  static constexpr std::size_t kMaxRecords = 100;
  // The status values at the end of each record (three 32-bit values).
  static constexpr std::size_t kStatusOffset = 212;
  static constexpr std::size_t kStatusSize = 12;
  static constexpr std::size_t kWorldIdOffset = 140;

  using Record = std::array<std::uint8_t, kRecordSize>;

  cltWorldListBuffer() = default;
  cltWorldListBuffer(const cltWorldListBuffer&) = delete;
  cltWorldListBuffer& operator=(const cltWorldListBuffer&) = delete;

  void Clear();
  std::size_t Count();
  // Positions count from 1; any other position gives false and copies nothing.
  bool GetRecord(std::size_t position, Record& out);
  // The world-list payload: a u16 count, then the records. The first 100
  // records are kept when more are announced. A payload shorter than the
  // records it announces (up to 100) is refused with the list unchanged.
  bool SetFromMessage(const std::uint8_t* payload, std::size_t size);
  // The world-status payload: a u16 count, then 12-byte items; item i
  // replaces the status values of record i (by position). Items beyond the
  // records in use change nothing; a payload shorter than its items is
  // refused with nothing changed.
  bool UpdateStatus(const std::uint8_t* payload, std::size_t size);

 private:
  platform::CriticalSection m_Lock;
  std::array<Record, kMaxRecords> m_Records{};
  std::size_t m_uCount = 0;
};
