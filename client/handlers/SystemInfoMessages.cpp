// The machine description asked for by the server (751, answered with
// 752), shown when the server sends one (753), and the shader profiles of
// the graphics device (1407, answered with 1406).
#include <cstring>

#include "client/cltClient.h"
#include "client/handlers/HandlerSupport.h"
#include "client/net/cltMsgReader.h"
#include "net/cltMsg.h"
#include "platform/LittleEndian.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/SafeFormat.h"

namespace {

constexpr std::size_t kTextChars = 128;
constexpr std::size_t kOs = 0;
constexpr std::size_t kCpu = 256;
constexpr std::size_t kCpuMhz = 512;
constexpr std::size_t kCpuCount = 516;
constexpr std::size_t kTotalMb = 520;
constexpr std::size_t kAvailableMb = 524;
constexpr std::size_t kAdapter = 528;
constexpr std::size_t kDriver = 784;

// A text in a field of 128 characters, cut to 127 and terminated.
void WriteText(std::uint8_t* out, const std::u16string& text) {
  const std::size_t n = std::min(text.size(), kTextChars - 1);
  for (std::size_t i = 0; i < n; ++i)
    platform::le::WriteU16(out + 2 * i, static_cast<std::uint16_t>(text[i]));
}

}  // namespace

void cltClient::WriteSystemReport(const SystemReport& report, std::uint8_t* out) {
  std::memset(out, 0, kSystemReportSize);
  WriteText(out + kOs, report.os);
  WriteText(out + kCpu, report.cpu);
  platform::le::WriteI32(out + kCpuMhz, report.cpuMhz);
  platform::le::WriteI32(out + kCpuCount, report.cpuCount);
  platform::le::WriteI32(out + kTotalMb, report.totalMb);
  platform::le::WriteI32(out + kAvailableMb, report.availableMb);
  WriteText(out + kAdapter, report.adapter);
  for (std::size_t i = 0; i < 4; ++i) platform::le::WriteI32(out + kDriver + 4 * i, report.driver[i]);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SYSINFO_REQUEST(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  std::int32_t requestId = 0;
  if (!reader.ReadI32(0, requestId)) return;
  const SystemReport report = m_SystemReportSource ? m_SystemReportSource() : SystemReport{};
  std::uint8_t reply[4 + kSystemReportSize];
  platform::le::WriteI32(reply, requestId);
  WriteSystemReport(report, reply + 4);
  SendMsg(cltMsg(752, sizeof reply, reply));
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SYSINFO_REPORT(const std::uint8_t* message) {
  const cltMsgReader reader(message);
  if (!reader.Has(0, kSystemReportSize)) return;
  std::u16string os, cpu, adapter;
  std::int32_t mhz = 0, count = 0, total = 0, available = 0;
  std::int32_t driver[4] = {};
  reader.ReadText(kOs, kTextChars, os);
  reader.ReadText(kCpu, kTextChars, cpu);
  reader.ReadI32(kCpuMhz, mhz);
  reader.ReadI32(kCpuCount, count);
  reader.ReadI32(kTotalMb, total);
  reader.ReadI32(kAvailableMb, available);
  reader.ReadText(kAdapter, kTextChars, adapter);
  for (std::size_t i = 0; i < 4; ++i) reader.ReadI32(kDriver + 4 * i, driver[i]);
  char16_t text[256] = {};
  SafeFormat(
      text, 256,
      u"OS : %s\r\nCPU : %s\r\nCPUSpeed : %dMHz\r\nProcessor Num : %d\r\nTotalPhys : %dMB\r\nAvilPhys : "
      u"%dMB\r\nVGA : %s\r\nDriverVer : %d.%d.%d.%d",
      {os.c_str(), cpu.c_str(), mhz, count, total, available, adapter.c_str(), driver[0], driver[1],
       driver[2], driver[3]});
  ShowNotifyMsg(u"", text, 1);
}

void cltClient::DoMsg_GAMEMSG_RESPONSE_SHADER_REQUEST(const std::uint8_t*) {
  const std::pair<std::string, std::string> profiles =
      m_ShaderProfileSource ? m_ShaderProfileSource() : std::pair<std::string, std::string>();
  if (profiles.first.empty() || profiles.second.empty()) {
    platform::ShowMessageBox(nullptr, u"This Graphic Device No Shader\nPlease Check Your GraphicCard",
                             u"Error", platform::mb::Ok);
    platform::DestroyAppWindow(m_hWnd);
    return;
  }
  const SystemReport report = m_SystemReportSource ? m_SystemReportSource() : SystemReport{};
  std::uint8_t reply[kShaderReportSize] = {};
  WriteText(reply, platform::AnsiToUtf16(profiles.first));
  WriteText(reply + 256, platform::AnsiToUtf16(profiles.second));
  WriteText(reply + 512, report.adapter);
  SendMsg(cltMsg(1406, sizeof reply, reply));
}
