#include "platform/Process.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/Sync.h"
#include "platform/Text.h"
#include "platform/tests/TestProgram.h"

namespace platform {

namespace test {

std::string ChildCommandLine(const std::string& mode, const std::vector<std::string>& arguments) {
  std::vector<std::string> line = {TestProgramPath(), "--gtest_filter=ChildProcess.DISABLED_Run",
                                   "--gtest_also_run_disabled_tests", "--gtest_brief=1",
                                   "--vm-child=" + mode};
  line.insert(line.end(), arguments.begin(), arguments.end());
  return JoinCommandLine(line);
}

}  // namespace test

namespace {

// Arguments that need every kind of quoting on the way through a command line.
const std::vector<std::string> kAwkwardArguments = {
    "plain",           "two words",         "",          "quote\"inside",    "trailing\\",
    "both \\\"ends\\", "\\\\server\\share", "tab\there", "\xC3\xA9t\xC3\xA9"};

std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

// The child's side: started by the tests below with --vm-child=<mode>.
TEST(ChildProcess, DISABLED_Run) {
  const std::vector<std::string> arguments = SplitCommandLine(Utf16ToUtf8(CommandLine()));
  std::size_t at = 0;
  while (at < arguments.size() && arguments[at].rfind("--vm-child=", 0) != 0) ++at;
  if (at == arguments.size()) std::exit(100);
  const std::string mode = arguments[at].substr(11);
  const std::vector<std::string> rest(arguments.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                      arguments.end());
  if (mode == "exit" && rest.size() == 1) std::exit(std::atoi(rest[0].c_str()));
  if (mode == "sleep" && rest.size() == 1) {
    SleepMs(static_cast<std::uint32_t>(std::atoi(rest[0].c_str())));
    std::exit(0);
  }
  if (mode == "args") {
    // Our own split of the line must agree with what the system handed over.
    const std::vector<std::string> system = test::SystemArguments();
    const bool systemAgrees =
        system.size() >= kAwkwardArguments.size() &&
        std::equal(kAwkwardArguments.rbegin(), kAwkwardArguments.rend(), system.rbegin());
    std::exit(rest == kAwkwardArguments ? (systemAgrees ? 0 : 2) : 1);
  }
  if (mode == "cwd" && rest.size() == 1) {
    std::string here = PathText(std::filesystem::current_path());
    std::string wanted = rest[0];
    for (std::string* path : {&here, &wanted}) {
      while (path->size() > 1 && (path->back() == '/' || path->back() == '\\')) path->pop_back();
    }
    std::error_code error;
    std::exit(here == wanted || std::filesystem::equivalent(here, wanted, error) ? 0 : 1);
  }
  if (mode == "mutex-open" && rest.size() == 1) std::exit(NamedMutex::Open(rest[0]) != nullptr ? 1 : 2);
  std::exit(101);
}

// Runs the child in `mode` and returns its exit code (0xDEAD when it could not).
std::uint32_t RunChild(const std::string& mode, const std::vector<std::string>& arguments = {},
                       const std::string& workDir = {}) {
  auto process = Process::Start(test::TestProgramPath(), test::ChildCommandLine(mode, arguments), workDir);
  if (!process || !process->Wait(60000)) return 0xDEADu;
  std::uint32_t code = 0xDEADu;
  process->ExitCode(code);
  return code;
}

TEST(Process, StartReturnsTheExitCode) {
  EXPECT_EQ(RunChild("exit", {"0"}), 0u);
  EXPECT_EQ(RunChild("exit", {"7"}), 7u);
  EXPECT_EQ(RunChild("exit", {"200"}), 200u);
}

TEST(Process, ArgumentsArriveAsQuoted) { EXPECT_EQ(RunChild("args", kAwkwardArguments), 0u); }

TEST(Process, RunsInTheGivenFolder) {
  const std::string folder = PathText(std::filesystem::temp_directory_path());
  EXPECT_EQ(RunChild("cwd", {folder}, folder), 0u);
}

TEST(Process, WaitTimesOutAndTerminateSetsTheCode) {
  auto process = Process::Start(test::TestProgramPath(), test::ChildCommandLine("sleep", {"30000"}));
  ASSERT_NE(process, nullptr);
  EXPECT_NE(process->Id(), 0u);
  EXPECT_NE(process->Id(), CurrentProcessId());
  EXPECT_FALSE(process->Wait(50));
  std::uint32_t code = 0;
  EXPECT_FALSE(process->ExitCode(code));
  EXPECT_TRUE(process->Terminate(9));
  ASSERT_TRUE(process->Wait(30000));
  ASSERT_TRUE(process->ExitCode(code));
  EXPECT_EQ(code, 9u);
  EXPECT_FALSE(process->Terminate(3));  // already ended
}

TEST(Process, ProgramFromTheFirstWordWhenNoneGiven) {
  auto process = Process::Start({}, test::ChildCommandLine("exit", {"5"}));
  ASSERT_NE(process, nullptr);
  ASSERT_TRUE(process->Wait(60000));
  std::uint32_t code = 0;
  ASSERT_TRUE(process->ExitCode(code));
  EXPECT_EQ(code, 5u);
}

TEST(Process, MissingProgramIsNull) {
  const std::string missing = PathText(std::filesystem::temp_directory_path() / "no-such-program-here.exe");
  EXPECT_EQ(Process::Start(missing, JoinCommandLine(std::vector<std::string>{missing, "x"})), nullptr);
  EXPECT_EQ(Process::Start({}, {}), nullptr);
  EXPECT_EQ(Process::Start(test::TestProgramPath(), test::ChildCommandLine("exit", {"0"}),
                           PathText(std::filesystem::temp_directory_path() / "no-such-folder-here")),
            nullptr);
}

TEST(Process, OwnCommandLineNamesThisProgram) {
  const std::u16string line = CommandLine();
  const std::vector<std::u16string> arguments = SplitCommandLine(line);
  ASSERT_FALSE(arguments.empty());
  EXPECT_NE(Utf16ToUtf8(arguments[0]).find("platform_tests"), std::string::npos) << Utf16ToUtf8(line);

  SetCommandLine(u"game.exe /server:1 \"a b\"");
  EXPECT_EQ(CommandLine(), u"game.exe /server:1 \"a b\"");
  SetCommandLine(line);
  EXPECT_EQ(CommandLine(), line);
}

struct SplitCase {
  const char16_t* line;
  std::vector<std::u16string> arguments;
};

TEST(CommandLine, SplitsByTheWindowsRules) {
  const SplitCase cases[] = {
      {u"", {}},
      {u"prog a b", {u"prog", u"a", u"b"}},
      {u"prog \t a\t\tb  ", {u"prog", u"a", u"b"}},
      {u"\"C:\\Program Files\\x.exe\" a", {u"C:\\Program Files\\x.exe", u"a"}},
      {u"C:\\dir\\prog.exe a", {u"C:\\dir\\prog.exe", u"a"}},
      {u"\"a\\\"b c", {u"a\\b", u"c"}},  // in the program name a backslash is plain
      {u"prog \"a b\" c", {u"prog", u"a b", u"c"}},
      {u"prog a\\\\b", {u"prog", u"a\\\\b"}},  // backslashes not before a quote stay
      {u"prog a\\\"b", {u"prog", u"a\"b"}},
      {u"prog a\\\\\\\"b", {u"prog", u"a\\\"b"}},
      {u"prog a\\\\\"b c\"", {u"prog", u"a\\b c"}},
      {u"prog \"ab\\\"c\" \"\\\\\" d", {u"prog", u"ab\"c", u"\\", u"d"}},
      {u"prog a\"b\"\" c d", {u"prog", u"ab\" c d"}},  // doubled quote inside quotes
      {u"prog \"\"\"a\"\"\"", {u"prog", u"\"a\""}},
      {u"prog \"\" x", {u"prog", u"", u"x"}},
      {u"prog a\\", {u"prog", u"a\\"}},
      {u"prog \"open to the end", {u"prog", u"open to the end"}},
      {u"prog a\"b c\"d e", {u"prog", u"ab cd", u"e"}},
      {u" prog", {u"", u"prog"}},
  };
  for (const SplitCase& test : cases) {
    EXPECT_EQ(SplitCommandLine(std::u16string_view(test.line)), test.arguments) << Utf16ToUtf8(test.line);
  }
  // The UTF-8 form follows the same rules.
  EXPECT_EQ(SplitCommandLine(std::string_view("p \"\xC3\xA9 x\" y\\\"")),
            (std::vector<std::string>{"p", "\xC3\xA9 x", "y\""}));
}

TEST(CommandLine, JoinQuotesOnlyWhereNeededAndSplitsBack) {
  EXPECT_EQ(JoinCommandLine(std::vector<std::u16string>{u"prog", u"a", u"b\\c"}), u"prog a b\\c");
  EXPECT_EQ(JoinCommandLine(std::vector<std::u16string>{u"C:\\My Games\\g.exe", u"a b", u""}),
            u"\"C:\\My Games\\g.exe\" \"a b\" \"\"");
  EXPECT_EQ(JoinCommandLine(std::vector<std::u16string>{u"p", u"say \"hi\"", u"end\\ "}),
            u"p \"say \\\"hi\\\"\" \"end\\ \"");
  EXPECT_EQ(JoinCommandLine(std::vector<std::u16string>{u"p", u"dir with space\\"}),
            u"p \"dir with space\\\\\"");

  const std::vector<std::vector<std::u16string>> roundTrips = {
      {u"prog"},
      {u"prog", u""},
      {u"C:\\Program Files\\prog.exe", u"a b", u"a\"b", u"a\\", u"a\\ b\\", u"\\\"", u"x\\\\\"y"},
      {u"prog", u"\"", u"\"\"", u"\\", u"\\\\", u" ", u"\t", u"line\nbreak"},
      {u"", u"empty program"},
  };
  for (const auto& arguments : roundTrips) {
    const std::u16string line = JoinCommandLine(arguments);
    EXPECT_EQ(SplitCommandLine(std::u16string_view(line)), arguments) << Utf16ToUtf8(line);
  }
}

TEST(Process, ShellOpenRefusesAnEmptyTarget) { EXPECT_FALSE(ShellOpen("")); }

}  // namespace
}  // namespace platform

namespace platform {

TEST(Process, RunningProcessNamesIncludeThisProgram) {
  std::vector<std::u16string> names;
  ASSERT_TRUE(RunningProcessNames(names));
  std::string self = test::TestProgramPath();
  const std::size_t cut = self.find_last_of("/\\");
  if (cut != std::string::npos) self.erase(0, cut + 1);
  auto lower = [](std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  bool found = false;
  for (const auto& name : names) found = found || lower(Utf16ToUtf8(name)) == lower(self);
  EXPECT_TRUE(found) << self << " is not among " << names.size() << " processes";
}

}  // namespace platform
