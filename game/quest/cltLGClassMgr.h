#pragma once
// The league class manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltLGClassMgr {
 public:
  cltLGClassMgr();
  ~cltLGClassMgr();
  cltLGClassMgr(const cltLGClassMgr&) = delete;
  cltLGClassMgr& operator=(const cltLGClassMgr&) = delete;
};
