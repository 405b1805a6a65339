// Off Windows there is no text-analysis library: the fallbacks stay.
#include "ui/toolkit/DUIScriptLibrary.h"

void DUILoadScriptLibrary() {}
void DUIUnloadScriptLibrary() { DUIScript() = DUIScriptFallbacks(); }
bool DUIScriptLibraryLoaded() { return false; }
