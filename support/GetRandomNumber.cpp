#include "support/GetRandomNumber.h"

#include <cstdlib>

#include "platform/Clock.h"

int GetRandomNumber(int limit) {
  const int first = std::rand();
  std::srand(platform::TimeGetTime());
  const int second = std::rand();
  const int value = first % 10000 + (second % 10000) * 10000;
  return limit > 0 ? value % limit : value;
}
