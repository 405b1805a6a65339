#pragma once
// The standard fragment library: the engine's built-in set of shader
// fragments from which the standard material and the materials derived
// from it assemble their programs. It is built in code, not read from a
// file.
#include <cstdint>

#include "engine/main/shader/NiFragmentLibrary.h"
#include "engine/material/NiStandardFragmentRow.h"

// The version of the standard library and the number of its fragments.
inline constexpr std::uint16_t kStandardFragmentLibraryVersion = 2;
inline constexpr std::uint32_t kStandardFragmentCount = 68;

// A new library of version 2 with the 68 standard fragments in their fixed
// order ("TransformNormal" first). It carries no reference yet: the caller
// takes the first one.
NiFragmentLibrary* CreateStandardFragmentLibrary();

// Creates one fragment node from the row (type, name, description, then
// each input, each output and each code block in list order) and appends
// it to the library.
void AddStandardFragment(NiFragmentLibrary& library, const NiStandardFragmentRow& row);
