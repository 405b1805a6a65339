#pragma once
// The instance-dungeon manager shared by the dungeon kinds. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltIndunManagerCommon {
 public:
  cltIndunManagerCommon();
  ~cltIndunManagerCommon();
  cltIndunManagerCommon(const cltIndunManagerCommon&) = delete;
  cltIndunManagerCommon& operator=(const cltIndunManagerCommon&) = delete;
};
