// The window tests live in one program: each file adds its Qt Test class under
// the file's own name, and the program runs the class its first argument names
// (`window_tests tst_cells -v2`). One program links once and parses the
// toolkit's headers once a batch, where two dozen took a minute of each build.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string_view>

namespace byteloom::testing {

using GuiTestMaker = std::function<std::unique_ptr<QObject>()>;

// Adds the test class that `make` builds, under the stem of `source_file`
// (tst_cells for .../tst_cells.cpp). Returns true, for a static to hold.
bool AddGuiTest(std::string_view source_file, GuiTestMaker make);

}  // namespace byteloom::testing

// Adds TestClass to the window tests under its file's name.
#define BYTELOOM_GUI_TEST(TestClass)                                       \
  [[maybe_unused]] static const bool added_##TestClass =                   \
      byteloom::testing::AddGuiTest(__FILE__, [] {                         \
        return std::unique_ptr<QObject>(std::make_unique<TestClass>());    \
      });
