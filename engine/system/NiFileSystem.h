#pragma once
// The engine's file-system operations. Each one calls a replaceable
// function; passing null to a setter restores the default.
#include <cstdint>

#include "engine/system/NiFileStream.h"

using NiOpenFileFunction = NiFileStream* (*)(const char* path, std::uint32_t mode, std::uint32_t bufferSize);
using NiFileAccessibleFunction = bool (*)(const char* path, std::uint32_t mode);
using NiDirectoryExistsFunction = bool (*)(const char* path);
using NiCreateDirectoryFunction = bool (*)(const char* path);

// A new file object (mode 0 read, 1 write, 2 append), or null. Destroy it
// with delete.
NiFileStream* NiOpenFile(const char* path, std::uint32_t mode,
                         std::uint32_t bufferSize = NiFileStream::kDefaultBufferSize);
// Mode 0: the file exists and can be read. Mode 1: it can be created or
// written. The test changes nothing on disk: an existing file keeps its
// content, and a file created for the test is removed again.
bool NiFileAccessible(const char* path, std::uint32_t mode);
bool NiDirectoryExists(const char* path);
// One folder level; true when it was created.
bool NiCreateDirectory(const char* path);
// Every missing level; true when the folder exists afterwards. Paths longer
// than 260 characters fail.
bool NiCreateDirectoryRecursive(const char* path);

void NiSetOpenFileFunction(NiOpenFileFunction function);
void NiSetFileAccessibleFunction(NiFileAccessibleFunction function);
void NiSetDirectoryExistsFunction(NiDirectoryExistsFunction function);
void NiSetCreateDirectoryFunction(NiCreateDirectoryFunction function);

NiFileStream* NiDefaultOpenFile(const char* path, std::uint32_t mode, std::uint32_t bufferSize);
bool NiDefaultFileAccessible(const char* path, std::uint32_t mode);
bool NiDefaultDirectoryExists(const char* path);
bool NiDefaultCreateDirectory(const char* path);
