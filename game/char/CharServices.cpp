#include "game/char/CharServices.h"

CharServices& CurrentCharServices() {
  static CharServices services;
  return services;
}
