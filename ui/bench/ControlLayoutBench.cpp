// Laying out a colour static of 4096 characters (words, blanks, colour
// tags and line feeds) next to a baseline that measures the same
// characters one by one and sums their widths; adding 10,000 rows to a
// list box next to appending the same rows to a plain array. Both pairs
// run in one process on the recording device's fixed font metrics.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/controls/CDUIColorStatic.h"
#include "ui/controls/CDUIListBox.h"
#include "ui/tests/DUITestDoubles.h"
#include "ui/toolkit/CDUIDialogLook.h"
#include "ui/toolkit/CDUIDialogResourceManager.h"
#include "ui/toolkit/CDUIRecordingDrawDevice.h"

namespace {
constexpr int kCharacters = 4096;
constexpr int kRows = 10000;

struct World {
  World() {
    DUIServices::s_pLook = &look;
    device.MeasureTrailingBlanks(false);
    rm.OnCreateDevice(&device, nullptr);
    rm.SetReady(true);
    dialog.Init(&rm, true);
    dialog.Setup(9, kDUIDialogNormal, nullptr, nullptr, u"", 0, 0, 0, 800, 600, 0, 0, 0, 0, false, false,
                 false, 255, 0);
    dialog.AddColorStatic(1, 0, 0, 400, 500, u"", 0, {}, 13, 400, false, 0xFFFFFFFFu, 0, &text);
  }
  ~World() { DUIServices::s_pLook = nullptr; }
  DUITestServices services;
  CDUIDialogLook look;
  CDUIRecordingDrawDevice device;
  CDUIDialogResourceManager rm;
  CDUIDialog dialog;
  CDUIColorStatic* text = nullptr;
};

World& TheWorld() {
  static World world;
  return world;
}

// Words of three to nine letters, a colour tag every 40 words and a line
// feed every 25, cut to 4096 characters.
std::u16string SampleText() {
  std::u16string text;
  for (int word = 0; text.size() < kCharacters; ++word) {
    if (word % 40 == 0) text += u"<C05>";
    for (int i = 0; i < 3 + word % 7; ++i) text.push_back(static_cast<char16_t>(u'a' + (word + i) % 26));
    if (word % 40 == 20) text += u"</C>";
    text.push_back(word % 25 == 24 ? u'\n' : u' ');
  }
  text.resize(kCharacters);
  return text;
}

void BM_ColorStaticLayout(benchmark::State& state) {
  World& world = TheWorld();
  const std::u16string text = SampleText();
  for (auto _ : state) {
    world.text->ClearLayout();
    world.text->SetText(text.c_str());
    benchmark::DoNotOptimize(world.text->GetLineCount());
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_ColorStaticLayout);

void BM_SumGlyphWidths(benchmark::State& state) {
  World& world = TheWorld();
  const std::u16string text = SampleText();
  CDUIElement* element = world.text->GetElement(0);
  for (auto _ : state) {
    long long sum = 0;
    for (char16_t c : text) {
      const char16_t one[2] = {c, 0};
      DUIRect rect;
      world.dialog.CalcTextRect(one, element, &rect, 1);
      sum += rect.Width();
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kCharacters);
}
BENCHMARK(BM_SumGlyphWidths);

CDUIListBoxItem SampleRow() {
  CDUIListBoxItem row;
  row.SetCellTextAndData(0, u"Aldric the Bold", 12345);
  row.SetCellText(1, u"52");
  row.SetCellText(2, u"Knight");
  row.SetCellTooltip(0, u"Guild master since the first season");
  return row;
}

void BM_ListBoxAddRows(benchmark::State& state) {
  World& world = TheWorld();
  const CDUIListBoxItem row = SampleRow();
  for (auto _ : state) {
    auto list = std::make_unique<CDUIListBox>(&world.dialog);
    list->SetSize(300, 400);
    list->SetRowHeight(18);
    for (int i = 0; i < kRows; ++i) list->AddItem(&row);
    benchmark::DoNotOptimize(list->GetRowCount());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListBoxAddRows)->Unit(benchmark::kMillisecond);

void BM_ArrayAppendRows(benchmark::State& state) {
  const CDUIListBoxItem row = SampleRow();
  for (auto _ : state) {
    std::vector<CDUIListBoxItem> rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i) rows.push_back(row);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ArrayAppendRows)->Unit(benchmark::kMillisecond);
}  // namespace

BENCHMARK_MAIN();
