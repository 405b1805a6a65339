#include "app/SystemInfoSource.h"

#include <thread>

namespace system_info_source {

// No Windows version record, memory status, process memory functions or
// Direct3D here: those fields of the description stay empty.
bool IsNT() { return true; }
bool ReadOsVersion(OsVersionRecord& /*version*/, bool /*extended*/) { return false; }
std::uint32_t ProcessorCount() { return std::thread::hardware_concurrency(); }
bool ReadMemory(bool /*nt*/, std::uint32_t /*major*/, MemoryFigures& /*figures*/) { return false; }
bool ReadAdapter(void* /*direct3d*/, std::u16string& /*description*/, std::uint16_t* /*driver*/) {
  return false;
}
bool LoadProcessMemory() { return false; }
void ReleaseProcessMemory() {}
std::uint32_t WorkingSetKB() { return 0; }

}  // namespace system_info_source
