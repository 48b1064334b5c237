// Which translation the command line speaks, from the locale's variables, as
// the window's translator chooses: LANGUAGE's list over the locale, LC_ALL
// over LC_MESSAGES over LANG, and a name matched by language and territory.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "message_language.h"

namespace byteloom {
namespace {

// Two languages on offer, so the order of LANGUAGE's list shows.
constexpr std::array<MessageLanguage, 2> kOffered{MessageLanguage{"fr", {}},
                                                  MessageLanguage{"zh_CN", {}}};

struct Choice {
  const char* name;
  LocaleVariables variables;
  const char* chosen;  // empty: English
};

class MessageLanguageTest : public ::testing::TestWithParam<Choice> {};

TEST_P(MessageLanguageTest, ChoosesAsTheWindowDoes) {
  const std::optional<MessageLanguage> chosen = ChooseMessageLanguage(GetParam().variables, kOffered);
  EXPECT_EQ(chosen ? std::string(chosen->name) : std::string(), GetParam().chosen);
}

// The cases that name no installed locale hold too: the names are read, not looked up.
INSTANTIATE_TEST_SUITE_P(
    Environments, MessageLanguageTest,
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

}  // namespace
}  // namespace byteloom
