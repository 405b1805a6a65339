#pragma once
// The operating-system sources of the machine description that the
// platform layer does not carry: the version record, the processor count,
// the memory figures, the process memory functions and the Direct3D 9
// adapter. Windows reads them for real; elsewhere they describe what the
// process can see and the Windows-only ones stay empty.
#include <cstdint>
#include <string>

#include "app/NSystemInfo.h"

namespace system_info_source {

struct MemoryFigures {
  std::uint32_t load = 0;
  std::uint64_t totalPhys = 0, availPhys = 0;
  std::uint64_t totalPageFile = 0, availPageFile = 0;
  std::uint64_t totalVirtual = 0, availVirtual = 0;
};

// True on the NT line of Windows (and elsewhere).
bool IsNT();
// The version record; `extended` asks for the product type and suites.
bool ReadOsVersion(OsVersionRecord& version, bool extended);
std::uint32_t ProcessorCount();
// The 64-bit figures where the system has them (NT above 4), else 32-bit.
bool ReadMemory(bool nt, std::uint32_t major, MemoryFigures& figures);
// Adapter 0 of an IDirect3D9 object: its description (from the system code
// page) and the driver version's four parts, highest first.
bool ReadAdapter(void* direct3d, std::u16string& description, std::uint16_t driver[4]);

// The process memory functions, loaded at run time.
bool LoadProcessMemory();
void ReleaseProcessMemory();
std::uint32_t WorkingSetKB();

}  // namespace system_info_source
