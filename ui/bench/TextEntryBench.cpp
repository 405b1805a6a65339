// Text entry and chat: the abuse filter with 500 words over 255-character
// chat lines next to a plain search of the same words in the same lines;
// appending 1,000 chat lines with emoticons to a rich log held at its
// maximum lines next to appending the same texts to a plain list of the
// same length.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "support/NDataTable.h"
#include "ui/controls/CDUIEditBox.h"
#include "ui/services/CAbuseFilter.h"
#include "ui/tests/DUITestDoubles.h"

namespace {

std::u16string Word(int i) {
  std::u16string word;
  for (int n = i; word.size() < 4 || n > 0; n /= 7)
    word.push_back(static_cast<char16_t>(u'a' + (n * 5 + word.size()) % 26));
  return word;
}

const std::vector<std::u16string>& Words() {
  static const std::vector<std::u16string> words = [] {
    std::vector<std::u16string> w;
    for (int i = 0; i < CAbuseFilter::kMaxWords; ++i) w.push_back(Word(i));
    return w;
  }();
  return words;
}

// 64 chat lines of 255 characters: sentences with now and then a listed word.
const std::vector<std::u16string>& Lines() {
  static const std::vector<std::u16string> lines = [] {
    std::vector<std::u16string> all;
    std::uint32_t seed = 12345;
    for (int l = 0; l < 64; ++l) {
      std::u16string line;
      while (line.size() < 255) {
        seed = seed * 1103515245u + 12345u;
        if (seed % 11 == 0) {
          line += Words()[(seed >> 8) % Words().size()];
        } else {
          for (int k = 0; k < 3 + static_cast<int>(seed % 6); ++k)
            line.push_back(static_cast<char16_t>((seed >> (k + 3)) % 4 == 0 ? u'A' + (seed >> k) % 26
                                                                            : u'a' + (seed >> k) % 26));
        }
        line.push_back(u' ');
      }
      line.resize(255);
      all.push_back(line);
    }
    return all;
  }();
  return lines;
}

CAbuseFilter& Filter() {
  static CAbuseFilter* filter = [] {
    auto* f = new CAbuseFilter([] { return true; });
    std::u16string text = u"\uFEFF<data>\r\n";
    for (const std::u16string& w : Words()) text += w + u"\r\n";
    text += u"<end>\r\n";
    NDataTable table;
    table.OpenMemory(text.data(), text.size() * sizeof(char16_t));
    f->LoadTable(table);
    return f;
  }();
  return *filter;
}

void BM_AbuseFilter500WordsOn255CharacterLines(benchmark::State& state) {
  CAbuseFilter& filter = Filter();
  std::u16string work;
  std::size_t i = 0;
  for (auto _ : state) {
    work = Lines()[i++ % Lines().size()];
    benchmark::DoNotOptimize(filter.Check(work.data(), true));
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AbuseFilter500WordsOn255CharacterLines);

// The same copy of the line and a search for every word, nothing lowered or masked.
void BM_PlainSearchOf500WordsOn255CharacterLines(benchmark::State& state) {
  std::u16string work;
  std::size_t i = 0;
  for (auto _ : state) {
    work = Lines()[i++ % Lines().size()];
    const std::u16string_view text(work);
    std::size_t found = 0;
    for (const std::u16string& w : Words())
      for (std::size_t p = text.find(w); p != std::u16string_view::npos; p = text.find(w, p + w.size()))
        ++found;
    benchmark::DoNotOptimize(found);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainSearchOf500WordsOn255CharacterLines);

// Chat texts of about 60 characters, every third with an emoticon tag.
const std::vector<std::u16string>& ChatTexts() {
  static const std::vector<std::u16string> texts = [] {
    std::vector<std::u16string> all;
    for (int i = 0; i < 1000; ++i) {
      std::u16string t = u"[Player" + std::u16string(1, static_cast<char16_t>(u'A' + i % 26)) + u"] : ";
      t += u"meet me at the north gate after the raid ";
      if (i % 3 == 0) t += u"{E105} ";
      t += u"bring potions";
      all.push_back(t);
    }
    return all;
  }();
  return texts;
}

bool Emoticon(const char16_t*, std::uint32_t durations[DUIEditSegment::kFrames]) {
  for (int i = 0; i < DUIEditSegment::kFrames; ++i) durations[i] = 120;
  return true;
}

void BM_AppendThousandChatLinesToAFullRichLog(benchmark::State& state) {
  DrawingTestRenderer renderer;
  TestLook look;
  DUIServices::s_pLook = &look;
  CDUIEditBox::s_EmoticonLookup = Emoticon;
  {
    CDUIDialog dialog;
    dialog.Init(&renderer, true);
    dialog.Setup(3, kDUIDialogNormal, nullptr, nullptr, u"", 0, 0, 0, 640, 480, 0, 0, 0, 0, false, false,
                 false, 255, 0);
    CDUIEditBox* log = nullptr;
    dialog.AddEditBox(1, 0, 0, 400, 200, u"", 0, true, true, {}, 13, 400, false, &log);
    log->AddStyle(kDUIEditStyleRich | kDUIEditStyleEmoticons);
    for (const std::u16string& text : ChatTexts()) log->AppendRichText(text.c_str(), 0xFFFFFFFFu, nullptr);
    for (auto _ : state) {
      for (const std::u16string& text : ChatTexts()) log->AppendRichText(text.c_str(), 0xFFFFFFFFu, nullptr);
      benchmark::DoNotOptimize(log->GetTextLength());
    }
    state.counters["lines"] = log->GetLineCount();
  }
  CDUIEditBox::s_EmoticonLookup = nullptr;
  DUIServices::s_pLook = nullptr;
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AppendThousandChatLinesToAFullRichLog);

// The same texts kept in a list of the log's maximum lines.
void BM_AppendThousandChatLinesToAPlainList(benchmark::State& state) {
  std::deque<std::u16string> list;
  for (auto _ : state) {
    for (const std::u16string& text : ChatTexts()) {
      list.push_back(text);
      if (list.size() > static_cast<std::size_t>(CDUIEditBox::kMaxLinesLimit)) list.pop_front();
    }
    benchmark::DoNotOptimize(list.size());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_AppendThousandChatLinesToAPlainList);

}  // namespace

BENCHMARK_MAIN();
