// The toolkit's messages that the display guard holds during the start come
// out afterwards as the toolkit would have printed them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <ostream>
#include <string>

#include "platform/display_guard.h"
#include "toolkit_messages.h"

namespace byteloom {
namespace {

QString printed;

// Formats as the toolkit's own handler does, without printing.
void Capture(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  printed = qFormatLogMessage(type, context, message);
}

struct ForwardCase {
  std::string name;
  const char* category;  // as the message came, null for none
  QString expected;
  friend void PrintTo(const ForwardCase& c, std::ostream* out) { *out << c.name; }
};

class DisplayGuardTest : public testing::TestWithParam<ForwardCase> {
 protected:
  DisplayGuardTest() {
    qunsetenv("QT_MESSAGE_PATTERN");  // the toolkit's default form
    previous_ = qInstallMessageHandler(&Capture);
    InstallToolkitMessageFilter();  // in front of Capture, as main puts it in front of Qt's handler
    printed.clear();
  }
  ~DisplayGuardTest() override { qInstallMessageHandler(previous_); }

 private:
  QtMessageHandler previous_;
};

TEST_P(DisplayGuardTest, ForwardsHeldMessagesAsTheToolkitPrintsThem) {
  const ForwardCase& c = GetParam();
  const QString text = QStringLiteral("QStandardPaths: error creating runtime directory");
  {
    const DisplayGuard guard;
    qt_message_output(QtWarningMsg, QMessageLogContext(nullptr, 0, nullptr, c.category), text);
    EXPECT_TRUE(printed.isEmpty()) << "held while the guard stands";
  }
  EXPECT_EQ(printed.toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Categories, DisplayGuardTest,
    testing::Values(
        ForwardCase{"None", nullptr, QStringLiteral("QStandardPaths: error creating runtime directory")},
        ForwardCase{"Default", "default",
                    QStringLiteral("QStandardPaths: error creating runtime directory")},
        ForwardCase{"Named", "qt.qpa.xcb",
                    QStringLiteral("qt.qpa.xcb: QStandardPaths: error creating runtime directory")}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace byteloom
