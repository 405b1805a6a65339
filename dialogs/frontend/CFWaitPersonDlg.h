#pragma once
// The waiting-queue window (484): the player's place in the queue of a
// full world, asked again (message 11 with the chosen world) at intervals
// that grow with the place, with buttons back to the login and to quit.
#include <cstdint>
#include <string>

#include "ui/manager/DialogIds.h"
#include "ui/manager/cltDialogBase.h"

class CFWaitPersonDlg : public cltDialogBase {
 public:
  static constexpr int kDialogId = dialog_id::kWaitPerson;
  static constexpr int kLoginButton = 6155;
  static constexpr int kExitButton = 6156;
  static constexpr std::uint32_t kAnswerWaitMs = 20000;

  CFWaitPersonDlg();

  void Create() override;
  void OnAction() override;
  void OnEvent(int controlId, std::uint32_t event);

  // A place message: the place, its time, a new question allowed; opens.
  void SetQueuePlace(std::int32_t place);
  // The world list entered the world: no more questions.
  void MarkEntered() { m_bQuestionSent = true; }

  std::int32_t GetQueuePlace() const { return m_iPlace; }
  const std::u16string& GetPlaceText() const { return m_PlaceText; }
  bool IsQuestionSent() const { return m_bQuestionSent; }

 private:
  std::int32_t m_iPlace = 0;
  std::uint32_t m_dwLastRequest = 0;
  bool m_bFirstWait = true;
  bool m_bQuestionSent = false;
  std::u16string m_PlaceText;
};
