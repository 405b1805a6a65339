#include "game/skill/MakeSkillTable.h"

// Kinds 24, 25, 22, 23 stand out of order at positions 21..24; lookups by
// kind search the whole table.
const MakeSkillRow kMakeSkillTable[kMakeSkillRowCount] = {
    {1, u"MAKESKILL_SWORD", 56, 145},       {2, u"MAKESKILL_SPEAR", 57, 146},
    {3, u"MAKESKILL_AXE", 58, 151},         {4, u"MAKESKILL_BOW", 59, 156},
    {5, u"MAKESKILL_GUN", 60, 161},         {6, u"MAKESKILL_CANNON", 61, 166},
    {7, u"MAKESKILL_STAFF", 62, 171},       {8, u"MAKESKILL_HELMET", 63, 216},
    {9, u"MAKESKILL_ARMOR", 64, 206},       {10, u"MAKESKILL_PANTS", 65, 226},
    {11, u"MAKESKILL_GLOVE", 66, 366},      {12, u"MAKESKILL_BOOTS", 67, 231},
    {13, u"MAKESKILL_SHIELD", 68, 211},     {14, u"MAKESKILL_ORB", 69, 221},
    {15, u"MAKESKILL_ARROW", 70, 236},      {16, u"MAKESKILL_BULLET", 71, 241},
    {17, u"MAKESKILL_BALL", 72, 246},       {18, u"MAKESKILL_FOOD", 73, 251},
    {19, u"MAKESKILL_HEAL", 74, 268},       {20, u"MAKESKILL_ACCES", 518, 273},
    {21, u"MAKESKILL_MECH", 76, 292},       {24, u"MAKESKILL_EMOTION", 210, 318},
    {25, u"MAKESKILL_SCROLL", 211, 291},    {22, u"MAKESKILL_BUILDING", 77, 361},
    {23, u"MAKESKILL_CRYSTAL", 207, 317},   {26, u"MAKESKILL_STONE", 212, 319},
    {27, u"MAKESKILL_CHARM", 217, 867},     {28, u"MAKESKILL_METAL", 218, 293},
    {29, u"MAKESKILL_FISH", 219, 321},      {30, u"MAKESKILL_TOOL", 220, 294},
    {31, u"MAKESKILL_BOOK", 225, 320},      {32, u"MAKESKILL_CLOTH", 261, 937},
    {33, u"MAKESKILL_ACTIVESCROLL", 283, 982}, {34, u"MAKESKILL_GUITAR", 460, 1144},
    {35, u"MAKESKILL_SAW", 461, 1143},      {49, u"MAKESKILL_QUEST", 206, 278},
    {100, u"MAKESKILL_HOUSEFURNITURE", 696, 0}, {101, u"MAKESKILL_HOUSESOFUM", 697, 0},
};

const MakeSkillRow kLifeSkillTable[kLifeSkillRowCount] = {
    {1, u"LIFESKILL_INSIDE", 770, 1626},  {2, u"LIFESKILL_COLLECTION", 771, 1632},
    {3, u"LIFESKILL_MINING", 773, 1638},  {4, u"LIFESKILL_HARVEST", 774, 1644},
    {5, u"LIFESKILL_FELLING", 772, 1650},
};
