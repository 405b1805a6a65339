#pragma once
// The engine's clocks.
#include <cstdint>

// Seconds since the first call (which itself returns a value near 0), from
// the high-resolution counter.
float NiElapsedSecs();

// The low 32 bits of the high-resolution counter; the processor
// description holds its frequency.
std::uint32_t NiGetPerformanceCounter();
