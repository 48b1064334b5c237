// The toolkit's messages that never reach stderr, and those that still do.
#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <ostream>
#include <string>
#include <vector>

#include "toolkit_messages.h"

namespace byteloom {
namespace {

struct MessageCase {
  std::string name;
  QtMsgType type;
  const char* category;  // null for none
  const char* text;
  bool dropped;
  std::vector<ToolkitChoice> made = {};  // the program's choices the toolkit may report
  friend void PrintTo(const MessageCase& c, std::ostream* out) { *out << c.name; }
};

class ToolkitMessagesTest : public testing::TestWithParam<MessageCase> {};

TEST_P(ToolkitMessagesTest, DropsOnlyTheWarningsThatTellTheUserNothing) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(IsDroppedToolkitMessage(c.type, c.category, QString::fromUtf8(c.text), c.made),
            c.dropped);
}

constexpr char kSwitched[] =
    "Detected locale \"C\" with character encoding \"ANSI_X3.4-1968\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, and has switched to \"C.UTF-8\" instead.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";
constexpr char kNotSwitched[] =
    "Detected locale \"de_AT\" with character encoding \"ISO-8859-1\", which is not UTF-8.\n"
    "Qt depends on a UTF-8 locale, but has failed to switch to one.\n"
    "If this causes problems, reconfigure your locale. See the locale(1) manual\n"
    "for more information.";
constexpr char kNoneNotLoaded[] = "Failed to load client buffer integration: none";
constexpr char kIntegrationsListed[] =
    "Available client buffer integrations: (\"linux-dmabuf-unstable-v1\", \"wayland-egl\")";
constexpr ToolkitChoice kLeftOut = ToolkitChoice::ClientBuffersLeftOut;
// Used twice, with the accessibility category and with the default one; only the first is dropped.
constexpr char kStalePath[] = "Could not find accessible on path: \"/org/a11y/atspi/accessible/7\"";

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
                    "could not connect to display :99", false},
        MessageCase{"ClientBuffersNoneNotLoaded", QtWarningMsg, "qt.qpa.wayland", kNoneNotLoaded,
                    true, {kLeftOut}},
        MessageCase{"ClientBuffersListed", QtWarningMsg, "qt.qpa.wayland", kIntegrationsListed,
                    true, {kLeftOut}},
        MessageCase{"ClientBuffersNotLeftOut", QtWarningMsg, "qt.qpa.wayland", kNoneNotLoaded,
                    false},
        MessageCase{"ClientBuffersAsCritical", QtCriticalMsg, "qt.qpa.wayland", kNoneNotLoaded,
                    false, {kLeftOut}},
        MessageCase{"ClientBuffersInDefault", QtWarningMsg, "default", kNoneNotLoaded, false,
                    {kLeftOut}},
        MessageCase{"OtherWaylandWarningWhenLeftOut", QtWarningMsg, "qt.qpa.wayland",
                    "Wayland does not support QWindow::requestActivate()", false, {kLeftOut}},
        MessageCase{"LocaleWhenLeftOut", QtWarningMsg, "default", kSwitched, true, {kLeftOut}}),
    [](const auto& info) { return info.param.name; });

// The installed filter, in front of a handler that keeps what reaches it.
class ToolkitMessageFilterTest : public testing::Test {
 protected:
  ToolkitMessageFilterTest() {
    reached.clear();
    previous_ = qInstallMessageHandler(&Keep);
    InstallToolkitMessageFilter();
  }
  ~ToolkitMessageFilterTest() override { qInstallMessageHandler(previous_); }

  static void Send(const char* category, const char* text) {
    qt_message_output(QtWarningMsg, QMessageLogContext(nullptr, 0, nullptr, category),
                      QString::fromUtf8(text));
  }

  static inline std::vector<std::string> reached;

 private:
  static void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
    reached.push_back(message.toStdString());
  }
  QtMessageHandler previous_;
};

constexpr char kOther[] = "QStandardPaths: error creating runtime directory";

TEST_F(ToolkitMessageFilterTest, DropsAChoicesReportOnlyOnceTheChoiceIsNoted) {
  Send("qt.qpa.wayland", kNoneNotLoaded);
  NoteToolkitChoice(ToolkitChoice::ClientBuffersLeftOut);
  Send("qt.qpa.wayland", kIntegrationsListed);
  Send("default", kSwitched);
  Send("default", kOther);
  EXPECT_EQ(reached, (std::vector<std::string>{kNoneNotLoaded, kOther}));
}

TEST_F(ToolkitMessageFilterTest, PassesHeldMessagesOnInTheirOrderWithoutTheDroppedOnes) {
  HoldToolkitMessages(+[] { FAIL() << "no fatal message was sent"; });
  Send("qt.qpa.xcb", "first");
  Send("qt.accessibility.atspi", kStalePath);
  Send(nullptr, "second");
  EXPECT_TRUE(reached.empty()) << "held until released";
  ReleaseToolkitMessages();
  Send(nullptr, "after");
  EXPECT_EQ(reached, (std::vector<std::string>{"first", "second", "after"}));
}

}  // namespace
}  // namespace byteloom
