#include "game/magic/CameraMoveTarget.h"

void CameraMoveTarget::Clear() { *this = CameraMoveTarget{}; }

void CameraMoveTarget::Set(const MagicPoint& point, float second, float first, std::uint8_t viewFlag,
                           float viewHeight, float viewDistance) {
  distance = viewDistance;
  x = point.x;
  y = point.y;
  z = point.z;
  secondAngle = second;
  firstAngle = first;
  flag = viewFlag;
  height = viewHeight;
}
