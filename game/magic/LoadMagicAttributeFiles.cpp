#include "game/magic/LoadMagicAttributeFiles.h"

#include "game/common/GameText.h"
#include "game/magic/CMagicAttribute.h"

void LoadMagicAttributeFiles(CMagicAttribute& magic, const std::string& root, bool reload) {
  if (reload) magic.Reset();
  magic.ReadAttribute(JoinDataPath(root, "Magic/Magic.ndt"), 0, reload);
  magic.ReadAttribute(JoinDataPath(root, "Magic/Magic.ndt"), 1, reload);
  magic.ReadAttribute(JoinDataPath(root, "Magic/MagicPVP.ndt"), 1, true);
  magic.ReadAttribute(JoinDataPath(root, "Magic/BF_Magic.ndt"), 2, true);
  magic.ReadAnimation(JoinDataPath(root, "Magic/MagicAnimation.ndt"));
  magic.ReadEtcInfo(JoinDataPath(root, "Magic/MagicEtcInfo.ndt"));
}
