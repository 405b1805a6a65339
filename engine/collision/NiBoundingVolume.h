#pragma once
// The base of the collision library's bounding volumes. A volume is one of
// six kinds (the kind codes index the pair dispatch tables); each kind is a
// class of its own. Volumes are not reference counted: a volume has one
// owner, which deletes it through the virtual destructor.
//
// The virtual operations, in their order: LoadBinary, SaveBinary, the
// destructor, Type, GetHitChildIndex, UpdateWorldData, Create, Clone, Copy,
// operator==, operator!=, AddViewerStrings.
#include <cstdint>

#include "engine/math/NiPoint3.h"
#include "engine/system/NiMemObject.h"

class NiDebugStringList;
class NiPlacement;
class NiValueStream;

class NiBoundingVolume : public NiMemObject {
 public:
  enum Kind : std::int32_t {
    SPHERE_BV = 0,
    BOX_BV = 1,
    CAPSULE_BV = 2,
    // Stored records of kind 3 load as spheres; no class has this kind.
    UNION_BV = 4,
    HALFSPACE_BV = 5,
    BV_MAX_NUM = 6,
  };

  NiBoundingVolume() = default;
  NiBoundingVolume(const NiBoundingVolume&) = delete;
  NiBoundingVolume& operator=(const NiBoundingVolume&) = delete;

  // Reads the kind's fields (the kind code is read by CreateFromStream).
  virtual void LoadBinary(NiValueStream& stream) {}
  // Writes the kind code as a 32-bit unsigned integer; the kinds then
  // write their fields.
  virtual void SaveBinary(NiValueStream& stream) const;
  virtual ~NiBoundingVolume() = default;
  virtual std::int32_t Type() const { return -1; }
  // The child of a union that produced the last hit; 0 for other kinds.
  virtual std::uint32_t GetHitChildIndex() const { return 0; }
  // This volume as the model volume of the same kind placed by the
  // transform; a model of another kind changes nothing.
  virtual void UpdateWorldData(const NiBoundingVolume& model, const NiPlacement& transform) = 0;
  // A new volume of the same kind with default data.
  virtual NiBoundingVolume* Create() const = 0;
  // A new volume equal to this one.
  virtual NiBoundingVolume* Clone() const = 0;
  // Takes over the other's data; a volume of another kind changes nothing.
  virtual void Copy(const NiBoundingVolume& other) = 0;
  // Exact float comparison: a NaN field makes two volumes unequal.
  virtual bool operator==(const NiBoundingVolume& other) const = 0;
  virtual bool operator!=(const NiBoundingVolume& other) const { return !(*this == other); }
  // Appends the volume's debug lines, the first led by `prefix`.
  virtual void AddViewerStrings(const char* prefix, NiDebugStringList* strings) const = 0;

  // --- Pair dispatch ------------------------------------------------------------
  // Both volumes move at constant velocities over [0, time]. The routine of
  // the table entry (kind A, kind B) runs; when that entry is empty the one
  // of (B, A) runs with the volumes, their velocities and, for a find, the
  // normal outputs exchanged. A pair without a routine has no contact.
  static bool TestIntersect(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                            const NiPoint3& velocityB);
  static bool FindIntersect(float time, NiBoundingVolume& a, const NiPoint3& velocityA, NiBoundingVolume& b,
                            const NiPoint3& velocityB, float& contactTime, NiPoint3& point, bool wantNormals,
                            NiPoint3& normalA, NiPoint3& normalB);
  // A volume against a triangle (corners p0, p1, p2 sharing one velocity).
  static bool TestTriIntersect(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                               const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                               const NiPoint3& triangleVelocity);
  static bool FindTriIntersect(float time, NiBoundingVolume& volume, const NiPoint3& velocity,
                               const NiPoint3& p0, const NiPoint3& p1, const NiPoint3& p2,
                               const NiPoint3& triangleVelocity, float& contactTime, NiPoint3& point,
                               bool wantNormals, NiPoint3& volumeNormal, NiPoint3& triangleNormal);

  // --- Streams ------------------------------------------------------------------
  // Reads a 32-bit kind code and the kind's record: a new volume, or null
  // for a code above 5 (nothing more is read), for a file that ends early,
  // for a library that is not initialised, or for unions nested deeper than
  // kMaxNesting.
  static NiBoundingVolume* CreateFromStream(NiValueStream& stream);
  // The record after a kind code already read; null as above.
  static NiBoundingVolume* CreateFromStream(NiValueStream& stream, std::uint32_t kind);
  static constexpr std::uint32_t kMaxNesting = 32;

 protected:
  // A new text "<prefix> = <name>" (or any printf form with one %s for the
  // prefix) added to the list.
  static void AddLine(NiDebugStringList* strings, const char* format, const char* prefix);
};
