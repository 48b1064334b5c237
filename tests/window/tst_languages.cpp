// The window and the command line in the user's language, for each language
// the program speaks: run once per language (see CMakeLists.txt), each run
// reading its language's row of language_table.h. The fields' spoken names,
// the big-endian field's tooltip, what a reader hears after a commit and on
// a rejected text, and the command line's message on a text that is not a
// number, all in the language the locale names.
#include <QAccessible>
#include <QProcess>
#include <QProcessEnvironment>

#include "form_fixture.h"
#include "language_table.h"
#include "spoken/spoken_results.h"

using byteloom::testing::FormFixture;
using byteloom::testing::InterfaceOf;
using byteloom::testing::LanguageRow;

class TestLanguages : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void fieldNames_data();
  void fieldNames();
  void bigEndianTooltip();
  void commitAnnouncement();
  void rejectionNote();
  void commandLineMessage();

 private:
  const LanguageRow* row_ = nullptr;
  FormFixture form_;
};

void TestLanguages::initTestCase() {
  row_ = byteloom::testing::RowOfSystemLanguage();
  QVERIFY2(row_ != nullptr, qPrintable(QStringLiteral("language_table.h has no row for ") +
                                       QLocale::system().name()));
}

void TestLanguages::fieldNames_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<int>("index");  // into the row's field names
  QTest::newRow("decimal") << "edtDec" << 0;
  QTest::newRow("big-endian") << "edtHex" << 1;
  QTest::newRow("little-endian") << "edtHexLittleEndian" << 2;
}

void TestLanguages::fieldNames() {
  QFETCH(QString, field);
  QFETCH(int, index);
  QCOMPARE(InterfaceOf(form_->findChild<QWidget*>(field))->text(QAccessible::Name),
           QString::fromUtf8(row_->fieldNames[index]));
}

void TestLanguages::bigEndianTooltip() {
  const QString tooltip = form_->edtHex->toolTip();
  QCOMPARE(tooltip.section(QLatin1Char('\n'), 0, 0), QString::fromUtf8(row_->bigEndianTooltip));
}

void TestLanguages::commitAnnouncement() {
  const byteloom::CommitResult result{byteloom::FieldRole::Decimal, 255, false,
                                      byteloom::RejectionReason::NotANumber};
  QCOMPARE(byteloom::CommitAnnouncement(result), QString::fromUtf8(row_->decimalCommit));
}

void TestLanguages::rejectionNote() {
  byteloom::LineField* field = form_->edtHex;
  field->setFocus(Qt::MouseFocusReason);
  field->PasteText(QStringLiteral("xyz"));
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(field->IsMarkedRejected());
  QCOMPARE(field->accessibleDescription(), QString::fromUtf8(row_->hexadecimalRejected));
}

// The command line as the user calls it, in the same environment.
void TestLanguages::commandLineMessage() {
  QProcess command;
  command.start(QStringLiteral(BYTELOOM_COMMAND_PATH), {"--print", "zz"});
  QVERIFY(command.waitForFinished(30000));
  QCOMPARE(command.exitCode(), 2);
  QCOMPARE(QString::fromUtf8(command.readAllStandardError()),
           QString::fromUtf8(row_->printNotANumber));
}

BYTELOOM_GUI_TEST(TestLanguages)
#include "tst_languages.moc"
