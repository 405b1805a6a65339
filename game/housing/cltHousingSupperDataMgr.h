#pragma once
// The housing supper data. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltHousingSupperDataMgr {
 public:
  cltHousingSupperDataMgr();
  ~cltHousingSupperDataMgr();
  cltHousingSupperDataMgr(const cltHousingSupperDataMgr&) = delete;
  cltHousingSupperDataMgr& operator=(const cltHousingSupperDataMgr&) = delete;
};
