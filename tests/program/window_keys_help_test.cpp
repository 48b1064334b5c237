// --help's key block, written from the keyboard table, reads as it always has
// in English and in Chinese: headings over their keys, the keys aligned.
#include <gtest/gtest.h>

#include <algorithm>

#include "help_text.h"
#include "message_table.h"

namespace byteloom {
namespace {

const MessageLanguage* English() { return nullptr; }

const MessageLanguage* Chinese() {
  const auto chinese = std::ranges::find(kMessageLanguages, "zh_CN", &MessageLanguage::name);
  return chinese == kMessageLanguages.end() ? nullptr : &*chinese;
}

struct Language {
  const char* name;
  const MessageLanguage* (*said)();
  const char* block;
};

class WindowKeysHelpTest : public ::testing::TestWithParam<Language> {};

TEST_P(WindowKeysHelpTest, ReadsAsWritten) {
  EXPECT_EQ(WindowKeysHelp(GetParam().said()), GetParam().block);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WindowKeysHelpTest,
    ::testing::Values(
        Language{"English", &English,
                 "Keys in the window, in a hexadecimal field:\n"
                 "  Alt+R           a screen reader says the value converted last, unsigned\n"
                 "                  and as binary64\n"
                 "  Alt+1 to Alt+4  select digits 1-4, 5-8, 9-12 or 13-16 (a click on a cell)\n"
                 "  Alt+5, Alt+6    select the first or second half (a double click on a cell)\n"
                 "  Alt+C, Alt+S    copy the whole field or its selection (the copy buttons)\n"
                 "in any field:\n"
                 "  Alt+P           fold or unfold the contact panel once its button shows\n"
                 "  Menu, Paste     paste through the context menu (Menu key), also under a\n"
                 "                  screen reader that takes Insert\n"
                 "  Shift+Insert    paste\n"
                 "  F1              a screen reader says the keys the field takes"},
        Language{"Chinese", &Chinese,
                 "窗口中的按键，在十六进制字段中：\n"
                 "  Alt+R           屏幕阅读器读出上次转换的值：无符号数及 binary64 读数\n"
                 "  Alt+1 至 Alt+4  选中第 1-4、5-8、9-12 或 13-16 位数字（相当于单击色块）\n"
                 "  Alt+5、Alt+6    选中前半段或后半段（相当于双击色块）\n"
                 "  Alt+C、Alt+S    复制整个字段或其选中部分（相当于复制按钮）\n"
                 "在任意字段中：\n"
                 "  Alt+P           联系信息面板的按钮出现后，折叠或展开该面板\n"
                 "  菜单键，粘贴    用右键菜单（菜单键）中的“粘贴”粘贴，屏幕阅读器占用\n"
                 "                  Insert 键时也可用\n"
                 "  Shift+Insert    粘贴\n"
                 "  F1              屏幕阅读器读出该字段可用的按键"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
