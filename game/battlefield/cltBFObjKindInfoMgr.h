#pragma once
// The battlefield object-kind manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltBFObjKindInfoMgr {
 public:
  cltBFObjKindInfoMgr();
  ~cltBFObjKindInfoMgr();
  cltBFObjKindInfoMgr(const cltBFObjKindInfoMgr&) = delete;
  cltBFObjKindInfoMgr& operator=(const cltBFObjKindInfoMgr&) = delete;
};
