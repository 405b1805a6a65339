#pragma once
// The texture sheets cut into square cells that hold item, skill, emoticon
// and small interface pictures: which texture of the renderer's cache each
// sheet is, and the rectangle of a cell on it. Item and upgrade-kind sheets
// load on first use, the others when the device is created.
#include <cstdint>

#include "ui/toolkit/DUIRect.h"

class CDUIElement;
class IDUIResourceManager;
class IEngineTextureCache;

class CDUIIconSheets {
 public:
  static constexpr int kItemSheets = 29;
  static constexpr int kImageSheets = 7;
  static constexpr int kSkillSheets = 4;
  static constexpr int kEmoticonSheets = 2;

  CDUIIconSheets(IDUIResourceManager* renderer, IEngineTextureCache* engine);

  // Forgets the item sheets and loads the image, skill and emoticon sheets.
  void OnDeviceCreated();

  int GetItemSheet(int sheet);
  int GetItemSheetEngine(int sheet);
  void* GetEngineTexture(int engineIndex);
  // Copies the texture's file name (at most 260 characters with the
  // terminator); nothing for a null buffer or an unknown texture.
  void GetTextureFileName(int textureIndex, char16_t* buffer);
  int GetImageSheet(int index) const;
  int GetSkillSheet(int sheet) const;
  int GetEmoticonSheet(int sheet) const;

  bool SetItemIcon(CDUIElement* element, int sheet, int cell);
  bool SetSkillIcon(CDUIElement* element, int sheet, int cell);
  bool SetUpgradeKindIcon(CDUIElement* element, int sheet, int cell);
  bool SetEmoticon(CDUIElement* element, int sheet, int cell);
  bool GetEmoticonCell(int* textureIndex, DUIRect* rect, int sheet, int cell) const;

  // Cell rectangles: 10 x 12 cells over 400 x 480 (items), 12 x 12 over
  // 480 x 480 (skills, upgrade kinds), 15 x 9 over 450 x 270 (emoticons).
  // Cell numbers are not range-tested.
  static void ItemIconCell(int cell, DUIRect* rect);
  static void IconCell12(int cell, DUIRect* rect);
  static void EmoticonCell(int cell, DUIRect* rect);

 private:
  static void CellRect(int cell, int columns, int rows, int width, int height, DUIRect* rect);
  static void ApplyTexture(CDUIElement* element, int textureIndex, const DUIRect& rect);

  IDUIResourceManager* m_pRenderer;
  IEngineTextureCache* m_pEngine;
  std::int32_t m_ItemSheets[kItemSheets];
  std::int32_t m_ItemSheetsEngine[kItemSheets];
  std::int32_t m_ImageSheets[kImageSheets] = {};
  std::int32_t m_SkillSheets[kSkillSheets] = {};
  std::int32_t m_EmoticonSheets[kEmoticonSheets] = {};
  std::int32_t m_UpgradeKindSheet = -1;
};
