#pragma once
// A host of the front-end windows that records what they ask of the client
// and keeps windows by id, and the text-table entries they show (each
// reading as its table letter and id, "I1495"; some carry placeholders).
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "dialogs/frontend/cltFrontEndHost.h"

namespace frontendtest {

struct SentMessage {
  std::uint16_t number = 0;
  std::vector<std::uint8_t> payload;
  bool game = false;
};

class RecordingHost : public cltFrontEndHost {
 public:
  bool SendLoginMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) override;
  bool SendGameMsg(std::uint16_t number, const std::uint8_t* payload, std::size_t size) override;
  bool IsLoginConnectionEstablished() override { return loginUp; }
  std::uint32_t FrameTime() override { return now; }
  std::int32_t AccountLevel() override { return level; }
  std::uint32_t ServerOptions() override { return options; }
  std::int32_t GetFrontEndStep() override { return step; }
  void SetFrontEndStep(std::int32_t s) override { step = s; }
  void RequestLeaveServer(std::int32_t mode) override { leaves.push_back(mode); }
  bool IsWebLaunch() override { return webLaunch; }
  std::size_t WorldCount() override { return worlds.size(); }
  bool GetWorld(std::size_t position, WorldRecord& out) override;
  std::int32_t ReturnStep() override { return returnStep; }
  std::uint8_t ProviderCode() override { return provider; }
  void SelectWorld(const WorldRecord& record) override { selected.push_back(record); }
  void OnWorldEntered(const WorldRecord& record) override { entered.push_back(record); }
  void ShowFloatingText(const std::u16string& text, std::int32_t style) override;
  void PlaySound(std::int32_t effect) override { lines.push_back("sound:" + std::to_string(effect)); }
  void ShowNotice(const std::u16string& title, const std::u16string& text) override;
  void ShowMessageBox(const std::u16string& title, const std::u16string& text) override;
  void ShowLogo() override { lines.push_back("logo"); }
  cltDialogBase* GetDialog(int dialogId) override { return FindDialog(dialogId); }
  cltDialogBase* FindDialog(int dialogId) override;
  void CloseDialog(int dialogId) override { lines.push_back("close:" + std::to_string(dialogId)); }
  void SendCharacter(char16_t c) override { typed.push_back(c); }
  void SendKey(std::int32_t key) override { keys.push_back(key); }
  cltURLInfo* URLInfo() override { return urls; }

  bool Has(const std::string& line) const;

  bool loginUp = true;
  std::uint32_t now = 1000;
  std::int32_t level = 5;
  std::uint32_t options = 0;
  std::int32_t step = 3;
  bool webLaunch = false;
  std::int32_t returnStep = 0;
  std::uint8_t provider = 0;
  std::vector<WorldRecord> worlds;
  std::vector<WorldRecord> selected;
  std::vector<WorldRecord> entered;
  std::vector<SentMessage> sent;
  std::vector<std::int32_t> leaves;
  std::vector<std::string> lines;
  std::u16string typed;
  std::vector<std::int32_t> keys;
  std::map<int, cltDialogBase*> dialogs;
  cltURLInfo* urls = nullptr;
};

struct WorldFields {
  std::int32_t id = 0;
  std::u16string name;
  std::uint16_t kind = 0;
  std::uint8_t order = 0;
  std::uint8_t listing = 1;
  std::int32_t bonus = 0;
  std::u16string key;
};
cltFrontEndHost::WorldRecord MakeWorld(const WorldFields& fields);

// A UTF-16 table with its byte-order mark.
std::vector<std::uint8_t> TableBytes(const std::u16string& text);
std::string U8(const std::u16string& text);

// A scratch installation folder with "Config/", "RegistSite/" and
// "LANG/eng/", removed with everything in it at the end.
class TempInstall {
 public:
  TempInstall();
  ~TempInstall();
  const std::string& Path() const { return path_; }
  std::u16string Folder() const;
  void Write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
  void Write(const std::string& relative, const std::string& text) const;
  std::string Read(const std::string& relative) const;

 private:
  std::string path_;
};

// Loads the text entries the front-end windows show. Once per program.
void LoadFrontEndTexts();

}  // namespace frontendtest
