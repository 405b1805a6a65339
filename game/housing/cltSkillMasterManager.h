#pragma once
// The skill-master manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltSkillMasterManager {
 public:
  cltSkillMasterManager();
  ~cltSkillMasterManager();
  cltSkillMasterManager(const cltSkillMasterManager&) = delete;
  cltSkillMasterManager& operator=(const cltSkillMasterManager&) = delete;
};
