#pragma once
// The system's current offset of local time from UTC.

// Minutes east of UTC, daylight saving included when it is in force
// (Korea +540, US Eastern daylight time -240); 0 when the system cannot tell.
int LocalUtcOffsetMinutes();
