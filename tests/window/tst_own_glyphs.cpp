// Every character the window may draw in the user's language has a glyph, on
// a system without a Chinese or Japanese font: run under each language's
// locale with a fontconfig that sees DejaVu alone (see CMakeLists.txt), so
// the built-in Song face must hold what DejaVu lacks. Each translated
// tooltip, each entry of a field's context menu and the error box's button
// is drawn in a font that has each of its characters: the tooltips and menus
// in the desktop's interface font with the built-in Song face after it, the
// button in the built-in face itself.
#include <QAction>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QToolTip>

#include <algorithm>

#include "help/hover_help.h"
#include "form_fixture.h"
#include "language_table.h"
#include "look/fonts/fonts.h"

using byteloom::testing::FormFixture;
using byteloom::testing::WithContextMenu;

namespace {

const QString kBuiltInFamily = QStringLiteral("Byteloom Song");

// Whether `text` has a letter of `script`: a text in the language, not the
// English it stands for (in a language written in Latin letters, a weaker
// sign). Japanese is written in Han characters and kana together.
bool HasLettersOf(const QString& text, QChar::Script script) {
  const QList<uint> codes = text.toUcs4();
  return std::any_of(codes.begin(), codes.end(), [script](uint code) {
    const QChar::Script own = QChar::script(code);
    return own == script || (script == QChar::Script_Han &&
                             (own == QChar::Script_Hiragana || own == QChar::Script_Katakana));
  });
}

// The characters of `text` that `font` draws no glyph for, or that none of
// the faces its families name has: such a character would take whatever face
// the system offers, or none.
QString Missing(const QString& text, const QFont& font) {
  const QFontMetrics drawn(font);
  QList<QRawFont> faces;
  for (const QString& family : font.families()) {
    QFont face(font);
    face.setFamilies({family});
    faces << QRawFont::fromFont(face);
  }
  QString missing;
  for (const char32_t code : text.toUcs4()) {
    if (QChar::isSpace(code) || QChar::category(code) == QChar::Other_Control) continue;
    const bool inAFace = std::any_of(faces.begin(), faces.end(),
                                     [code](const QRawFont& face) { return face.supportsCharacter(code); });
    if (!drawn.inFontUcs4(code) || !inAFace) missing += QString::fromUcs4(&code, 1);
  }
  return missing;
}

// Whether the families are a face of the desktop's, then the built-in faces:
// the language's own, if it has one, then the Song face. The desktop's face
// is the one the window resolved before it registered its own faces (Qt 6.8
// resolves a Japanese locale's general font to a registered Japanese face
// after), so it is checked for what it is, not by name.
bool DesktopFaceThenBuiltIn(const QStringList& families, const char* languageFace) {
  QStringList builtIn;
  if (languageFace != nullptr) builtIn << QString::fromUtf8(languageFace);
  builtIn << kBuiltInFamily;
  return families.size() == builtIn.size() + 1 &&
         !families.constFirst().startsWith(QStringLiteral("Byteloom")) &&
         QFontDatabase::hasFamily(families.constFirst()) && families.mid(1) == builtIn;
}

}  // namespace

class TestOwnGlyphs : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void tooltipsHaveGlyphs();
  void contextMenuHasGlyphs();
  void errorBoxButtonHasGlyphs();
  void desktopFontNamedByAliasKeepsItsFace();

 private:
  const byteloom::testing::LanguageRow* row_ = nullptr;
  FormFixture form_;
};

void TestOwnGlyphs::initTestCase() {
  // What the test stands for: translated texts, and no Chinese or Japanese
  // face but the built-in one.
  row_ = byteloom::testing::RowOfSystemLanguage();
  QVERIFY2(row_ != nullptr && row_->toolkitOk != nullptr,
           qPrintable(QStringLiteral("no language row for ") + QLocale::system().name()));
  QVERIFY(QLocale::system().language() != QLocale::English);
  for (const auto system : {QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
                            QFontDatabase::Japanese}) {
    for (const QString& family : QFontDatabase::families(system)) {
      QVERIFY2(family.startsWith(QStringLiteral("Byteloom")), qPrintable(family));
    }
  }
}

void TestOwnGlyphs::tooltipsHaveGlyphs() {
  const QFont font = QToolTip::font();
  QVERIFY2(DesktopFaceThenBuiltIn(font.families(), row_->languageFace),
           qPrintable(font.families().join(u',')));
  QStringList texts;
  for (const auto& help : byteloom::hover::kFixedHelp) texts << byteloom::hover::FixedText(help);
  for (const auto& cell : byteloom::layout::kCells) {
    texts << byteloom::hover::CellText(cell) << byteloom::hover::CellReadingText(cell, -1, byteloom::hover::DigitsFor::Sight);
  }
  for (const QString& text : texts) {
    QVERIFY2(HasLettersOf(text, row_->script), qPrintable(text));
    QVERIFY2(Missing(text, font).isEmpty(),
             qPrintable(QStringLiteral("%1 in \"%2\"").arg(Missing(text, font), text)));
  }
}

void TestOwnGlyphs::contextMenuHasGlyphs() {
  QStringList entries;
  QFont font;
  WithContextMenu(*form_->edtHex, [&](QMenu& menu) {
    font = menu.font();
    for (const QAction* action : menu.actions()) {
      if (!action->isSeparator()) entries << action->text();
    }
  });
  QVERIFY2(DesktopFaceThenBuiltIn(font.families(), row_->languageFace),
           qPrintable(font.families().join(u',')));
  QVERIFY(entries.contains(QString::fromUtf8(row_->toolkitSelectAll)));  // in the language
  for (const QString& entry : entries) {
    QVERIFY2(Missing(entry, font).isEmpty(),
             qPrintable(QStringLiteral("%1 in \"%2\"").arg(Missing(entry, font), entry)));
  }
}

void TestOwnGlyphs::errorBoxButtonHasGlyphs() {
  QMessageBox box(QMessageBox::Critical, QStringLiteral("Byteloom"), QStringLiteral("-"),
                  QMessageBox::Ok);
  const QAbstractButton* ok = box.button(QMessageBox::Ok);
  QCOMPARE(ok->text(), QString::fromUtf8(row_->toolkitOk));
  QCOMPARE(QRawFont::fromFont(ok->font()).familyName(), kBuiltInFamily);
  QVERIFY2(Missing(ok->text(), ok->font()).isEmpty(), qPrintable(Missing(ok->text(), ok->font())));
}

// A desktop's theme may name its font by an alias (the generic one's is "Sans
// Serif"): its text is drawn in the face the alias stands for, not in the
// built-in face that follows it.
void TestOwnGlyphs::desktopFontNamedByAliasKeepsItsFace() {
  const QFont alias(QStringLiteral("Sans Serif"));
  const QString face = QFontInfo(alias).family();
  QVERIFY(face != kBuiltInFamily);
  const QFont font = byteloom::WithBuiltInFallback(alias);
  QCOMPARE(QFontInfo(font).family(), face);
  QCOMPARE(font.families().constLast(), kBuiltInFamily);
}

BYTELOOM_GUI_TEST(TestOwnGlyphs)
#include "tst_own_glyphs.moc"
