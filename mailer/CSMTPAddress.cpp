#include "mailer/CSMTPAddress.h"

std::string CSMTPAddress::ToHeaderText() const {
  if (name.empty()) return address;
  return name + " <" + address + ">";
}
