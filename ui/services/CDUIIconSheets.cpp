#include "ui/services/CDUIIconSheets.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "ui/services/IEngineTextureCache.h"
#include "ui/toolkit/CDUIElement.h"
#include "ui/toolkit/CDUITextureNode.h"
#include "ui/toolkit/IDUIResourceManager.h"

namespace {

const char16_t* const kImageSheetFiles[CDUIIconSheets::kImageSheets] = {
    u"DUI/Image/Image_13X13_00_000.TGA",
    u"DUI/Image/Image_8X11_00_000.TGA",
    nullptr,
    u"DUI/Image/FortuneInfo_18X18_Effect.tga",
    u"DUI/Image/CombatSecret_16X16.TGA",
    u"DUI/Image/BFJopIcon_20X15.TGA",
    u"DUI/Image/RaidTargetIcon_18X18.TGA",
};

const char16_t* const kSkillSheetFiles[CDUIIconSheets::kSkillSheets] = {
    u"NGImg/SkillIcon_40X40_00_000.tga",
    u"NGImg/SkillIcon1_40X40_00_000.tga",
    u"NGImg/SkillIcon2_40X40_00_000.tga",
    u"NGImg/SkillIcon3_40X40_00_000.tga",
};

const char16_t* const kEmoticonSheetFiles[CDUIIconSheets::kEmoticonSheets] = {
    u".\\LANG\\ALL\\EMO\\Emo001.tga",
    u".\\LANG\\ALL\\EMO\\Emo002.tga",
};

constexpr char16_t kUpgradeKindFile[] = u"NGImg/BFUpgradeKind_40X40.tga";

std::string ItemSheetName(int sheet) {
  char name[128];
  std::snprintf(name, sizeof(name), "DUI/Image/ITEMIMG%d_40X40_00_000.tga", sheet);
  return name;
}

}  // namespace

CDUIIconSheets::CDUIIconSheets(IDUIResourceManager* renderer, IEngineTextureCache* engine)
    : m_pRenderer(renderer), m_pEngine(engine) {
  for (int i = 0; i < kItemSheets; ++i) {
    // The renderer's sheets start unloaded; the first image sheet index 0
    // is the cache's first record until the device is created.
    m_ItemSheets[i] = -1;
    m_ItemSheetsEngine[i] = -1;
  }
}

void CDUIIconSheets::OnDeviceCreated() {
  for (int i = 0; i < kItemSheets; ++i) {
    m_ItemSheets[i] = -1;
    m_ItemSheetsEngine[i] = -1;
  }
  if (m_pRenderer == nullptr) return;
  for (int i = 0; i < kImageSheets; ++i)
    if (kImageSheetFiles[i] != nullptr) m_ImageSheets[i] = m_pRenderer->AddTexture(kImageSheetFiles[i]);
  for (int i = 0; i < kSkillSheets; ++i) m_SkillSheets[i] = m_pRenderer->AddTexture(kSkillSheetFiles[i]);
  for (int i = 0; i < kEmoticonSheets; ++i)
    m_EmoticonSheets[i] = m_pRenderer->AddTexture(kEmoticonSheetFiles[i]);
}

int CDUIIconSheets::GetItemSheet(int sheet) {
  if (sheet < 0 || sheet >= kItemSheets) return -1;
  if (m_ItemSheets[sheet] < 0 && m_pRenderer != nullptr) {
    const std::string name = ItemSheetName(sheet);
    const std::u16string wide(name.begin(), name.end());
    m_ItemSheets[sheet] = m_pRenderer->AddTexture(wide.c_str());
  }
  return m_ItemSheets[sheet];
}

int CDUIIconSheets::GetItemSheetEngine(int sheet) {
  if (sheet < 0 || sheet >= kItemSheets) return -1;
  if (m_ItemSheetsEngine[sheet] < 0 && m_pEngine != nullptr)
    m_ItemSheetsEngine[sheet] = m_pEngine->FindEngineTexture(ItemSheetName(sheet).c_str());
  return m_ItemSheetsEngine[sheet];
}

void* CDUIIconSheets::GetEngineTexture(int engineIndex) {
  return m_pEngine != nullptr && engineIndex >= 0 ? m_pEngine->GetEngineTexture(engineIndex) : nullptr;
}

void CDUIIconSheets::GetTextureFileName(int textureIndex, char16_t* buffer) {
  if (buffer == nullptr || m_pRenderer == nullptr) return;
  const CDUITextureNode* node = m_pRenderer->GetTextureNode(textureIndex);
  if (node == nullptr) return;
  int i = 0;
  for (; i < 259 && node->m_strFileName[i] != 0; ++i) buffer[i] = node->m_strFileName[i];
  buffer[i] = 0;
}

int CDUIIconSheets::GetImageSheet(int index) const {
  return index >= 0 && index < kImageSheets ? m_ImageSheets[index] : -1;
}

int CDUIIconSheets::GetSkillSheet(int sheet) const {
  return sheet >= 0 && sheet < kSkillSheets ? m_SkillSheets[sheet] : -1;
}

int CDUIIconSheets::GetEmoticonSheet(int sheet) const {
  return sheet >= 0 && sheet < kEmoticonSheets ? m_EmoticonSheets[sheet] : -1;
}

void CDUIIconSheets::ApplyTexture(CDUIElement* element, int textureIndex, const DUIRect& rect) {
  // The element keeps its normal-state texture colour.
  element->SetTexture(textureIndex, &rect, element->m_TextureColor.m_States[0]);
}

bool CDUIIconSheets::SetItemIcon(CDUIElement* element, int sheet, int cell) {
  if (element == nullptr || sheet < 0 || sheet >= kItemSheets) return false;
  DUIRect rect;
  ItemIconCell(cell, &rect);
  ApplyTexture(element, GetItemSheet(sheet), rect);
  return true;
}

bool CDUIIconSheets::SetSkillIcon(CDUIElement* element, int sheet, int cell) {
  if (element == nullptr || sheet < 0 || sheet >= kSkillSheets) return false;
  DUIRect rect;
  IconCell12(cell, &rect);
  ApplyTexture(element, m_SkillSheets[sheet], rect);
  return true;
}

bool CDUIIconSheets::SetUpgradeKindIcon(CDUIElement* element, int sheet, int cell) {
  if (element == nullptr || sheet != 0) return false;
  if (m_UpgradeKindSheet < 0 && m_pRenderer != nullptr)
    m_UpgradeKindSheet = m_pRenderer->AddTexture(kUpgradeKindFile);
  DUIRect rect;
  IconCell12(cell, &rect);
  ApplyTexture(element, m_UpgradeKindSheet, rect);
  return true;
}

bool CDUIIconSheets::SetEmoticon(CDUIElement* element, int sheet, int cell) {
  if (element == nullptr || sheet < 0 || sheet >= kEmoticonSheets) return false;
  DUIRect rect;
  EmoticonCell(cell, &rect);
  ApplyTexture(element, m_EmoticonSheets[sheet], rect);
  return true;
}

bool CDUIIconSheets::GetEmoticonCell(int* textureIndex, DUIRect* rect, int sheet, int cell) const {
  if (sheet < 0 || sheet >= kEmoticonSheets) return false;
  if (textureIndex != nullptr) *textureIndex = m_EmoticonSheets[sheet];
  if (rect != nullptr) EmoticonCell(cell, rect);
  return true;
}

void CDUIIconSheets::CellRect(int cell, int columns, int rows, int width, int height, DUIRect* rect) {
  if (rect == nullptr) return;
  // Column and row of the cell, then each edge in normalised coordinates
  // rounded to single precision and scaled back in double precision: the
  // sheets were cut to these edges, some one pixel short of the grid.
  const int column = cell % columns;
  const int row = cell / columns;
  const float u0 = static_cast<float>(static_cast<double>(column) / columns);
  const float u1 = static_cast<float>(static_cast<double>(column + 1) / columns);
  const float v0 = static_cast<float>(static_cast<double>(row) / rows);
  const float v1 = static_cast<float>(static_cast<double>(row + 1) / rows);
  rect->left = static_cast<std::int32_t>(std::trunc(static_cast<double>(u0) * width));
  rect->right = static_cast<std::int32_t>(std::trunc(static_cast<double>(u1) * width));
  rect->top = static_cast<std::int32_t>(std::trunc(static_cast<double>(v0) * height));
  rect->bottom = static_cast<std::int32_t>(std::trunc(static_cast<double>(v1) * height));
}

void CDUIIconSheets::ItemIconCell(int cell, DUIRect* rect) { CellRect(cell, 10, 12, 400, 480, rect); }
void CDUIIconSheets::IconCell12(int cell, DUIRect* rect) { CellRect(cell, 12, 12, 480, 480, rect); }
void CDUIIconSheets::EmoticonCell(int cell, DUIRect* rect) { CellRect(cell, 15, 9, 450, 270, rect); }
