// Fuzz target: random edit sequences on the text buffer and on edit boxes
// of every mode (typing, control characters, keys, pastes, clicks, texts,
// appended log lines and chat records, drawing), and candidate-list blocks
// of the input-method layer.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Clipboard.h"
#include "platform/KeyState.h"
#include "platform/Window.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIImeCandidateList.h"
#include "ui/toolkit/CDUITextBuffer.h"

namespace {

class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : m_pData(data), m_nSize(size) {}
  bool More() const { return m_nAt < m_nSize; }
  std::uint8_t Byte() { return m_nAt < m_nSize ? m_pData[m_nAt++] : 0; }
  std::uint16_t Word() { return static_cast<std::uint16_t>(Byte() | Byte() << 8); }
  // A text of up to `limit` UTF-16 units, skewed towards letters, blanks and line breaks.
  std::u16string Text(std::size_t limit) {
    const std::size_t length = std::min<std::size_t>(Byte(), limit);
    std::u16string text;
    for (std::size_t i = 0; i < length && More(); ++i) {
      const std::uint8_t b = Byte();
      static constexpr char16_t kPicks[] = {u' ', u'\r', u'\n', u'{', u'}',
                                            u'E', u'1',  u'0',  u'5', u'\uAC00'};
      text.push_back(b < 160 ? static_cast<char16_t>(u'a' + b % 26) : b < 250 ? kPicks[b % 10] : Word());
    }
    text.erase(std::remove(text.begin(), text.end(), u'\0'), text.end());
    return text;
  }

 private:
  const std::uint8_t* m_pData;
  std::size_t m_nSize;
  std::size_t m_nAt = 0;
};

bool KnownEmoticon(const char16_t* tag, std::uint32_t durations[DUIEditSegment::kFrames]) {
  if (tag[2] != u'1') return false;
  for (int i = 0; i < DUIEditSegment::kFrames; ++i) durations[i] = 50;
  return true;
}

void CheckBox(const CDUIEditBox& box) {
  const int length = box.GetTextLength();
  if (length < 0 || length >= CDUITextBuffer::kMaxCapacity) std::abort();
  if (std::u16string(box.GetText()).size() != static_cast<std::size_t>(length)) std::abort();
  int sum = 0;
  for (int i = 0; i < box.GetLineCount(); ++i) sum += box.GetLine(i)->count;
  if (box.GetLineCount() > 0 && sum > length) std::abort();
}

void BufferSequence(Reader& in) {
  CDUITextBuffer buffer(in.Byte() % 4);
  for (int step = 0; step < 64 && in.More(); ++step) {
    const int index = static_cast<int>(in.Word() % 600) - 50;
    switch (in.Byte() % 7) {
      case 0:
        buffer.InsertChar(index, static_cast<char16_t>(in.Word() | 1));
        break;
      case 1:
        buffer.RemoveChar(index);
        break;
      case 2: {
        const std::u16string text = in.Text(200);
        buffer.InsertText(index, text.c_str(), static_cast<int>(in.Byte() % 220) - 1);
        break;
      }
      case 3:
        buffer.RemoveText(index, in.Byte());
        break;
      case 4:
        buffer.SetText(in.Text(255).c_str());
        break;
      case 5: {
        int stop = 0;
        buffer.PrevWordStop(index, &stop);
        buffer.NextWordStop(index, &stop);
        buffer.CharToX(index, true, &stop);
        break;
      }
      default:
        buffer.Grow(in.Byte() % 2 == 0 ? -1 : index);
        break;
    }
    if (buffer.GetLength() >= buffer.GetCapacity() && buffer.GetCapacity() > 0) std::abort();
    if (std::u16string(buffer.GetText()).size() != static_cast<std::size_t>(buffer.GetLength())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  BufferSequence(in);

  DrawingTestRenderer renderer;
  TestLook look;
  TestInput input;
  DUIServices::s_pLook = &look;
  DUIServices::s_pInput = &input;
  CDUIEditBox::s_EmoticonLookup = KnownEmoticon;
  {
    CDUIDialog dialog;
    dialog.Init(&renderer, true);
    dialog.Setup(3, kDUIDialogNormal, nullptr, nullptr, u"", 0, 0, 0, 400, 300, 0, 0, 0, 0, false, false,
                 false, 255, 0);
    static constexpr std::uint32_t kStyles[] = {
        0,
        kDUIEditStyleDigits,
        kDUIEditStylePassword,
        kDUIEditStyleMultiLine,
        kDUIEditStyleMultiLine | kDUIEditStyleNoReturnLine,
        kDUIEditStyleMultiLine | kDUIEditStyleReadOnly | kDUIEditStyleClickable,
        kDUIEditStyleMultiLine | kDUIEditStyleReadOnly | kDUIEditStyleRich | kDUIEditStyleEmoticons,
    };
    const std::uint32_t style = kStyles[in.Byte() % std::size(kStyles)];
    CDUIEditBox* box = nullptr;
    dialog.AddEditBox(1, 0, 0, 40 + in.Byte(), 20 + in.Byte() % 120, u"", 0,
                      (style & kDUIEditStyleMultiLine) != 0, (style & kDUIEditStyleReadOnly) != 0, {}, 13,
                      400, false, &box);
    if (box == nullptr) return 0;
    box->AddStyle(style);
    box->SetMaxLines(1 + in.Byte() % 8);
    dialog.RequestFocus(box);
    static constexpr int kKeys[] = {platform::vk::Home,   platform::vk::End,    platform::vk::Left,
                                    platform::vk::Right,  platform::vk::Up,     platform::vk::Down,
                                    platform::vk::Delete, platform::vk::Insert, platform::vk::Tab};
    for (int step = 0; step < 256 && in.More(); ++step) {
      switch (in.Byte() % 12) {
        case 0:
        case 1:
          box->MsgProc(platform::wm::Char, 32 + in.Byte() % 95, 0);
          break;
        case 2:
          box->MsgProc(platform::wm::Char, in.Byte() % 30, 0);
          break;
        case 3: {
          const std::uint8_t b = in.Byte();
          platform::SetHeadlessKeyDown(platform::vk::Shift, (b & 0x40) != 0);
          platform::SetHeadlessKeyDown(platform::vk::Control, (b & 0x80) != 0);
          box->HandleKeyboard(platform::wm::KeyDown, static_cast<std::uintptr_t>(kKeys[b % std::size(kKeys)]),
                              0);
          break;
        }
        case 4:
          platform::SetClipboardText(in.Text(255) + std::u16string(in.Byte() * 8u, u'x'));
          box->MsgProc(platform::wm::Char, 22, 0);
          break;
        case 5: {
          static constexpr std::uint32_t kMouse[] = {platform::wm::LButtonDown, platform::wm::MouseMove,
                                                     platform::wm::LButtonUp,   platform::wm::LButtonDblClk,
                                                     platform::wm::RButtonUp,   platform::wm::MouseWheel};
          const std::uint32_t message = kMouse[in.Byte() % std::size(kMouse)];
          const int x = static_cast<int>(in.Word() % 500) - 50;
          const int y = static_cast<int>(in.Word() % 300) - 50;
          box->HandleMouse(message, x, y, static_cast<std::uintptr_t>(in.Word()) << 16, 0);
          break;
        }
        case 6:
          box->SetText(in.Text(255).c_str(), in.Byte() % 2 == 0);
          break;
        case 7: {
          DUIEditClickSpan span{1, static_cast<std::int32_t>(in.Byte()) - 5,
                                static_cast<std::int32_t>(in.Byte()), 7};
          const std::u16string text = in.Text(255);
          if (in.Byte() % 2 == 0)
            box->AppendText(text.c_str(), 0xFF00FF00u, &span);
          else
            box->AppendRichText(text.c_str(), 0xFF00FF00u, nullptr);
          break;
        }
        case 8: {
          std::vector<std::uint8_t> record(CDUIEditBox::kChatRecordSize);
          for (std::uint8_t& b : record) b = in.More() ? in.Byte() : 0;
          box->AppendChatLine(record.data(), record.size() - in.Byte() % 2, nullptr);
          char16_t span[8];
          box->GetClickedSpan(span, 8, nullptr);
          break;
        }
        case 9:
          renderer.device.calls.clear();
          box->Render(nullptr, 0.016f, 0);
          break;
        case 10:
          box->SetMaxLength(in.Word());
          box->InsertText(in.Text(64).c_str(), in.Byte() % 2 == 0);
          break;
        default:
          box->ScrollLines(static_cast<int>(in.Byte()) - 128);
          break;
      }
      CheckBox(*box);
    }
    CDUIDialog::ReleaseToolkitFocus();
  }
  platform::SetHeadlessKeyDown(platform::vk::Shift, false);
  platform::SetHeadlessKeyDown(platform::vk::Control, false);
  CDUIEditBox::s_EmoticonLookup = nullptr;
  DUIServices::s_pLook = nullptr;
  DUIServices::s_pInput = nullptr;

  // Candidate-list blocks as the input-method manager hands them over.
  DUICandidatePage page;
  if (CDUIImeCandidateList::ReadBlock(data, size, &page)) {
    CDUIImeCandidateList::FillEntries(data, size, page.pageStart, page.pageSize % 12, (page.count & 1) != 0);
    CDUIImeCandidateList::s_nCount = page.count % 12;
    CDUIImeCandidateList::s_nSelection = page.selection % 12;
    CDUIImeCandidateList::BuildRow();
    CDUIImeCandidateList::BuildReadingString();
  }
  return 0;
}
