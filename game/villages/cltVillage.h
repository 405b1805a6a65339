#pragma once
// One village of the world, known by its name.
#include <string>

class cltVillage {
 public:
  explicit cltVillage(std::u16string name);
  ~cltVillage();

  const std::u16string& GetName() const { return m_name; }

 private:
  std::u16string m_name;
};
