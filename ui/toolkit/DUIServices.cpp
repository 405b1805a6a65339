#include "ui/toolkit/DUIServices.h"

#include "ui/toolkit/IDUIWindowInput.h"

IDUIClient* DUIServices::s_pClient = nullptr;
cltDUIManager* DUIServices::s_pManager = nullptr;
IDUIDialogLook* DUIServices::s_pLook = nullptr;
IDUIWindowInput* DUIServices::s_pInput = nullptr;

IDUIWindowInput& DUIServices::Input() { return s_pInput != nullptr ? *s_pInput : DUIPlatformWindowInput(); }
