#pragma once
// What the character records read of the client object: the frame time
// stamp, the highest level, the current game date, the hero's CharUnique
// and where the error log lines go. The client keeps one instance current;
// tests set their own values.
#include <cstdint>

class cltGameDate;

struct CharServices {
  std::uint32_t frameTime = 0;            // milliseconds of the current frame
  int maxLevel = 120;                     // the server's highest level
  const cltGameDate* gameDate = nullptr;  // null while the server sent none
  const char* errorLog = "Config\\ErrorLog.txt";
  const char* pathLoopLog = "PathLoop.txt";
  // The level table type of a kind (0 for an unknown kind or one without a
  // level record); null answers 0 for every kind.
  int (*levelTableOfKind)(int kind) = nullptr;
  // The facts of a kind that the block rules read; null (or a null answer)
  // means the kind has no record.
  const struct cltSolKindFacts* (*kindFacts)(int kind) = nullptr;
  // The first value of a magic's attribute record (its skill kind), 0 when
  // the magic has none; null answers 0.
  int (*magicFirstValue)(int magic) = nullptr;
};

// What the block rules read of a character kind.
struct cltSolKindFacts {
  std::uint64_t attributes = 0;        // bit 1: may level beyond 200; bit 41: the hero attribute
  std::uint64_t secondAttributes = 0;  // the kind's class, a single bit
  int grade = 0;
  int basicMagic = 0;
};

// The instance the records read; a process-wide value of the main thread.
CharServices& CurrentCharServices();
