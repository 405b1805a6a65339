#pragma once
// The engine's default property of each type code, as the default
// instances of the property classes hold them from the main library's
// start-up to its shutdown, and the filling of a property set with them.
#include <cstdint>

class NiProperty;
class NiPropertySet;

class NiDefaultProperties {
 public:
  // The default property of a type code (0 to 11); null outside the
  // library's lifetime or for another code.
  static NiProperty* Get(std::int32_t type);
  // Every slot of the set takes the default of its type (one more use
  // each); what the slots held is released.
  static void Fill(NiPropertySet& set);
};
