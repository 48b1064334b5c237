// What the voice blind users have on this desktop, espeak-ng (speech-
// dispatcher's default module, under Orca), makes of every text the window
// speaks that holds hexadecimal digits: the commits' announcements, the
// cells' descriptions and what each key says it did, for a table of values,
// in the language the test runs in, with that language's voice (each run
// reads its row of language_table.h). A run of digits that a synthesizer takes
// for a number comes out as number words ("one thousand two hundred", 千, 万,
// tausend); none may.
//
// `espeak-ng -q -x` prints the phoneme mnemonics it would speak, one clause
// a line. Stress marks (' and ,) move with a word's place in the clause, so
// they are dropped before the number words' mnemonics (the table's) are
// looked for.
// The decimal numbers the texts carry (the value, the cells' 16- and 32-bit
// readings) are numbers by design and are taken out before speaking.
// A first test checks that the look-up finds the number words where digits
// are written as the fields show them.
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "cell_reading.h"
#include "conversion.h"
#include "form_fixture.h"
#include "language_table.h"
#include "field_forms.h"
#include "screen_reader/announcements.h"

using byteloom::FieldRole;
using byteloom::LineField;
using byteloom::testing::FormFixture;

namespace {

// The language the test runs in; checked to be there before any use.
const byteloom::testing::LanguageRow& Row() { return *byteloom::testing::RowOfSystemLanguage(); }

QString Voice() { return QString::fromUtf8(Row().voice); }

// espeak-ng's phoneme mnemonics for the texts, each a paragraph of its own.
QString Phonemes(const QStringList& texts) {
  QProcess espeak;
  espeak.start(QStringLiteral("espeak-ng"), {"-v", Voice(), "-q", "-x", "--stdin"});
  if (!espeak.waitForStarted()) qFatal("espeak-ng does not start");
  espeak.write(texts.join(QStringLiteral("\n\n")).toUtf8());
  espeak.closeWriteChannel();
  if (!espeak.waitForFinished(120000)) qFatal("espeak-ng does not finish");
  return QString::fromUtf8(espeak.readAllStandardOutput());
}

QStringList NumberWordsIn(QString phonemes) {
  phonemes.remove(QLatin1Char('\'')).remove(QLatin1Char(','));
  QStringList found;
  for (const byteloom::testing::NumberWord& number : Row().numberWords) {
    if (phonemes.contains(QString::fromUtf8(number.mnemonic))) {
      found << QString::fromUtf8(number.word);
    }
  }
  return found;
}

// Each text the voice reads with number words, with what it says: run once
// for all the texts, then one by one only to name those that fail.
QStringList HeardAsNumbers(const QStringList& texts) {
  QStringList failures;
  if (NumberWordsIn(Phonemes(texts)).isEmpty()) return failures;
  for (const QString& text : texts) {
    const QString phonemes = Phonemes({text});
    const QStringList words = NumberWordsIn(phonemes);
    if (!words.isEmpty()) {
      failures << QStringLiteral("\"%1\" is heard with %2: %3")
                      .arg(text, words.join(QStringLiteral(", ")), phonemes.simplified());
    }
  }
  return failures;
}

QString Decimal(std::uint64_t number) {
  return QString::fromStdString(byteloom::FormatUnsigned64(number));
}

// The text without the decimal number standing as a word of its own.
QString WithoutNumber(const QString& text, const QString& number) {
  return QString(text).remove(QRegularExpression(
      QStringLiteral("(?<![\\w-])%1(?![\\w])").arg(QRegularExpression::escape(number))));
}

}  // namespace

class TestSpokenDigits : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void numberWordsAreFoundInDigitsAsShown_data();
  void numberWordsAreFoundInDigitsAsShown();
  void noHexadecimalTextIsHeardAsANumber_data();
  void noHexadecimalTextIsHeardAsANumber();
  void readingsKeySaysANansPayloadAsDigits_data();
  void readingsKeySaysANansPayloadAsDigits();
  void readingsKeySaysTheDecimalPoint();

 private:
  // The announcement each action makes, and nothing else said meanwhile.
  QString Said(const std::function<void()>& action);
  QStringList CommitsAndKeys(std::int64_t value);
  QStringList CellDescriptions(std::int64_t value) const;

  FormFixture form_;
  std::vector<QString> announced_;
};

void TestSpokenDigits::initTestCase() {
  QVERIFY2(byteloom::testing::RowOfSystemLanguage() != nullptr,
           qPrintable(QStringLiteral("no language row for ") + QLocale::system().name()));
  QVERIFY(!Row().numberWords.empty());
  if (QStandardPaths::findExecutable(QStringLiteral("espeak-ng")).isEmpty()) {
    QSKIP("espeak-ng is not installed (scripts/install-deps.sh installs it): the spoken "
          "digits are not checked with a voice");
  }
}

void TestSpokenDigits::init() {
  QVERIFY(form_.Open());
  announced_.clear();
  byteloom::SetAnnouncementSink(
      [this](const byteloom::Announcement& said) { announced_.push_back(said.message); });
}

void TestSpokenDigits::cleanup() {
  byteloom::SetAnnouncementSink({});
  form_.Close();
}

void TestSpokenDigits::numberWordsAreFoundInDigitsAsShown_data() {
  QTest::addColumn<QString>("shown");
  QTest::newRow("4660") << "1234";
  QTest::newRow("letters and digits") << "EFCDAB8967452301";
  QTest::newRow("a hundred million") << "100000000";
}

void TestSpokenDigits::numberWordsAreFoundInDigitsAsShown() {
  QFETCH(QString, shown);
  QVERIFY2(!NumberWordsIn(Phonemes({shown})).isEmpty(), qPrintable(Phonemes({shown})));
}

void TestSpokenDigits::noHexadecimalTextIsHeardAsANumber_data() {
  QTest::addColumn<qint64>("value");
  QTest::newRow("0") << qint64{0};
  QTest::newRow("255") << qint64{255};
  QTest::newRow("4660") << qint64{4660};
  QTest::newRow("every digit") << qint64{0x0123456789ABCDEF};
  QTest::newRow("-1") << qint64{-1};
  QTest::newRow("most negative") << std::numeric_limits<qint64>::min();
  QTest::newRow("largest") << std::numeric_limits<qint64>::max();
  QTest::newRow("letters among zeros") << qint64{0x00000000DEADBEEF};
  QTest::newRow("As") << qint64{0x0000AAAA0000AAAA};
  QTest::newRow("a one in the middle") << qint64{0x0000000100000000};
  QTest::newRow("a hundred million") << qint64{100000000};
}

void TestSpokenDigits::noHexadecimalTextIsHeardAsANumber() {
  QFETCH(qint64, value);
  QStringList texts = CommitsAndKeys(value) + CellDescriptions(value);
  QCOMPARE(texts.size(), 3 + 2 * 8 + 8);
  const QString decimal = QString::fromStdString(byteloom::FormatDecimal64(value));
  for (QString& text : texts) text = WithoutNumber(text, decimal);
  const QStringList failures = HeardAsNumbers(texts);
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// Alt+R says the value's decimals as numbers; a NaN's payload is hexadecimal.
void TestSpokenDigits::readingsKeySaysANansPayloadAsDigits_data() {
  QTest::addColumn<qint64>("value");
  QTest::newRow("-1") << qint64{-1};
  QTest::newRow("quiet NaN") << static_cast<qint64>(0x7FF8000000000000);
  QTest::newRow("every digit") << static_cast<qint64>(0x7FF0123456789ABC);
  QTest::newRow("a hundred million") << static_cast<qint64>(0xFFF0000100000000);
  QTest::newRow("a one in the middle") << static_cast<qint64>(0x7FF0000001000000);
}

void TestSpokenDigits::readingsKeySaysANansPayloadAsDigits() {
  QFETCH(qint64, value);
  LineField* field = form_->edtHex;
  field->ReplaceContent(byteloom::ShownForm(FieldRole::HexBigEndian, value));
  field->setFocus(Qt::MouseFocusReason);
  Said([field] { QTest::keyClick(field, Qt::Key_Return); });
  const QString said = Said([field] { QTest::keyClick(field, Qt::Key_R, Qt::AltModifier); });
  const QString text = WithoutNumber(said, Decimal(static_cast<std::uint64_t>(value)));
  QVERIFY2(text.contains(QStringLiteral("nan")), qPrintable(said));
  const QStringList failures = HeardAsNumbers({text});
  QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// Alt+R says 1.5 with something for its point: not the 1 and 5 that a voice
// makes of it when it drops a point it does not read (Portuguese, Japanese).
void TestSpokenDigits::readingsKeySaysTheDecimalPoint() {
  if (Voice() == QLatin1String("cmn")) {
    QSKIP("espeak-ng's Mandarin voice has no word for 点 and drops any point: its limit, not "
          "the text's");
  }
  LineField* field = form_->edtHex;
  field->ReplaceContent(u"3FF8000000000000");  // 1.5 as binary64
  field->setFocus(Qt::MouseFocusReason);
  Said([field] { QTest::keyClick(field, Qt::Key_Return); });
  const QString said = Said([field] { QTest::keyClick(field, Qt::Key_R, Qt::AltModifier); });
  const QString point = QCoreApplication::translate("HoverHelp", ".");
  const QString fraction = QStringLiteral("1%15").arg(point);
  QVERIFY2(said.contains(fraction), qPrintable(said));
  const QString apart = QString(said).replace(fraction, QStringLiteral("1 5"));
  QVERIFY2(Phonemes({said}) != Phonemes({apart}), qPrintable(said + ": " + Phonemes({said})));
}

QString TestSpokenDigits::Said(const std::function<void()>& action) {
  announced_.clear();
  action();
  if (announced_.size() != 1) qFatal("%zu announcements for one action", announced_.size());
  return announced_.front();
}

QStringList TestSpokenDigits::CommitsAndKeys(std::int64_t value) {
  QStringList texts;
  for (const FieldRole role : byteloom::kFieldRoles) {
    LineField* field = byteloom::ByRole<LineField* const>(role, form_->edtDec, form_->edtHex,
                                                           form_->edtHexLittleEndian);
    field->ReplaceContent(byteloom::ShownForm(role, value));
    field->setFocus(Qt::MouseFocusReason);
    texts << Said([field] { QTest::keyClick(field, Qt::Key_Return); });
  }
  for (LineField* field : {form_->edtHex, form_->edtHexLittleEndian}) {
    field->setFocus(Qt::MouseFocusReason);
    for (const Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6,
                              Qt::Key_S, Qt::Key_C}) {
      texts << Said([field, key] { QTest::keyClick(field, key, Qt::AltModifier); });
    }
  }
  return texts;
}

QStringList TestSpokenDigits::CellDescriptions(std::int64_t value) const {
  QStringList texts;
  const std::array cells{form_->lblC1, form_->lblC2, form_->lblC3, form_->lblC4,
                         form_->lblC5, form_->lblC6, form_->lblC7, form_->lblC8};
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const FieldRole field = i < 4 ? FieldRole::HexBigEndian : FieldRole::HexLittleEndian;
    const byteloom::CellReading reading = byteloom::ReadCell(field, static_cast<int>(i % 4), value);
    texts << WithoutNumber(
        WithoutNumber(cells[i]->accessibleDescription(), Decimal(reading.groupValue)),
        Decimal(reading.halfValue));
  }
  return texts;
}

BYTELOOM_GUI_TEST(TestSpokenDigits)
#include "tst_spoken_digits.moc"
