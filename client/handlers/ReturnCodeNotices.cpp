// The return-code notices: one row per code 0..590 says how its text is
// shown; codes of 591 and more (negative ones included) show the generic
// line. The message of notify kind 108 (270) hands its code here.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "client/ProcessGlobals.h"
#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/handlers/cltServerRtnVal.h"
#include "client/net/cltMsgReader.h"
#include "game/char/cltCharManager.h"
#include "game/char/cltPersonInfo.h"
#include "game/char/cltPersonInfoSet.h"
#include "game/kind/cltKindInfoSet.h"
#include "game/quest/cltQuestManager.h"
#include "support/FormatParamText.h"
#include "support/SafeFormat.h"
#include "support/TextTables.h"

namespace {

enum Channel : std::uint8_t {
  kNothing,   // shows nothing
  kGeneric,   // Notify 214 as a tail line of kind 0
  kTailLine,  // the text as the tail's screen line
  kLine,      // a notice line of the row's kind
  kNotice,    // the notice window with a title
  kOwnSteps,  // the code's own steps below
};

struct Row {
  std::int32_t code;
  Channel channel;
  std::int32_t kind;
  int titleTable;
  std::int32_t titleKey;
  int table;
  std::int32_t key;
  std::int32_t sound;
};

constexpr int kMaxCode = 590;
constexpr std::size_t kFormatChars = 2048;
constexpr std::uint32_t kLimitBelow100Ms = 60000;
constexpr std::uint32_t kLimitFrom100Ms = 1800000;

// clang-format off
constexpr Row kRows[] = {
    {0, kTailLine, 0, 0, 0, kTextNotify, 215, 0},
    {1, kTailLine, 0, 0, 0, kTextNotify, 216, 0},
    {2, kTailLine, 0, 0, 0, kTextNotify, 217, 0},
    {3, kTailLine, 0, 0, 0, kTextNotify, 218, 0},
    {4, kTailLine, 0, 0, 0, kTextNotify, 219, 0},
    {5, kTailLine, 0, 0, 0, kTextNotify, 220, 0},
    {6, kTailLine, 0, 0, 0, kTextNotify, 221, 0},
    {9, kTailLine, 0, 0, 0, kTextNotify, 100, 0},
    {11, kTailLine, 0, 0, 0, kTextNotify, 223, 0},
    {12, kTailLine, 0, 0, 0, kTextNotify, 1054, 0},
    {13, kTailLine, 0, 0, 0, kTextNotify, 886, 0},
    {14, kTailLine, 0, 0, 0, kTextNotify, 224, 0},
    {15, kTailLine, 0, 0, 0, kTextMgr, 5568, 0},
    {16, kTailLine, 0, 0, 0, kTextMgr, 5609, 0},
    {20, kTailLine, 0, 0, 0, kTextNotify, 90, 0},
    {21, kTailLine, 0, 0, 0, kTextNotify, 92, 0},
    {22, kTailLine, 0, 0, 0, kTextNotify, 91, 0},
    {23, kTailLine, 0, 0, 0, kTextNotify, 93, 0},
    {24, kTailLine, 0, 0, 0, kTextNotify, 94, 0},
    {25, kTailLine, 0, 0, 0, kTextNotify, 95, 0},
    {26, kTailLine, 0, 0, 0, kTextNotify, 96, 0},
    {27, kTailLine, 0, 0, 0, kTextNotify, 97, 0},
    {28, kTailLine, 0, 0, 0, kTextNotify, 151, 0},
    {29, kTailLine, 0, 0, 0, kTextNotify, 153, 0},
    {30, kTailLine, 0, 0, 0, kTextNotify, 850, 0},
    {31, kNothing, 0, 0, 0, 0, 0, 0},
    {32, kTailLine, 0, 0, 0, kTextNotify, 438, 0},
    {33, kTailLine, 0, 0, 0, kTextNotify, 382, 0},
    {34, kTailLine, 0, 0, 0, kTextNotify, 562, 0},
    {35, kTailLine, 0, 0, 0, kTextNotify, 586, 0},
    {37, kTailLine, 0, 0, 0, kTextNotify, 668, 0},
    {38, kTailLine, 0, 0, 0, kTextNotify, 683, 0},
    {39, kTailLine, 0, 0, 0, kTextNotify, 849, 0},
    {40, kTailLine, 0, 0, 0, kTextNotify, 687, 0},
    {41, kTailLine, 0, 0, 0, kTextNotify, 692, 0},
    {42, kTailLine, 0, 0, 0, kTextNotify, 946, 0},
    {43, kTailLine, 0, 0, 0, kTextNotify, 1057, 0},
    {44, kTailLine, 0, 0, 0, kTextNotify, 696, 0},
    {45, kTailLine, 0, 0, 0, kTextNotify, 720, 0},
    {46, kTailLine, 0, 0, 0, kTextNotify, 1006, 0},
    {47, kTailLine, 0, 0, 0, kTextNotify, 723, 0},
    {48, kTailLine, 0, 0, 0, kTextNotify, 779, 0},
    {49, kTailLine, 0, 0, 0, kTextNotify, 790, 0},
    {50, kTailLine, 0, 0, 0, kTextNotify, 791, 0},
    {51, kTailLine, 0, 0, 0, kTextNotify, 796, 0},
    {52, kTailLine, 0, 0, 0, kTextNotify, 878, 0},
    {53, kTailLine, 0, 0, 0, kTextNotify, 959, 0},
    {54, kTailLine, 0, 0, 0, kTextNotify, 802, 0},
    {55, kTailLine, 0, 0, 0, kTextNotify, 921, 0},
    {56, kTailLine, 0, 0, 0, kTextNotify, 974, 0},
    {57, kTailLine, 0, 0, 0, kTextNotify, 975, 0},
    {58, kTailLine, 0, 0, 0, kTextNotify, 933, 0},
    {59, kTailLine, 0, 0, 0, kTextNotify, 934, 0},
    {60, kTailLine, 0, 0, 0, kTextNotify, 960, 0},
    {61, kTailLine, 0, 0, 0, kTextNotify, 959, 0},
    {62, kTailLine, 1, 0, 0, kTextNotify, 1145, 0},
    {63, kTailLine, 0, 0, 0, kTextNotify, 959, 0},
    {64, kTailLine, 0, 0, 0, kTextNotify, 1090, 0},
    {65, kTailLine, 0, 0, 0, kTextNotify, 1131, 0},
    {66, kTailLine, 0, 0, 0, kTextNotify, 1191, 0},
    {67, kTailLine, 0, 0, 0, kTextNotify, 1187, 0},
    {68, kTailLine, 1, 0, 0, kTextNotify, 1229, 0},
    {69, kTailLine, 0, 0, 0, kTextNotify, 1211, 0},
    {70, kTailLine, 1, 0, 0, kTextNotify, 1230, 3},
    {71, kTailLine, 0, 0, 0, kTextNotify, 1324, 0},
    {72, kTailLine, 0, 0, 0, kTextNotify, 1388, 0},
    {73, kTailLine, 0, 0, 0, kTextNotify, 1211, 0},
    {74, kTailLine, 0, 0, 0, kTextNotify, 959, 0},
    {75, kTailLine, 0, 0, 0, kTextNotify, 1574, 0},
    {76, kTailLine, 0, 0, 0, kTextNotify, 1575, 0},
    {77, kTailLine, 0, 0, 0, kTextNotify, 1573, 0},
    {78, kTailLine, 0, 0, 0, kTextNotify, 1572, 0},
    {79, kTailLine, 0, 0, 0, kTextNotify, 1588, 0},
    {80, kTailLine, 0, 0, 0, kTextNotify, 1590, 0},
    {81, kTailLine, 0, 0, 0, kTextNotify, 1591, 0},
    {82, kTailLine, 0, 0, 0, kTextNotify, 211, 0},
    {83, kGeneric, 0, 0, 0, 0, 0, 0},
    {84, kTailLine, 0, 0, 0, kTextNotify, 419, 0},
    {85, kTailLine, 0, 0, 0, kTextNotify, 418, 0},
    {86, kTailLine, 0, 0, 0, kTextNotify, 925, 0},
    {87, kTailLine, 0, 0, 0, kTextNotify, 926, 0},
    {88, kTailLine, 0, 0, 0, kTextNotify, 425, 0},
    {89, kGeneric, 0, 0, 0, 0, 0, 0},
    {90, kGeneric, 0, 0, 0, 0, 0, 0},
    {91, kTailLine, 0, 0, 0, kTextNotify, 86, 0},
    {92, kTailLine, 0, 0, 0, kTextNotify, 86, 0},
    {93, kTailLine, 0, 0, 0, kTextNotify, 11, 0},
    {94, kTailLine, 0, 0, 0, kTextNotify, 213, 0},
    {95, kTailLine, 0, 0, 0, kTextNotify, 1146, 0},
    {96, kTailLine, 0, 0, 0, kTextNotify, 681, 0},
    {97, kTailLine, 0, 0, 0, kTextNotify, 682, 0},
    {98, kTailLine, 0, 0, 0, kTextNotify, 1164, 0},
    {99, kTailLine, 0, 0, 0, kTextNotify, 778, 0},
    {102, kLine, 2, 0, 0, kTextNotify, 1228, 3},
    {104, kLine, 0, 0, 0, kTextNotify, 21, 1398},
    {105, kLine, 0, 0, 0, kTextNotify, 486, 3},
    {106, kLine, 0, 0, 0, kTextNotify, 12, 3},
    {109, kLine, 0, 0, 0, kTextNotify, 379, 3},
    {110, kLine, 0, 0, 0, kTextMessageBox, 191, 0},
    {111, kLine, 0, 0, 0, kTextNotify, 1271, 3},
    {112, kLine, 1, 0, 0, kTextNotify, 589, 3},
    {114, kLine, 0, 0, 0, kTextMessageBox, 99, 3},
    {117, kLine, 1, 0, 0, kTextNotify, 1499, 3},
    {118, kLine, 1, 0, 0, kTextNotify, 1743, 3},
    {119, kLine, 0, 0, 0, kTextNotify, 49, 3},
    {120, kLine, 0, 0, 0, kTextNotify, 588, 3},
    {128, kLine, 1, 0, 0, kTextGlobal, 177, 3},
    {129, kNotice, 0, kTextMessageBox, 44, kTextNotify, 45, 4},
    {134, kGeneric, 0, 0, 0, 0, 0, 0},
    {135, kNotice, 0, kTextMessageBox, 263, kTextNotify, 486, 0},
    {137, kLine, 0, 0, 0, kTextNotify, 18, 3},
    {140, kLine, 0, 0, 0, kTextNotify, 18, 3},
    {143, kGeneric, 0, 0, 0, 0, 0, 0},
    {144, kGeneric, 0, 0, 0, 0, 0, 0},
    {145, kGeneric, 0, 0, 0, 0, 0, 0},
    {146, kGeneric, 0, 0, 0, 0, 0, 0},
    {147, kGeneric, 0, 0, 0, 0, 0, 0},
    {148, kGeneric, 0, 0, 0, 0, 0, 0},
    {149, kGeneric, 0, 0, 0, 0, 0, 0},
    {150, kGeneric, 0, 0, 0, 0, 0, 0},
    {151, kGeneric, 0, 0, 0, 0, 0, 0},
    {152, kGeneric, 0, 0, 0, 0, 0, 0},
    {153, kGeneric, 0, 0, 0, 0, 0, 0},
    {154, kGeneric, 0, 0, 0, 0, 0, 0},
    {155, kGeneric, 0, 0, 0, 0, 0, 0},
    {156, kGeneric, 0, 0, 0, 0, 0, 0},
    {157, kGeneric, 0, 0, 0, 0, 0, 0},
    {158, kGeneric, 0, 0, 0, 0, 0, 0},
    {159, kGeneric, 0, 0, 0, 0, 0, 0},
    {160, kGeneric, 0, 0, 0, 0, 0, 0},
    {161, kGeneric, 0, 0, 0, 0, 0, 0},
    {162, kNotice, 0, kTextMessageBox, 320, kTextMessageBox, 321, 0},
    {163, kNotice, 0, kTextMessageBox, 322, kTextMessageBox, 323, 0},
    {166, kLine, 0, 0, 0, kTextNotify, 1181, 0},
    {167, kLine, 0, 0, 0, kTextNotify, 1222, 0},
    {168, kGeneric, 0, 0, 0, 0, 0, 0},
    {169, kGeneric, 0, 0, 0, 0, 0, 0},
    {170, kGeneric, 0, 0, 0, 0, 0, 0},
    {171, kGeneric, 0, 0, 0, 0, 0, 0},
    {172, kGeneric, 0, 0, 0, 0, 0, 0},
    {173, kGeneric, 0, 0, 0, 0, 0, 0},
    {174, kGeneric, 0, 0, 0, 0, 0, 0},
    {175, kGeneric, 0, 0, 0, 0, 0, 0},
    {176, kLine, 0, 0, 0, kTextStructure, 221, 4},
    {177, kLine, 0, 0, 0, kTextStructure, 222, 4},
    {178, kLine, 0, 0, 0, kTextStructure, 223, 4},
    {179, kLine, 0, 0, 0, kTextStructure, 224, 3},
    {180, kLine, 0, 0, 0, kTextStructure, 225, 3},
    {181, kLine, 0, 0, 0, kTextStructure, 226, 3},
    {182, kLine, 0, 0, 0, kTextStructure, 227, 3},
    {183, kLine, 0, 0, 0, kTextStructure, 228, 3},
    {184, kLine, 0, 0, 0, kTextStructure, 229, 4},
    {186, kLine, 0, 0, 0, kTextStructure, 231, 4},
    {187, kLine, 0, 0, 0, kTextStructure, 232, 3},
    {188, kGeneric, 0, 0, 0, 0, 0, 0},
    {189, kGeneric, 0, 0, 0, 0, 0, 0},
    {194, kLine, 0, 0, 0, kTextNotify, 30, 3},
    {195, kLine, 0, 0, 0, kTextNotify, 31, 3},
    {197, kLine, 2, 0, 0, kTextNotify, 717, 3},
    {198, kLine, 2, 0, 0, kTextNotify, 719, 3},
    {200, kLine, 2, 0, 0, kTextNotify, 1300, 3},
    {201, kLine, 2, 0, 0, kTextNotify, 676, 3},
    {204, kLine, 0, 0, 0, kTextNotify, 27, 3},
    {205, kLine, 0, 0, 0, kTextNotify, 48, 3},
    {206, kLine, 0, 0, 0, kTextNotify, 47, 4},
    {209, kLine, 0, 0, 0, kTextNotify, 1118, 3},
    {211, kNotice, 0, kTextMessageBox, 248, kTextMessageBox, 257, 3},
    {212, kNotice, 0, kTextMessageBox, 248, kTextMessageBox, 259, 3},
    {215, kLine, 0, 0, 0, kTextNotify, 430, 3},
    {218, kLine, 1, 0, 0, kTextNotify, 795, 3},
    {220, kLine, 0, 0, 0, kTextNotify, 651, 0},
    {221, kGeneric, 0, 0, 0, 0, 0, 0},
    {222, kLine, 0, 0, 0, kTextNotify, 127, 3},
    {223, kLine, 0, 0, 0, kTextNotify, 678, 3},
    {225, kNotice, 0, kTextMessageBox, 93, kTextMessageBox, 94, 3},
    {229, kNotice, 0, kTextInterface, 160, kTextMessageBox, 59, 0},
    {234, kNotice, 0, kTextInterface, 139, kTextMessageBox, 108, 3},
    {235, kLine, 0, 0, 0, kTextNotify, 296, 0},
    {239, kNotice, 0, kTextMessageBox, 66, kTextMessageBox, 106, 3},
    {240, kNotice, 0, kTextMessageBox, 558, kTextMessageBox, 559, 3},
    {243, kGeneric, 0, 0, 0, 0, 0, 0},
    {244, kGeneric, 0, 0, 0, 0, 0, 0},
    {245, kLine, 1, 0, 0, kTextNotify, 654, 3},
    {246, kLine, 1, 0, 0, kTextNotify, 655, 3},
    {247, kLine, 1, 0, 0, kTextNotify, 656, 3},
    {248, kLine, 1, 0, 0, kTextNotify, 657, 3},
    {249, kLine, 1, 0, 0, kTextNotify, 658, 3},
    {250, kLine, 1, 0, 0, kTextNotify, 659, 3},
    {251, kLine, 1, 0, 0, kTextNotify, 660, 3},
    {252, kLine, 1, 0, 0, kTextNotify, 661, 3},
    {253, kNothing, 0, 0, 0, 0, 0, 0},
    {254, kLine, 0, 0, 0, kTextMessageBox, 863, 3},
    {255, kLine, 0, 0, 0, kTextMessageBox, 863, 3},
    {257, kNotice, 0, kTextMessageBox, 60, kTextMessageBox, 61, 24},
    {259, kNotice, 0, kTextMessageBox, 62, kTextMessageBox, 63, 23},
    {261, kNotice, 0, kTextMessageBox, 66, kTextMessageBox, 67, 0},
    {262, kNotice, 0, kTextInterface, 79, kTextMessageBox, 15, 0},
    {263, kLine, 0, 0, 0, kTextMessageBox, 175, 4},
    {267, kLine, 0, 0, 0, kTextNotify, 378, 0},
    {268, kNotice, 0, kTextMessageBox, 6, kTextMessageBox, 12, 0},
    {269, kNotice, 0, kTextMessageBox, 6, kTextMessageBox, 13, 0},
    {278, kNotice, 0, kTextInterface, 53, kTextMessageBox, 154, 3},
    {280, kLine, 0, 0, 0, kTextNotify, 143, 4},
    {281, kNotice, 0, kTextMessageBox, 75, kTextMessageBox, 76, 3},
    {282, kNothing, 0, 0, 0, 0, 0, 0},
    {283, kGeneric, 0, 0, 0, 0, 0, 0},
    {288, kNotice, 0, kTextMessageBox, 456, kTextMessageBox, 457, 0},
    {290, kNotice, 0, kTextMessageBox, 482, kTextMessageBox, 484, 0},
    {291, kGeneric, 0, 0, 0, 0, 0, 0},
    {292, kGeneric, 0, 0, 0, 0, 0, 0},
    {295, kGeneric, 0, 0, 0, 0, 0, 0},
    {296, kGeneric, 0, 0, 0, 0, 0, 0},
    {297, kGeneric, 0, 0, 0, 0, 0, 0},
    {298, kGeneric, 0, 0, 0, 0, 0, 0},
    {302, kNotice, 0, kTextMessageBox, 512, kTextMessageBox, 513, 3},
    {303, kNotice, 0, kTextMessageBox, 512, kTextMessageBox, 515, 4},
    {311, kLine, 2, 0, 0, kTextNotify, 313, 0},
    {312, kLine, 1, 0, 0, kTextNotify, 670, 3},
    {316, kNotice, 0, kTextInterface, 93, kTextMessageBox, 526, 3},
    {317, kNotice, 0, kTextMessageBox, 530, kTextMessageBox, 531, 4},
    {319, kLine, 2, 0, 0, kTextMessageBox, 79, 3},
    {320, kLine, 1, 0, 0, kTextNotify, 813, 3},
    {321, kNotice, 0, kTextMessageBox, 563, kTextMessageBox, 564, 3},
    {324, kLine, 1, 0, 0, kTextNotify, 560, 0},
    {325, kLine, 1, 0, 0, kTextNotify, 561, 0},
    {326, kNotice, 0, kTextMessageBox, 570, kTextMessageBox, 571, 3},
    {328, kLine, 1, 0, 0, kTextNotify, 671, 3},
    {329, kLine, 1, 0, 0, kTextNotify, 674, 3},
    {335, kNotice, 0, kTextMessageBox, 171, kTextMessageBox, 172, 3},
    {339, kNotice, 0, kTextMessageBox, 802, kTextMessageBox, 803, 3},
    {343, kNotice, 0, kTextMessageBox, 644, kTextMessageBox, 821, 0},
    {345, kNotice, 0, kTextInterface, 1743, kTextNotify, 561, 3},
    {346, kGeneric, 0, 0, 0, 0, 0, 0},
    {347, kNotice, 0, kTextMessageBox, 786, kTextNotify, 1000, 3},
    {348, kNotice, 0, kTextMessageBox, 786, kTextMessageBox, 788, 3},
    {353, kNotice, 0, kTextMessageBox, 534, kTextMessageBox, 535, 3},
    {354, kNotice, 0, kTextMessageBox, 537, kTextMessageBox, 538, 0},
    {356, kNotice, 0, kTextMessageBox, 125, kTextMessageBox, 109, 0},
    {369, kLine, 1, 0, 0, kTextNotify, 549, 0},
    {370, kLine, 1, 0, 0, kTextNotify, 550, 0},
    {371, kLine, 0, 0, 0, kTextNotify, 1080, 0},
    {372, kLine, 0, 0, 0, kTextNotify, 1079, 0},
    {373, kLine, 0, 0, 0, kTextNotify, 1078, 0},
    {374, kNotice, 0, kTextInterface, 3721, kTextInterface, 3722, 0},
    {375, kLine, 0, 0, 0, kTextNotify, 901, 0},
    {376, kLine, 0, 0, 0, kTextNotify, 902, 0},
    {377, kLine, 0, 0, 0, kTextNotify, 948, 0},
    {378, kLine, 0, 0, 0, kTextNotify, 949, 0},
    {379, kLine, 0, 0, 0, kTextNotify, 950, 0},
    {380, kLine, 0, 0, 0, kTextNotify, 951, 0},
    {381, kLine, 0, 0, 0, kTextNotify, 952, 0},
    {382, kLine, 0, 0, 0, kTextNotify, 953, 0},
    {385, kNotice, 0, kTextGameMaster, 324, kTextGameMaster, 326, 4},
    {386, kNotice, 0, kTextGameMaster, 325, kTextGameMaster, 327, 3},
    {387, kLine, 1, 0, 0, kTextNotify, 616, 3},
    {390, kGeneric, 0, 0, 0, 0, 0, 0},
    {392, kGeneric, 0, 0, 0, 0, 0, 0},
    {393, kNothing, 0, 0, 0, 0, 0, 0},
    {403, kLine, 1, 0, 0, kTextNotify, 1093, 3},
    {404, kLine, 1, 0, 0, kTextNotify, 1111, 3},
    {405, kLine, 1, 0, 0, kTextNotify, 1098, 3},
    {408, kGeneric, 0, 0, 0, 0, 0, 0},
    {409, kGeneric, 0, 0, 0, 0, 0, 0},
    {410, kGeneric, 0, 0, 0, 0, 0, 0},
    {411, kGeneric, 0, 0, 0, 0, 0, 0},
    {412, kGeneric, 0, 0, 0, 0, 0, 0},
    {413, kGeneric, 0, 0, 0, 0, 0, 0},
    {414, kGeneric, 0, 0, 0, 0, 0, 0},
    {415, kGeneric, 0, 0, 0, 0, 0, 0},
    {416, kGeneric, 0, 0, 0, 0, 0, 0},
    {417, kGeneric, 0, 0, 0, 0, 0, 0},
    {418, kGeneric, 0, 0, 0, 0, 0, 0},
    {419, kGeneric, 0, 0, 0, 0, 0, 0},
    {420, kGeneric, 0, 0, 0, 0, 0, 0},
    {421, kGeneric, 0, 0, 0, 0, 0, 0},
    {422, kGeneric, 0, 0, 0, 0, 0, 0},
    {423, kGeneric, 0, 0, 0, 0, 0, 0},
    {424, kGeneric, 0, 0, 0, 0, 0, 0},
    {425, kGeneric, 0, 0, 0, 0, 0, 0},
    {426, kGeneric, 0, 0, 0, 0, 0, 0},
    {427, kGeneric, 0, 0, 0, 0, 0, 0},
    {428, kGeneric, 0, 0, 0, 0, 0, 0},
    {429, kGeneric, 0, 0, 0, 0, 0, 0},
    {431, kLine, 1, 0, 0, kTextNotify, 891, 3},
    {433, kLine, 0, 0, 0, kTextNotify, 1075, 0},
    {434, kLine, 0, 0, 0, kTextNotify, 1076, 0},
    {435, kLine, 0, 0, 0, kTextNotify, 896, 0},
    {436, kLine, 0, 0, 0, kTextNotify, 900, 0},
    {437, kLine, 0, 0, 0, kTextNotify, 913, 0},
    {438, kLine, 0, 0, 0, kTextNotify, 914, 0},
    {439, kLine, 0, 0, 0, kTextNotify, 944, 0},
    {440, kLine, 0, 0, 0, kTextNotify, 1104, 0},
    {441, kLine, 0, 0, 0, kTextNotify, 1108, 0},
    {443, kGeneric, 0, 0, 0, 0, 0, 0},
    {445, kTailLine, 0, 0, 0, kTextNotify, 942, 0},
    {446, kTailLine, 0, 0, 0, kTextMessageBox, 758, 0},
    {447, kTailLine, 0, 0, 0, kTextMessageBox, 750, 0},
    {448, kTailLine, 0, 0, 0, kTextMessageBox, 744, 0},
    {449, kTailLine, 0, 0, 0, kTextMessageBox, 741, 0},
    {450, kTailLine, 0, 0, 0, kTextMessageBox, 740, 0},
    {451, kTailLine, 0, 0, 0, kTextNotify, 1087, 0},
    {452, kTailLine, 0, 0, 0, kTextMessageBox, 758, 0},
    {453, kTailLine, 0, 0, 0, kTextMessageBox, 756, 0},
    {454, kTailLine, 0, 0, 0, kTextMessageBox, 759, 0},
    {455, kTailLine, 0, 0, 0, kTextMessageBox, 760, 0},
    {456, kTailLine, 0, 0, 0, kTextMessageBox, 761, 0},
    {457, kTailLine, 0, 0, 0, kTextMessageBox, 761, 0},
    {458, kTailLine, 0, 0, 0, kTextMessageBox, 762, 0},
    {459, kTailLine, 0, 0, 0, kTextNotify, 1020, 0},
    {461, kTailLine, 0, 0, 0, kTextNotify, 1069, 0},
    {462, kTailLine, 0, 0, 0, kTextNotify, 296, 0},
    {463, kTailLine, 0, 0, 0, kTextNotify, 1159, 0},
    {465, kGeneric, 0, 0, 0, 0, 0, 0},
    {466, kGeneric, 0, 0, 0, 0, 0, 0},
    {467, kGeneric, 0, 0, 0, 0, 0, 0},
    {468, kGeneric, 0, 0, 0, 0, 0, 0},
    {469, kTailLine, 1, 0, 0, kTextNotify, 1176, 0},
    {473, kLine, 1, 0, 0, kTextNotify, 1131, 3},
    {476, kNotice, 0, kTextMessageBox, 134, kTextMessageBox, 854, 3},
    {477, kLine, 1, 0, 0, kTextNotify, 1411, 0},
    {478, kLine, 1, 0, 0, kTextNotify, 1412, 0},
    {479, kLine, 1, 0, 0, kTextNotify, 1409, 0},
    {480, kLine, 1, 0, 0, kTextNotify, 1439, 0},
    {481, kLine, 1, 0, 0, kTextNotify, 1125, 0},
    {482, kLine, 0, 0, 0, kTextNotify, 1124, 0},
    {484, kLine, 0, 0, 0, kTextNotify, 1070, 0},
    {485, kLine, 1, 0, 0, kTextNotify, 1168, 0},
    {488, kLine, 1, 0, 0, kTextNotify, 1283, 0},
    {489, kLine, 1, 0, 0, kTextNotify, 412, 0},
    {490, kLine, 1, 0, 0, kTextNotify, 942, 0},
    {491, kLine, 1, 0, 0, kTextNotify, 1161, 0},
    {492, kLine, 1, 0, 0, kTextNotify, 1190, 0},
    {493, kLine, 1, 0, 0, kTextNotify, 1194, 0},
    {494, kLine, 1, 0, 0, kTextNotify, 1204, 0},
    {495, kLine, 1, 0, 0, kTextNotify, 942, 0},
    {496, kLine, 1, 0, 0, kTextNotify, 1161, 0},
    {497, kLine, 1, 0, 0, kTextNotify, 1284, 0},
    {499, kLine, 0, 0, 0, kTextNotify, 1197, 0},
    {505, kLine, 0, 0, 0, kTextNotify, 1787, 0},
    {506, kLine, 1, 0, 0, kTextNotify, 1788, 0},
    {507, kNothing, 0, 0, 0, 0, 0, 0},
    {508, kNothing, 0, 0, 0, 0, 0, 0},
    {509, kLine, 1, 0, 0, kTextNotify, 1247, 0},
    {510, kLine, 1, 0, 0, kTextNotify, 1428, 0},
    {513, kLine, 1, 0, 0, kTextNotify, 1336, 0},
    {517, kGeneric, 0, 0, 0, 0, 0, 0},
    {520, kLine, 1, 0, 0, kTextNotify, 1114, 3},
    {521, kLine, 0, 0, 0, kTextNotify, 1620, 4},
    {522, kLine, 0, 0, 0, kTextNotify, 1621, 4},
    {523, kLine, 1, 0, 0, kTextNotify, 1681, 3},
    {526, kLine, 0, 0, 0, kTextNotify, 1794, 3},
    {527, kLine, 1, 0, 0, kTextNotify, 1637, 0},
    {529, kLine, 1, 0, 0, kTextNotify, 1358, 0},
    {532, kLine, 0, 0, 0, kTextNotify, 1511, 0},
    {533, kLine, 1, 0, 0, kTextNotify, 1364, 0},
    {534, kLine, 1, 0, 0, kTextNotify, 1304, 0},
    {535, kLine, 1, 0, 0, kTextNotify, 1538, 0},
    {536, kLine, 1, 0, 0, kTextNotify, 1708, 0},
    {537, kLine, 1, 0, 0, kTextNotify, 1748, 0},
    {538, kGeneric, 0, 0, 0, 0, 0, 0},
    {539, kLine, 1, 0, 0, kTextNotify, 1305, 0},
    {540, kLine, 1, 0, 0, kTextNotify, 1306, 0},
    {541, kLine, 1, 0, 0, kTextNotify, 1315, 0},
    {542, kLine, 1, 0, 0, kTextNotify, 1536, 0},
    {543, kLine, 1, 0, 0, kTextNotify, 1316, 0},
    {544, kLine, 1, 0, 0, kTextNotify, 1317, 0},
    {545, kLine, 1, 0, 0, kTextNotify, 1363, 0},
    {546, kLine, 1, 0, 0, kTextNotify, 1318, 0},
    {547, kLine, 1, 0, 0, kTextNotify, 1319, 0},
    {548, kLine, 1, 0, 0, kTextNotify, 1326, 0},
    {549, kLine, 1, 0, 0, kTextNotify, 1550, 0},
    {550, kLine, 1, 0, 0, kTextNotify, 1799, 0},
    {551, kLine, 1, 0, 0, kTextNotify, 1338, 0},
    {552, kLine, 1, 0, 0, kTextNotify, 983, 0},
    {553, kLine, 1, 0, 0, kTextNotify, 1343, 0},
    {554, kLine, 1, 0, 0, kTextNotify, 1557, 0},
    {555, kLine, 1, 0, 0, kTextNotify, 1678, 0},
    {556, kLine, 1, 0, 0, kTextNotify, 1687, 0},
    {557, kLine, 1, 0, 0, kTextNotify, 1820, 0},
    {558, kGeneric, 0, 0, 0, 0, 0, 0},
    {559, kGeneric, 0, 0, 0, 0, 0, 0},
    {560, kGeneric, 0, 0, 0, 0, 0, 0},
    {561, kGeneric, 0, 0, 0, 0, 0, 0},
    {562, kGeneric, 0, 0, 0, 0, 0, 0},
    {563, kGeneric, 0, 0, 0, 0, 0, 0},
    {564, kGeneric, 0, 0, 0, 0, 0, 0},
    {565, kGeneric, 0, 0, 0, 0, 0, 0},
    {566, kGeneric, 0, 0, 0, 0, 0, 0},
    {567, kGeneric, 0, 0, 0, 0, 0, 0},
    {568, kGeneric, 0, 0, 0, 0, 0, 0},
    {569, kGeneric, 0, 0, 0, 0, 0, 0},
    {570, kGeneric, 0, 0, 0, 0, 0, 0},
    {571, kGeneric, 0, 0, 0, 0, 0, 0},
    {572, kGeneric, 0, 0, 0, 0, 0, 0},
    {573, kGeneric, 0, 0, 0, 0, 0, 0},
    {574, kGeneric, 0, 0, 0, 0, 0, 0},
    {575, kGeneric, 0, 0, 0, 0, 0, 0},
    {576, kGeneric, 0, 0, 0, 0, 0, 0},
    {577, kGeneric, 0, 0, 0, 0, 0, 0},
    {578, kGeneric, 0, 0, 0, 0, 0, 0},
    {579, kGeneric, 0, 0, 0, 0, 0, 0},
    {580, kGeneric, 0, 0, 0, 0, 0, 0},
    {581, kGeneric, 0, 0, 0, 0, 0, 0},
    {582, kGeneric, 0, 0, 0, 0, 0, 0},
    {583, kNotice, 0, kTextGameMaster, 324, kTextGameMaster, 576, 4},
    {584, kNotice, 0, kTextGameMaster, 325, kTextGameMaster, 577, 3},
    {587, kGeneric, 0, 0, 0, 0, 0, 0},
    {588, kNotice, 0, kTextMessageBox, 103, kTextMessageBox, 104, 3},
    {589, kNotice, 0, kTextMessageBox, 75, kTextMessageBox, 76, 3},
    {36, kOwnSteps, 2, 0, 0, kTextNotify, 989, 3},
    {103, kOwnSteps, 0, 0, 0, kTextNotify, 43, 3},
    {107, kOwnSteps, 0, 0, 0, kTextNotify, 41, 4},
    {108, kOwnSteps, 0, 0, 0, kTextNotify, 41, 4},
    {115, kOwnSteps, 1, 0, 0, kTextMessageBox, 397, 3},
    {116, kOwnSteps, 0, 0, 0, kTextNotify, 1446, 3},
    {190, kOwnSteps, 3, 0, 0, kTextNotify, 680, 0},
    {224, kOwnSteps, 0, 0, 0, kTextNotify, 128, 3},
    {332, kOwnSteps, 0, kTextMessageBox, 583, kTextMessageBox, 632, 3},
    {486, kOwnSteps, 1, 0, 0, kTextNotify, 1174, 3},
    {487, kOwnSteps, 1, 0, 0, kTextNotify, 1350, 3},
};
// clang-format on

// Row of each code 0..590 (null: the code has no row here and shows nothing).
const Row* FindRow(std::uint32_t code) {
  static const auto table = [] {
    std::array<const Row*, kMaxCode + 1> byCode{};
    for (const Row& row : kRows) {
      if (row.code >= 0 && row.code <= kMaxCode) byCode[static_cast<std::size_t>(row.code)] = &row;
    }
    return byCode;
  }();
  return code <= static_cast<std::uint32_t>(kMaxCode) ? table[code] : nullptr;
}

}  // namespace

std::int32_t cltClient::GetHeroLevel() const {
  if (pclPIF == nullptr) return 0;
  const cltPersonInfo* record = pclPIF->GetPersonInfo(cltCharManager::kHeroID);
  return record != nullptr ? record->sols[0].level : 0;
}

void cltClient::ServerReturnNotice(const cltServerRtnVal* value, std::int8_t /*slot*/) {
  if (pclClient == nullptr || value == nullptr) return;
  char16_t buffer[kFormatChars] = {};
  const char16_t* notice = nullptr;
  std::int32_t lineKind = 0;
  const std::uint32_t code = static_cast<std::uint32_t>(value->siReturnValue);
  const Row* row = FindRow(code);
  const std::int32_t p1 = value->siPara1;
  const std::int32_t p2 = value->siPara2;
  const std::int32_t p3 = value->siPara3;

  if (code > static_cast<std::uint32_t>(kMaxCode) || (row != nullptr && row->channel == kGeneric)) {
    notice = GetNotifyText(214);
  } else if (row == nullptr || row->channel == kNothing) {
    return;
  } else {
    const char16_t* text = GetText(row->key, row->table);
    switch (row->channel) {
      case kTailLine:
        notice = text;
        lineKind = row->kind;
        break;
      case kLine:
        handlers::Line(*this, text, row->kind);
        break;
      case kNotice:
        if (text != nullptr) {
          if (auto* window = handlers::Window(*this, handlers::kNotifyDialogId)) {
            window->CallText("ShowMsg", handlers::Str(GetText(row->titleKey, row->titleTable)) + u"|" + text);
            window->Show(true);
          }
        }
        break;
      case kOwnSteps:
        switch (code) {
          case 36:
          case 103:
            if (text == nullptr) return;
            SafeFormat(buffer, code == 36 ? 256 : kFormatChars, text, {p1});
            handlers::Line(*this, buffer, row->kind);
            break;
          case 107:
          case 108: {
            // The display name of the hero record's mercenary slot p1.
            const cltPersonInfo* record =
                pclPIF != nullptr ? pclPIF->GetPersonInfo(cltCharManager::kHeroID) : nullptr;
            if (text == nullptr || record == nullptr || p1 < 0 || p1 >= cltPersonInfo::kSolSlots) return;
            const char16_t* name = record->sols[p1].name;
            if (name[0] == u'\0') return;
            FormatParamText(buffer, kFormatChars, text, u"name", name, u"$exp", p2);
            handlers::Line(*this, buffer, 0);
            break;
          }
          case 115:
            if (p1 <= 0) {
              handlers::Line(*this, GetMessageBoxText(88), 1);
            } else if (text != nullptr) {
              SafeFormat(buffer, 256, text, {p1});
              handlers::Line(*this, buffer, 1);
            }
            break;
          case 116:
            handlers::Line(*this, GetNotifyText(p1 == 0 ? 1497 : p1 == 1 ? 1387 : 1446), 0);
            break;
          case 190: {
            if (p1 == 5543) {
              if (text == nullptr) return;
              const std::int32_t shown = p3 == 8 ? p2 : p3 == 26 ? p2 * 10 : p2 / 10;
              SafeFormat(buffer, 256, text, {shown});
              handlers::Line(*this, buffer, 3);
            } else if (p1 == 3342) {
              handlers::Line(*this, GetNotifyText(679), 3);
            } else if (p1 == 5540) {
              handlers::Line(*this, GetNotifyText(1058), 3);
            }
            break;
          }
          case 224:
            if (text == nullptr) return;
            FormatParamText(buffer, kFormatChars, text, u"$itemnum1", 30, u"$itemnum2", 30);
            handlers::Line(*this, buffer, 0);
            break;
          case 332: {
            if (text == nullptr) return;
            FormatParamText(buffer, kFormatChars, text, u"$minute", p1 / 60000, u"$second", (p1 / 1000) % 60);
            if (auto* window = handlers::Window(*this, handlers::kNotifyDialogId)) {
              window->CallText("ShowMsg", handlers::Str(GetMessageBoxText(583)) + u"|" + buffer);
              window->Show(true);
            }
            break;
          }
          case 486:
          case 487: {
            if (text == nullptr) return;
            const std::uint32_t since = m_dwFrameTime - m_dwLastLimitedNotice;
            const std::uint32_t distance = since > 0x80000000u ? 0u - since : since;
            const std::uint32_t limit = GetHeroLevel() < 100 ? kLimitBelow100Ms : kLimitFrom100Ms;
            if (distance < limit) return;
            if (code == 486) {
              const char16_t* quest =
                  pclQuestManager != nullptr
                      ? pclQuestManager->FindQuestUnitName(static_cast<std::uint16_t>(p2 & 0xFFFF))
                      : nullptr;
              if (quest == nullptr) return;
              const char16_t* kindName = pclKindInfoSet != nullptr
                                             ? pclKindInfoSet->GetKindName(pclQuestManager->GetQuestState(p1))
                                             : nullptr;
              FormatParamText(buffer, kFormatChars, text, u"name", kindName != nullptr ? kindName : u"",
                              u"quest", quest);
            } else {
              FormatParamText(buffer, kFormatChars, text, u"$level", p1);
            }
            m_dwLastLimitedNotice = m_dwFrameTime;
            handlers::Line(*this, buffer, 1);
            break;
          }
          default:
            break;
        }
        break;
      default:
        break;
    }
    if (row->sound != 0) PlaySound(row->sound, 0, 0);
  }

  // The common tail: the screen line (the balloon has no owner here).
  if (notice != nullptr) handlers::Line(*this, notice, lineKind);
}
