#pragma once
// Registers the front-end window classes with the dialog factory: the
// login window, the world list, the second-password windows, the security
// card, the waiting queue, the soft keyboard and the back-to-login window.
// `folder` holds the installation ("Config/", "RegistSite/", "LANG/");
// `language` is the client's language code.
#include <string>

void RegisterFrontEndDialogs(const std::u16string& folder, const std::u16string& language);
