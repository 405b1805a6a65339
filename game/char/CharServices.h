#pragma once
// What the character records read of the client object: the frame time
// stamp, the highest level, the current game date, the hero's CharUnique
// and where the error log lines go. The client keeps one instance current;
// tests set their own values.
#include <cstdint>

class cltGameDate;

struct CharServices {
  std::uint32_t frameTime = 0;              // milliseconds of the current frame
  int maxLevel = 120;                       // the server's highest level
  const cltGameDate* gameDate = nullptr;    // null while the server sent none
  const char* errorLog = "Config\\ErrorLog.txt";
  const char* pathLoopLog = "PathLoop.txt";
  // The level table type of a kind (0 for an unknown kind or one without a
  // level record); null answers 0 for every kind.
  int (*levelTableOfKind)(int kind) = nullptr;
};

// The instance the records read; a process-wide value of the main thread.
CharServices& CurrentCharServices();
