#include "game/char/cltCharCommon.h"

#include "game/char/cltCharManager.h"

bool cltCharCommon::SetChar(cltCharManager& manager, int id, int kind, int charUnique) {
  id_ = id;
  kind_ = kind;
  charUnique_ = charUnique;
  manager.SetUniqueID(charUnique, id);
  return manager.AddChar(this) == 1;
}

bool cltCharCommon::SetOrder(const cltOrder& order) {
  order_.CopyFrom(order);
  return true;
}
