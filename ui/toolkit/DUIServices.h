#pragma once
// The process-wide services of the toolkit, installed at start-up: the
// client, the dialog manager, the dialog look and the window input helpers.
// A missing client or manager means that part of the game is not there
// (start-up, shutdown, tools); the toolkit then leaves those steps out.
class IDUIClient;
class IDUIDialogLook;
class IDUIWindowInput;
class cltDUIManager;

struct DUIServices {
  static IDUIClient* s_pClient;
  static cltDUIManager* s_pManager;
  static IDUIDialogLook* s_pLook;
  // Null selects the platform's helpers.
  static IDUIWindowInput* s_pInput;

  static IDUIWindowInput& Input();
};
