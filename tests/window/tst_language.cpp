// The window in the user's language: run once with LANG=zh_CN.UTF-8 and once
// with LANG=en_US.UTF-8. Spoken names, descriptions, a cell's actions and the
// hover texts follow the system's language, while the captions on screen stay
// as they are in every language.
#include <QAccessible>
#include <QLocale>
#include <QToolButton>

#include "form_fixture.h"
#include "spoken/spoken_results.h"

using byteloom::testing::FormFixture;
using byteloom::testing::InterfaceOf;

namespace {

enum class Language { English, Chinese };

// Every language but Chinese counts as English, so a run on a German system expects the English
// texts. Only the language is compared, not the territory: zh_TW would expect the same Chinese
// words as zh_CN.
Language SystemLanguage() {
  return QLocale::system().language() == QLocale::Chinese ? Language::Chinese : Language::English;
}

}  // namespace

class TestLanguage : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init and cleanup around every data row, so each row gets a newly opened window
  // and no text or rejection mark carries over from the row before. If the form fails to open, the
  // row's test body is not run.
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void spokenTexts_data();
  void spokenTexts();
  void hoverTexts_data();
  void hoverTexts();
  void cellActionInTheUsersLanguage();
  void rejectionNoteInTheUsersLanguage();
  void commitAnnouncementInTheUsersLanguage_data();
  void commitAnnouncementInTheUsersLanguage();
  void captionsStayAsTheyAre();

 private:
  // Searches all descendants of the form by object name. The name has to match exactly, since
  // findChild returns null when nothing fits.
  QWidget* widget(const QString& name) const { return form_->findChild<QWidget*>(name); }

  FormFixture form_;
};

// Each row holds the words in both languages, but a run compares only those of the system's
// language. A change to one column is therefore tested only by the run under that language.
void TestLanguage::spokenTexts_data() {
  QTest::addColumn<QString>("component");
  QTest::addColumn<QAccessible::Text>("kind");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("chinese");
  QTest::newRow("field name") << "edtDec" << QAccessible::Name << "Decimal" << "十进制";
  QTest::newRow("field description")
      << "edtDec" << QAccessible::Description
      << "Signed 64-bit integer. F1 lists the keys." << "可为负数，F1 听按键。";
  QTest::newRow("copy button") << "btnCopyHexLEAll" << QAccessible::Name
                               << "Copy little-endian hexadecimal" << "复制小端十六进制";
  // A cell stands for four digits, so the third one covers digits (3 - 1) * 4 + 1 = 9 to 12.
  QTest::newRow("cell") << "lblC3" << QAccessible::Name << "Digits 9 to 12 of the big-endian field"
                        << "大端字段的第 9 至 12 位数字";
  QTest::newRow("logo") << "imgMain" << QAccessible::Name << "Byteloom logo" << "Byteloom 标志";
  // Named for its caption, which the table matches in Chinese whatever the language.
  QTest::newRow("panel button") << "btnAbout" << QAccessible::Name << "Show contact panel"
                                << "显示联系信息面板";
}

void TestLanguage::spokenTexts() {
  QFETCH(QString, component);
  QFETCH(QAccessible::Text, kind);
  QFETCH(QString, english);
  QFETCH(QString, chinese);
  // The text is read through the accessibility interface, the way a screen reader asks for it, and
  // not from the widget's own properties.
  QCOMPARE(InterfaceOf(widget(component))->text(kind),
           SystemLanguage() == Language::Chinese ? chinese : english);
}

void TestLanguage::hoverTexts_data() {
  QTest::addColumn<QString>("component");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("chinese");
  QTest::addColumn<bool>("endsWith");  // the tooltip ends with the text, not only is it
  QTest::newRow("copy button") << "btnCopyHexSel"
                               << "Copies the digits selected in the big-endian field to the "
                                  "clipboard"
                               << "将大端字段中选中的数字复制到剪贴板" << false;
  // lblC7 names the same digits as lblC3, but in the little-endian field. Digits 9 to 12 lie in
  // the second half, so a double click takes 9 to 16; for lblC2 below, digits 5 to 8 lie in the
  // first half, 1 to 8.
  QTest::newRow("cell of the little-endian field")
      << "lblC7"
      << "Click: selects digits 9 to 12 of the little-endian field.\n"
         "Double click: selects digits 9 to 16, the half that holds them."
      << "单击：选中小端字段的第 9 至 12 位数字。\n双击：选中包含它们的半段，即第 9 至 16 位。"
      << false;
  // Only the last two lines of this longer tooltip are compared, which is why the row sets
  // endsWith. What stands above them is not checked here.
  QTest::newRow("keys of a hexadecimal field, last lines")
      << "edtHexLittleEndian"
      << "Alt+1 to Alt+4 select a group of 4 digits and Alt+5, Alt+6 a half, as the cells do; "
         "Alt+C copies the field and Alt+S its selection, as the buttons do.\n"
         "Alt+P shows or hides the contact panel once its button shows."
      << "Alt+1 至 Alt+4 选中一组 4 位数字，Alt+5、Alt+6 选中半段，与单击色块相同；Alt+C "
         "复制整个字段，Alt+S 复制选中部分，与复制按钮相同。\n"
         "联系信息面板的按钮出现后，Alt+P 显示或隐藏该面板。"
      << true;
  QTest::newRow("cell of the big-endian field")
      << "lblC2"
      << "Click: selects digits 5 to 8 of the big-endian field.\n"
         "Double click: selects digits 1 to 8, the half that holds them."
      << "单击：选中大端字段的第 5 至 8 位数字。\n双击：选中包含它们的半段，即第 1 至 8 位。"
      << false;
}

void TestLanguage::hoverTexts() {
  QFETCH(QString, component);
  QFETCH(QString, english);
  QFETCH(QString, chinese);
  QFETCH(bool, endsWith);
  const QString expected = SystemLanguage() == Language::Chinese ? chinese : english;
  const QString shown = widget(component)->toolTip();
  // right() returns the whole string when it is shorter than the length asked for, so a tooltip
  // that is too short fails the comparison like any other wrong text.
  QCOMPARE(endsWith ? shown.right(expected.size()) : shown, expected);
}

void TestLanguage::cellActionInTheUsersLanguage() {
  // An accessible interface returns null here when it offers no actions, so the pointer is checked
  // before its names are read.
  QAccessibleActionInterface* actions =
      InterfaceOf(widget(QStringLiteral("lblC1")))->actionInterface();
  QVERIFY(actions != nullptr);
  const QString half = SystemLanguage() == Language::Chinese ? QStringLiteral("选中半段")
                                                              : QStringLiteral("Select half");
  // The cell may offer other actions too, so the name only has to be among them; on failure the
  // message lists all the names found.
  QVERIFY2(actions->actionNames().contains(half), qPrintable(actions->actionNames().join(u',')));
}

void TestLanguage::rejectionNoteInTheUsersLanguage() {
  auto* field = form_->findChild<byteloom::LineField*>(QStringLiteral("edtHex"));
  field->setFocus(Qt::MouseFocusReason);
  // None of x, y and z is a hexadecimal digit, so Return has to leave the field marked as
  // rejected. The mark is checked before the note, which tells a missing rejection apart from
  // wrong words.
  field->PasteText(QStringLiteral("xyz"));
  QTest::keyClick(field, Qt::Key_Return);
  QVERIFY(field->IsMarkedRejected());
  const QString note = SystemLanguage() == Language::Chinese
                           ? QStringLiteral("该文本不是十六进制数。")
                           : QStringLiteral("The text is not a hexadecimal number.");
  // The whole description has to equal the note, so no other help text may remain beside it while
  // the field is marked.
  QCOMPARE(field->accessibleDescription(), note);
}

// What a screen reader hears after a commit in each field, every form's name
// and the rejection's words among them.
void TestLanguage::commitAnnouncementInTheUsersLanguage_data() {
  using byteloom::FieldRole;
  using byteloom::RejectionReason;
  // The field and the reason travel as int, which spares both enums a meta-type declaration; the
  // test casts them back.
  QTest::addColumn<int>("committed");
  QTest::addColumn<bool>("rejected");
  QTest::addColumn<int>("reason");
  QTest::addColumn<QString>("english");
  QTest::addColumn<QString>("chinese");
  // An accepted row commits 255. In 16 digits that is 00000000000000FF, and with its bytes
  // reversed FF00000000000000, hence the 14 zeros before or after F F. The announcement gives the
  // two other forms and leaves out the committed field's own. The reason only fills its column in
  // accepted rows.
  QTest::newRow("decimal") << int(FieldRole::Decimal) << false << int(RejectionReason::NotANumber)
                           << "big-endian 14 zeros, then F F, little-endian F F, then 14 zeros"
                           << "大端 14 个零，然后 F F，小端 F F，然后 14 个零";
  QTest::newRow("big-endian") << int(FieldRole::HexBigEndian) << false
                              << int(RejectionReason::NotANumber)
                              << "decimal 255, little-endian F F, then 14 zeros"
                              << "十进制 255，小端 F F，然后 14 个零";
  QTest::newRow("little-endian") << int(FieldRole::HexLittleEndian) << false
                                 << int(RejectionReason::NotANumber)
                                 << "decimal 255, big-endian 14 zeros, then F F"
                                 << "十进制 255，大端 14 个零，然后 F F";
  QTest::newRow("rejected decimal") << int(FieldRole::Decimal) << true
                                    << int(RejectionReason::NotANumber)
                                    << "The text is not a decimal number. The value is 0."
                                    << "该文本不是十进制数。数值为 0。";
  // The wording names the limits of both kinds of field whichever one was committed. The decimal
  // limits are those of a signed 64-bit integer, and 16 hexadecimal digits of 4 bits each make up
  // the same 64 bits.
  QTest::newRow("decimal out of range")
      << int(FieldRole::Decimal) << true << int(RejectionReason::OutOfRange)
      << "The number is out of range: a decimal number lies from -9223372036854775808 to "
         "9223372036854775807, a hexadecimal one has up to 16 digits. The value is 0."
      << "该数超出范围：十进制数须在 -9223372036854775808 至 9223372036854775807 之间，"
         "十六进制数最多 16 位。数值为 0。";
  // The reason is the same as in the rejected decimal row, so the word "hexadecimal" can only come
  // from the committed field.
  QTest::newRow("rejected hexadecimal") << int(FieldRole::HexLittleEndian) << true
                                        << int(RejectionReason::NotANumber)
                                        << "The text is not a hexadecimal number. The value is 0."
                                        << "该文本不是十六进制数。数值为 0。";
}

void TestLanguage::commitAnnouncementInTheUsersLanguage() {
  QFETCH(int, committed);
  QFETCH(bool, rejected);
  QFETCH(int, reason);
  QFETCH(QString, english);
  QFETCH(QString, chinese);
  // The result is built by hand in the order field, value, rejected, reason, with no typing in the
  // window. A rejected commit carries the value 0, which the announcement then speaks.
  const byteloom::CommitResult result{static_cast<byteloom::FieldRole>(committed),
                                      rejected ? 0 : 255, rejected,
                                      static_cast<byteloom::RejectionReason>(reason)};
  QCOMPARE(byteloom::CommitAnnouncement(result), SystemLanguage() == Language::Chinese ? chinese : english);
}

void TestLanguage::captionsStayAsTheyAre() {
  // These texts are compared without asking for the system's language: the English run expects
  // this Chinese caption too, and the Chinese run expects "Dec:".
  QCOMPARE(form_->findChild<QToolButton*>(QStringLiteral("btnCopyHexAll"))->text(),
           QStringLiteral("复制全部"));
  QCOMPARE(form_->findChild<QLabel*>(QStringLiteral("lblDec"))->text(), QStringLiteral("Dec:"));
  QCOMPARE(form_->windowTitle(), QStringLiteral("Byteloom"));
}

BYTELOOM_GUI_TEST(TestLanguage)
#include "tst_language.moc"
