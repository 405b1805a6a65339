#pragma once
// The projectile manager of battles. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltBulletManager {
 public:
  cltBulletManager();
  ~cltBulletManager();
  cltBulletManager(const cltBulletManager&) = delete;
  cltBulletManager& operator=(const cltBulletManager&) = delete;
};
