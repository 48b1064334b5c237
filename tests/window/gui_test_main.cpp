// The window tests' program: runs the one test class its first argument
// names, under byteloom::Application, so that errors escaping a handler take
// the program's own path. The arguments after the name are Qt Test's.
#include <QTest>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "application/application.h"
#include "gui_test_registry.h"

namespace byteloom::testing {
namespace {

// Filled while statics start, before main: a function's static is built on
// first use, whichever file adds its test first.
std::map<std::string, GuiTestMaker>& GuiTests() {
  static std::map<std::string, GuiTestMaker> tests;
  return tests;
}

}  // namespace

bool AddGuiTest(std::string_view source_file, GuiTestMaker make) {
  GuiTests().emplace(std::filesystem::path(source_file).stem().string(), std::move(make));
  return true;
}

}  // namespace byteloom::testing

int main(int argc, char** argv) {
  const auto& tests = byteloom::testing::GuiTests();
  const auto test = argc > 1 ? tests.find(argv[1]) : tests.end();
  if (test == tests.end()) {
    std::fputs("usage: window_tests TEST [Qt Test options]\nTESTS:", stderr);
    for (const auto& [name, make] : tests) std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    return 2;
  }
  // Qt Test sees the program's name and the arguments after the test's name.
  std::vector<char*> arguments{argv[0]};
  arguments.insert(arguments.end(), argv + 2, argv + argc);
  int count = static_cast<int>(arguments.size());
  arguments.push_back(nullptr);
  byteloom::Application application(count, arguments.data());
  const auto object = test->second();
  return QTest::qExec(object.get(), count, arguments.data());
}
