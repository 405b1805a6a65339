#pragma once
// The small installation the kind registry tests load: text tables, the
// CharInfo tables, the item data file and a 3D character data stand-in.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/common/tests/GameDataFixture.h"
#include "game/kind/KindModelSource.h"

namespace kindtest {

// One CharAttackInfo row: 72 cells with neutral defaults, the given ones
// replaced (by column number).
std::u16string AttackRow(const std::u16string& code, std::map<int, std::u16string> cells);

// A 3D character data stand-in: models by name (upper case), each with its
// animations and properties.
class FakeModels : public KindModelSource {
 public:
  struct Anim {
    Animation record;
    std::map<std::string, float> events;
    std::map<std::string, std::string> properties;
    bool present = true;  // listed, but without a record when false
  };
  struct Model {
    std::vector<Anim> animations;
    std::map<std::string, std::string> properties;
  };

  std::map<std::string, Model> models;

  bool GetAnimations(const char* model, std::vector<int>& indices) const override;
  const Animation* GetAnimation(const char* model, int index) const override;
  float GetEventTime(const char* model, int index, const char* event) const override;
  const char* GetAnimationProperty(const char* model, int index, const char* key) const override;
  const char* GetModelProperty(const char* model, const char* key) const override;

 private:
  const Anim* Find(const char* model, int index) const;
};

FakeModels MakeModels();

// Writes every CharInfo table of the sample into the folder.
void WriteKindTables(const gametest::TempFolder& folder);
// The item data file: records 0..max, little-endian.
std::vector<std::uint8_t> MakeItemData();

// The text tables the registry reads (loaded once per program).
void LoadKindTexts();

}  // namespace kindtest
