// Fuzz target: the helper service's server messages (helpers found, a
// request, an answer) of any length, then the client's answers and ratings.
#include <cstddef>
#include <cstdint>

#include "ui/services/IHelperHost.h"
#include "ui/services/cltHelperManager.h"

namespace {

class QuietHost : public IHelperHost {
 public:
  void SendMsg(std::uint16_t, const std::uint8_t*, std::size_t) override {}
  std::uint32_t GetFrameTime() const override { return 0; }
  void ShowNotice(int) override {}
  void PushEffectSound(int) override {}
  bool IsDialogShown(int) override { return false; }
  void CloseDialog(int) override {}
  void RefreshDialogList(int) override {}
  void SetHelperButtonState(int) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  QuietHost host;
  cltHelperManager manager(&host);
  manager.OnHelpersFoundMsg(data, size);
  manager.OnRequestMsg(data, size);
  manager.OnAnswerMsg(data, size);
  manager.AnswerRequest(0, u"answer");
  manager.RateAnswer(0, 1);
  return 0;
}
