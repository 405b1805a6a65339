#include "launcher/patch/NPatchVersionGetterHandler.h"

#include "launcher/patch/NPatchCore.h"

void NPatchVersionGetterHandler::OnPatchInfo(NPatchInfo* info) {
  if (NPatchCore* core = NPatchCore::GetInstance()) core->Start(info);
}
