#pragma once
// The quest manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltQuestManager {
 public:
  cltQuestManager();
  ~cltQuestManager();
  cltQuestManager(const cltQuestManager&) = delete;
  cltQuestManager& operator=(const cltQuestManager&) = delete;
};
