#pragma once
// The emoticon owner table. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltEmoManager {
 public:
  cltEmoManager();
  ~cltEmoManager();
  cltEmoManager(const cltEmoManager&) = delete;
  cltEmoManager& operator=(const cltEmoManager&) = delete;
};
