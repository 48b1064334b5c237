// The toolkit's messages that never reach stderr, and those that still do.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <ostream>
#include <string>

#include "toolkit_messages.h"

namespace byteloom {
namespace {

// The three arguments of the filter and the answer expected. A row meant to be kept often differs
// from a dropped one in a single argument, so its failure points at the condition that was lost.
struct MessageCase {
  std::string name;
  QtMsgType type;
  const char* category;  // null for none
  const char* text;
  bool dropped;
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

class ToolkitMessagesTest : public testing::TestWithParam<MessageCase> {};

// Asks the filter directly, without installing a message handler or raising a real warning, so the
// rows do not depend on the locale or the display of the machine.
TEST_P(ToolkitMessagesTest, DropsOnlyTheWarningsThatTellTheUserNothing) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(IsDroppedToolkitMessage(c.type, c.category, QString::fromUtf8(c.text)), c.dropped);
}

// The adjacent literals join into one message with line breaks inside; the filter gets it whole,
// not line by line.
constexpr char kSwitched[] =
    "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";
// Differs from the text above in locale, encoding and outcome, yet must be dropped as well, so the
// filter cannot rely on those parts.
constexpr char kNotSwitched[] =
    "Detected locale \"de_AT\" with character encoding \"ISO-8859-1\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";
// Used twice, with the accessibility category and with the default one; only the first is dropped.
constexpr char kStalePath[] = "Could not find accessible on path: \"/org/a11y/atspi/accessible/7\"";

// The locale text is dropped as a warning in the default category or in none, but kept as critical
// or under another category. An accessibility warning with a different text is kept too, so the
// category alone is not enough.
INSTANTIATE_TEST_SUITE_P(
    Messages, ToolkitMessagesTest,
    testing::Values(
        MessageCase{"LocaleSwitched", QtWarningMsg, "default", kSwitched, true},
        MessageCase{"LocaleNotSwitched", QtWarningMsg, "default", kNotSwitched, true},
        MessageCase{"LocaleWithoutCategory", QtWarningMsg, nullptr, kSwitched, true},
        MessageCase{"LocaleAsCritical", QtCriticalMsg, "default", kSwitched, false},
        MessageCase{"LocaleInAnotherCategory", QtWarningMsg, "qt.core.locale", kSwitched, false},
        MessageCase{"StaleAccessible", QtWarningMsg, "qt.accessibility.atspi", kStalePath, true},
        MessageCase{"StaleAccessibleInDefault", QtWarningMsg, "default", kStalePath, false},
        MessageCase{"UnhandledSubscription", QtWarningMsg, "qt.accessibility.atspi",
                    "Subscription string not handled: \"Window:Destroy:\"", true},
        MessageCase{"OtherAccessibilityWarning", QtWarningMsg, "qt.accessibility.atspi",
                    "Received text event for invalid interface.", false},
        MessageCase{"OtherWarning", QtWarningMsg, "default",
                    "QStandardPaths: error creating runtime directory", false},
        MessageCase{"DisplayWarning", QtWarningMsg, "qt.qpa.xcb",
                    "could not connect to display :99", false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
