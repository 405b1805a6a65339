#pragma once
// Hour numbers of the packed game date: day number = day + 30 x month +
// 360 x year - 31, hour number = 24 x day number + hour.
#include <cstdint>

class cltGameTime;

std::int64_t ItemHourNumber(const cltGameTime& date);
