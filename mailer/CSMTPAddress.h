#pragma once
// One mail address: a display name (may be empty) and the mailbox.
#include <string>
#include <utility>

class CSMTPAddress {
 public:
  CSMTPAddress() = default;
  CSMTPAddress(std::string displayName, std::string mailbox)
      : name(std::move(displayName)), address(std::move(mailbox)) {}

  // "name <mailbox>", or the bare mailbox when there is no name.
  std::string ToHeaderText() const;

  std::string name;
  std::string address;  // used bare in MAIL FROM and RCPT TO
};
