// After each commit, the hexadecimal fields' tooltips give the value's other
// readings (unsigned, and its 64 bits as binary64) between the field's own
// text and its keys; the decimal field's tooltip stays as it is, and a
// rejected text's field shows its note over its fixed text alone.
#include "form_fixture.h"

using byteloom::LineField;
using byteloom::testing::FormFixture;

namespace {

// A hexadecimal field's fixed text is its first two lines.
constexpr qsizetype kOwnLines = 2;

QString WithReading(const QString& fixed, const QString& reading) {
  QStringList lines = fixed.split(QLatin1Char('\n'));
  lines.insert(kOwnLines, reading);
  return lines.join(QLatin1Char('\n'));
}

}  // namespace

class TestFieldReadings : public QObject {
  Q_OBJECT

 private slots:
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void commitTellsTheValuesReadings_data();
  void commitTellsTheValuesReadings();
  void rejectedTextShowsNoReading();

 private:
  void Commit(const QString& field, const QString& text) {
    LineField* target = form_.Field(field);
    target->setFocus(Qt::MouseFocusReason);
    target->selectAll();
    target->PasteText(text);
    QTest::keyClick(target, Qt::Key_Return);
  }

  FormFixture form_;
};

void TestFieldReadings::commitTellsTheValuesReadings_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("reading");
  QTest::newRow("decimal 255") << "edtDec" << "255"
                               << "Unsigned: 255; read as binary64: 1.26e-321.";
  QTest::newRow("decimal -1") << "edtDec" << "-1"
                              << "Unsigned: 18446744073709551615; read as binary64: "
                                 "-nan(0xFFFFFFFFFFFFF).";
  QTest::newRow("big-endian 1.0") << "edtHex" << "3FF0000000000000"
                                  << "Unsigned: 4607182418800017408; read as binary64: 1.";
  QTest::newRow("big-endian widened in front") << "edtHex" << "1"
                                               << "Unsigned: 1; read as binary64: 5e-324.";
  QTest::newRow("little-endian largest finite")
      << "edtHexLittleEndian" << "FFFFFFFFFFFFEF7F"
      << "Unsigned: 9218868437227405311; read as binary64: 1.7976931348623157e+308.";
  QTest::newRow("little-endian infinity") << "edtHexLittleEndian" << "000000000000F07F"
                                          << "Unsigned: 9218868437227405312; read as binary64: "
                                             "inf.";
}

void TestFieldReadings::commitTellsTheValuesReadings() {
  QFETCH(QString, field);
  QFETCH(QString, text);
  QFETCH(QString, reading);
  const QString decimal = form_->edtDec->toolTip();
  const QString bigEndian = form_->edtHex->toolTip();
  const QString littleEndian = form_->edtHexLittleEndian->toolTip();
  QVERIFY(!bigEndian.contains(QStringLiteral("Unsigned")));

  Commit(field, text);
  QCOMPARE(form_->edtHex->toolTip(), WithReading(bigEndian, reading));
  QCOMPARE(form_->edtHexLittleEndian->toolTip(), WithReading(littleEndian, reading));
  QCOMPARE(form_->edtDec->toolTip(), decimal);

  // The next commit replaces the reading.
  Commit(QStringLiteral("edtDec"), QStringLiteral("2"));
  const QString two = QStringLiteral("Unsigned: 2; read as binary64: 1e-323.");
  QCOMPARE(form_->edtHex->toolTip(), WithReading(bigEndian, two));
  QCOMPARE(form_->edtHexLittleEndian->toolTip(), WithReading(littleEndian, two));
}

void TestFieldReadings::rejectedTextShowsNoReading() {
  const QString fixed = form_->edtHex->toolTip();
  const QString littleEndian = form_->edtHexLittleEndian->toolTip();
  Commit(QStringLiteral("edtDec"), QStringLiteral("255"));

  Commit(QStringLiteral("edtHex"), QStringLiteral("xyz"));
  QVERIFY(form_->edtHex->IsMarkedRejected());
  QCOMPARE(form_->edtHex->toolTip(),
           form_->edtHex->accessibleDescription() + QLatin1Char('\n') + fixed);
  // The rejection committed 0, which the other field reads.
  QCOMPARE(form_->edtHexLittleEndian->toolTip(),
           WithReading(littleEndian, QStringLiteral("Unsigned: 0; read as binary64: 0.")));

  // Once the text changes, the note goes and the fixed text stays.
  QTest::keyClick(form_->edtHex, Qt::Key_1);
  QCOMPARE(form_->edtHex->toolTip(), fixed);
}

BYTELOOM_GUI_TEST(TestFieldReadings)
#include "tst_field_readings.moc"
