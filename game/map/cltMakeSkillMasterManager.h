#pragma once
// The crafting-master manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltMakeSkillMasterManager {
 public:
  cltMakeSkillMasterManager();
  ~cltMakeSkillMasterManager();
  cltMakeSkillMasterManager(const cltMakeSkillMasterManager&) = delete;
  cltMakeSkillMasterManager& operator=(const cltMakeSkillMasterManager&) = delete;
};
