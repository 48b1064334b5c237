// What a paste asks of the clipboard's owner: the list of formats once, then
// at most the one format it takes. Each question may cost the toolkit's whole
// clipboard wait when the owner does not answer.
#include <QMimeData>
#include <QStringList>
#include <QTest>

#include <utility>

#include "gui_test_registry.h"
#include "line_field/field_clipboard.h"

namespace {

// Clipboard data that counts what it is asked, as an owner would see it.
class CountingMimeData : public QMimeData {
 public:
  CountingMimeData(QStringList offered, QByteArray utf8, QString text)
      : offered_(std::move(offered)), utf8_(std::move(utf8)), text_(std::move(text)) {}

  QStringList formats() const override {
    ++listRequests;
    return offered_;
  }
  mutable int listRequests = 0;
  mutable QStringList dataRequests;

 protected:
  QVariant retrieveData(const QString& format, QMetaType type) const override {
    // The toolkit puts a question to the owner only for a format it listed.
    if (!offered_.contains(format)) return {};
    dataRequests << format;
    if (format == QLatin1String("text/plain;charset=utf-8")) return utf8_;
    return type.id() == QMetaType::QByteArray ? QVariant(text_.toUtf8()) : QVariant(text_);
  }

 private:
  QStringList offered_;
  QByteArray utf8_;
  QString text_;
};

}  // namespace

class TestClipboardText : public QObject {
  Q_OBJECT

 private slots:
  void asksOnceForTheListAndOnceForAFormat_data();
  void asksOnceForTheListAndOnceForAFormat();
};

void TestClipboardText::asksOnceForTheListAndOnceForAFormat_data() {
  QTest::addColumn<QStringList>("offered");
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QStringList>("asked");
  const QString utf8 = QStringLiteral("text/plain;charset=utf-8");
  const QString plain = QStringLiteral("text/plain");
  // No list: an owner that did not answer, or one with nothing, is asked no more.
  QTest::newRow("no formats listed") << QStringList() << "" << QStringList();
  QTest::newRow("only other formats") << QStringList{"image/png"} << "" << QStringList();
  QTest::newRow("UTF-8 bytes") << QStringList{utf8} << "42" << QStringList{utf8};
  QTest::newRow("UTF-8 bytes before plain text") << QStringList{plain, utf8} << "42"
                                                 << QStringList{utf8};
  QTest::newRow("plain text only") << QStringList{plain} << "-7" << QStringList{plain};
}

void TestClipboardText::asksOnceForTheListAndOnceForAFormat() {
  QFETCH(QStringList, offered);
  QFETCH(QString, pasted);
  QFETCH(QStringList, asked);
  // The UTF-8 bytes say 42, the plain text -7, so the result shows which was read.
  const CountingMimeData data(offered, QByteArrayLiteral("\r\n42\r\n"), QStringLiteral("-7\n"));
  const byteloom::FieldText got = byteloom::PastableClipboardText(data, 20);
  QCOMPARE(QString::fromStdU16String(got), pasted);
  QCOMPARE(data.listRequests, 1);
  QCOMPARE(data.dataRequests, asked);
}

BYTELOOM_GUI_TEST(TestClipboardText)
#include "tst_clipboard_text.moc"
