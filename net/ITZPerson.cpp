#include "net/ITZPerson.h"

void ITZPerson::Init() {
  connectionValue[0] = 0;
  connectionValue[1] = 0;
  connectionValue[2] = -1;
}
