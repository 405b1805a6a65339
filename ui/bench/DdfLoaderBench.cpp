// Creating a window from a generated 150-record dialog description: loading
// the file, building the dialog from its root record and binding the other
// 149 records as controls. Next to it a baseline that only reads the same
// file and counts its line ends.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "ui/ddf/CDUIDdfLoader.h"
#include "ui/tests/DUITestDoubles.h"

namespace {

struct DescriptionFile {
  std::string path;
  std::u16string widePath;
  std::size_t bytes = 0;
};

// One root and 149 controls of every kind, laid out in a grid, sharing a few
// textures as the game's windows do.
const DescriptionFile& Description() {
  static const DescriptionFile file = [] {
    DescriptionFile f;
    f.path =
        platform::TempDirectory() + "/vm_bench_ddf_" + std::to_string(platform::CurrentProcessId()) + ".ddf";
    f.widePath = platform::Utf8ToUtf16(f.path);
    std::string text =
        "dialog>dialog,dialog_Bench,100,80,640,480,DUI/Data/Bench/bench_back.tga,0,0,1,9,0,0,,12,0,0,1,3,"
        "0,0,0,0,90,\r\n";
    const char* kinds[] = {
        "button>button,button_%d,%d,%d,60,20,DUI/Button/bench_button.tga,0,0,0,0,0,0,,12,0,1201,0,255,255,"
        "255,400,0,0,240,20,100,",
        "statictext>statictext,static_%d,%d,%d,60,20,,0,0,0,0,0,0,,12,0,1202,10,20,30,400,0,0,0,0,100,",
        "imagestatic>imagestatic,imagestatic_%d,%d,%d,32,32,DUI/IMAGE/bench_icons.tga,0,0,1,3,0,0,,12,0,"
        "0,0,0,400,0,0,96,32,100,",
        "editbox>editbox,editbox_%d,%d,%d,60,20,DUI/Common/bench_edit.tga,0,0,0,0,0,0,,12,0,0,1,0,0,0,0,"
        "400,0,0,60,20,100,",
        "checkbox>checkbox,checkbox_%d,%d,%d,16,16,DUI/Common/bench_check.tga,0,0,0,0,0,0,,12,0,1203,0,0,"
        "0,400,0,0,0,0,16,16,100,",
        "listbox>listbox,listbox_%d,%d,%d,60,60,DUI/Common/bench_list.tga,0,0,1,9,0,0,,12,0,0,0,16,0,255,"
        "255,255,400,0,0,60,60,100,",
        "radiobutton>radiobutton,radiobutton_%d,%d,%d,16,16,DUI/Common/bench_radio.tga,0,0,0,0,0,0,,12,0,"
        "1204,2,0,0,0,400,0,0,16,16,100,",
        "colorstatic>colorstatic,colorstatic_%d,%d,%d,60,40,,0,0,0,0,0,0,,12,0,1205,200,100,50,400,0,0,0,"
        "0,100,0,",
    };
    char line[512];
    for (int i = 0; i < 149; ++i) {
      std::snprintf(line, sizeof(line), kinds[i % 8], i, 10 + (i % 10) * 62, 30 + (i / 10) * 28);
      text += line;
      text += "\r\n";
    }
    f.bytes = text.size();
    platform::WriteWholeFile(f.path, text.data(), text.size());
    return f;
  }();
  return file;
}

void BM_ReadAndCountLinesBaseline(benchmark::State& state) {
  const DescriptionFile& f = Description();
  std::uint64_t lines = 0;
  for (auto _ : state) {
    platform::File file;
    if (!file.Open(f.path, platform::OpenMode::Read)) state.SkipWithError("cannot open");
    const auto size = static_cast<std::size_t>(file.Size());
    std::unique_ptr<char[]> buffer(new char[size + 1]);
    file.Read(buffer.get(), size);
    std::uint64_t count = 0;
    for (std::size_t i = 0; i < size; ++i) count += buffer[i] == '\n' || buffer[i] == '\r';
    lines = count;
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
  state.counters["line_ends"] = static_cast<double>(lines);
}

// Builds the dialog from its root record and binds every other record as a
// control, then destroys it; the count of controls it had.
int BuildAndDestroy(CDUIDdfLoader& loader, DUITestServices& services) {
  auto dialog = std::make_unique<CDUIDialog>();
  loader.CreateDialog(dialog.get(), 40, u"dialog_Bench", nullptr, 0, 0);
  for (int i = 1; i < loader.GetRecordCount(); ++i) {
    CDUIControl* member = nullptr;
    loader.BindControl(&member, 100 + i, loader.GetRecord(i)->m_szName);
  }
  const int controls = dialog->GetControlCount();
  benchmark::DoNotOptimize(controls);
  dialog.reset();
  // The renderer's caches start empty for each window.
  services.renderer.textures.clear();
  services.renderer.textureNodes.clear();
  services.renderer.fonts.clear();
  services.renderer.forgotten.clear();
  services.look.builds.clear();
  return controls;
}

void BM_CreateWindowFromDescription(benchmark::State& state) {
  const DescriptionFile& f = Description();
  DUITestServices services;
  int controls = 0;
  for (auto _ : state) {
    // As a window's creation routine does: the loader on the stack.
    CDUIDdfLoader loaderOnStack;
    CDUIDdfLoader* loader = &loaderOnStack;
    if (!loader->Load(f.widePath.c_str())) state.SkipWithError("cannot load");
    controls = BuildAndDestroy(*loader, services);
  }
  if (controls != 151) state.SkipWithError("control count differs");
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
  state.counters["controls"] = controls;
}

// The reading part alone: the file into the record table.
void BM_LoadDescriptionOnly(benchmark::State& state) {
  const DescriptionFile& f = Description();
  int records = 0;
  for (auto _ : state) {
    CDUIDdfLoader loader;
    if (!loader.Load(f.widePath.c_str())) state.SkipWithError("cannot load");
    records = loader.GetRecordCount();
    benchmark::DoNotOptimize(records);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * f.bytes));
  state.counters["records"] = records;
}

// The building part alone: the dialog and its controls from records read
// once, and the dialog's destruction.
void BM_BuildControlsOnly(benchmark::State& state) {
  const DescriptionFile& f = Description();
  DUITestServices services;
  CDUIDdfLoader loader;
  if (!loader.Load(f.widePath.c_str())) state.SkipWithError("cannot load");
  int controls = 0;
  for (auto _ : state) {
    controls = BuildAndDestroy(loader, services);
  }
  if (controls != 151) state.SkipWithError("control count differs");
  state.counters["controls"] = controls;
}

BENCHMARK(BM_ReadAndCountLinesBaseline)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_LoadDescriptionOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_BuildControlsOnly)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(BM_CreateWindowFromDescription)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
