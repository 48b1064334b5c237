// Which translation the window and the command line speak, from the locale's
// variables: LANGUAGE's list over the locale, LC_ALL over LC_MESSAGES over
// LANG, and a name matched by language, territory and Chinese's script.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "language_choice.h"

namespace byteloom {
namespace {

// Two languages on offer, so the order of LANGUAGE's list shows.
constexpr std::array<std::string_view, 2> kOffered{"fr", "zh_CN"};

struct Choice {
  const char* name;
  LocaleVariables variables;
  const char* chosen;  // empty: English
};

std::string Chosen(const LocaleVariables& variables, std::span<const std::string_view> offered) {
  const std::optional<std::string_view> chosen = ChooseLanguage(variables, offered);
  return chosen ? std::string(*chosen) : std::string();
}

class LanguageChoiceTest : public ::testing::TestWithParam<Choice> {};

TEST_P(LanguageChoiceTest, ChoosesFromTheVariables) {
  EXPECT_EQ(Chosen(GetParam().variables, kOffered), GetParam().chosen);
}

// The cases that name no installed locale hold too: the names are read, not looked up.
INSTANTIATE_TEST_SUITE_P(
    Environments, LanguageChoiceTest,
    ::testing::Values(
        Choice{"NothingSet", {}, ""},
        Choice{"Lang", {.lang = "zh_CN.UTF-8"}, "zh_CN"},
        Choice{"LangWithoutCodeset", {.lang = "zh_CN"}, "zh_CN"},
        Choice{"LangOtherCodesetAndModifier", {.lang = "zh_CN.GB18030@stroke"}, "zh_CN"},
        Choice{"LangAnyCase", {.lang = "ZH_cn.utf8"}, "zh_CN"},
        Choice{"LangWithDash", {.lang = "zh-CN"}, "zh_CN"},
        Choice{"LanguageAlone", {.lang = "zh"}, "zh_CN"},
        Choice{"ScriptOfTheTranslation", {.lang = "zh_Hans"}, "zh_CN"},
        Choice{"ScriptAndTerritory", {.language = "zh_Hans_CN"}, "zh_CN"},
        Choice{"OtherTerritory", {.lang = "zh_TW.UTF-8"}, ""},
        Choice{"OtherScript", {.lang = "zh_Hant"}, ""},
        Choice{"TheCLocale", {.lang = "C.UTF-8"}, ""},
        Choice{"EmptyCountsAsUnset", {.lcAll = "", .lcMessages = "", .lang = "zh_CN.UTF-8"}, "zh_CN"},
        Choice{"LcMessagesOverLang", {.lcMessages = "C", .lang = "zh_CN.UTF-8"}, ""},
        Choice{"LcMessagesAlone", {.lcMessages = "zh_CN.UTF-8", .lang = "C"}, "zh_CN"},
        Choice{"LcAllOverLcMessages", {.lcAll = "C", .lcMessages = "zh_CN.UTF-8"}, ""},
        Choice{"LcAllOverLang", {.lcAll = "zh_CN.UTF-8", .lang = "C"}, "zh_CN"},
        Choice{"LanguageOverLocale", {.language = "en_US", .lang = "zh_CN.UTF-8"}, ""},
        Choice{"LanguageEvenUnderC", {.language = "zh_CN", .lcAll = "C"}, "zh_CN"},
        Choice{"LanguageListFirstOffered", {.language = "de:zh_CN:fr"}, "zh_CN"},
        Choice{"LanguageListInItsOrder", {.language = "fr:zh_CN"}, "fr"},
        Choice{"LanguageListPassesOverTheUnoffered", {.language = "zh_TW:zh_CN"}, "zh_CN"},
        Choice{"EmptyLanguage", {.language = "", .lang = "zh_CN.UTF-8"}, "zh_CN"}),
    [](const auto& info) { return std::string(info.param.name); });

// Translations for a language as a whole, for one territory, and for each of
// Chinese's two scripts, as the program has them.
constexpr std::array<std::string_view, 5> kEveryKind{"de", "pt_BR", "ru", "zh_CN", "zh_TW"};

class TerritoryAndScriptTest : public ::testing::TestWithParam<Choice> {};

TEST_P(TerritoryAndScriptTest, ChoosesTheTranslationTheLocaleReads) {
  EXPECT_EQ(Chosen(GetParam().variables, kEveryKind), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TerritoryAndScriptTest,
    ::testing::Values(
        Choice{"LanguageOfAnyTerritory", {.lang = "de_DE.UTF-8"}, "de"},
        Choice{"LanguageOfAnotherTerritory", {.lang = "de_AT.UTF-8"}, "de"},
        Choice{"TerritoryOfTheTranslation", {.lang = "pt_BR.UTF-8"}, "pt_BR"},
        Choice{"AnotherTerritoryIsNotRead", {.lang = "pt_PT.UTF-8"}, ""},
        Choice{"LanguageAloneTakesItsTerritorysTranslation", {.lang = "pt"}, "pt_BR"},
        Choice{"RussianOfUkraine", {.lang = "ru_UA.UTF-8"}, "ru"},
        Choice{"TaiwanWritesTraditional", {.lang = "zh_TW.UTF-8"}, "zh_TW"},
        Choice{"HongKongWritesTraditional", {.lang = "zh_HK.UTF-8"}, "zh_TW"},
        Choice{"TraditionalNamed", {.language = "zh_Hant"}, "zh_TW"},
        Choice{"SimplifiedNamedWithTaiwan", {.lang = "zh_Hans_TW.UTF-8"}, "zh_CN"},
        Choice{"SingaporeWritesSimplified", {.lang = "zh_SG.UTF-8"}, "zh_CN"},
        Choice{"ChineseAloneIsSimplified", {.lang = "zh"}, "zh_CN"},
        Choice{"LanguageListWithTraditionalFirst", {.language = "zh_TW:zh_CN"}, "zh_TW"},
        Choice{"LanguageWithoutATranslation", {.lang = "ja_JP.UTF-8"}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct Terminal {
  const char* name;
  LocaleVariables variables;
  bool utf8;
};

class TerminalTextTest : public ::testing::TestWithParam<Terminal> {};

TEST_P(TerminalTextTest, TellsAUtf8TerminalFromAnother) {
  EXPECT_EQ(TerminalTextIsUtf8(GetParam().variables), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Codesets, TerminalTextTest,
    ::testing::Values(
        Terminal{"NothingSet", {}, true},
        Terminal{"Utf8", {.lang = "de_DE.UTF-8"}, true},
        Terminal{"Utf8AsGlibcWritesIt", {.lang = "de_DE.utf8"}, true},
        Terminal{"Utf8WithModifier", {.lang = "sr_RS.UTF-8@latin"}, true},
        Terminal{"NoCodeset", {.lang = "de_DE"}, true},
        Terminal{"Latin1", {.lang = "de_AT.ISO-8859-1"}, false},
        Terminal{"Gb18030WithModifier", {.lang = "zh_CN.GB18030@stroke"}, false},
        Terminal{"CtypeOverLang", {.lang = "ru_RU.UTF-8", .lcCtype = "ru_RU.KOI8-R"}, false},
        Terminal{"LcAllOverCtype", {.lcAll = "ja_JP.UTF-8", .lcCtype = "ja_JP.EUC-JP"}, true},
        // The messages' locale names the language, not the characters.
        Terminal{"MessagesPlayNoPart", {.lcMessages = "de_DE.ISO-8859-1", .lang = "de_DE.UTF-8"},
                 true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace byteloom
