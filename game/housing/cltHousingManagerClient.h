#pragma once
// The client's house manager. The client creates it once at start-up, in
// its fixed order, and destroys it with the client.
class cltHousingManagerClient {
 public:
  cltHousingManagerClient();
  ~cltHousingManagerClient();
  cltHousingManagerClient(const cltHousingManagerClient&) = delete;
  cltHousingManagerClient& operator=(const cltHousingManagerClient&) = delete;
};
