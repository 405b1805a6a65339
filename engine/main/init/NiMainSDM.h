#pragma once
// The main engine library: the core scene graph and its services. Its
// set-up creates the interned-string table; its shutdown empties the shared
// free list of pointer-map entries and destroys the string table.
#include "engine/main/init/NiSDMMacros.h"

NiDeclareSDM(NiMain);
static NiMainSDM NiMainSDMObject;
