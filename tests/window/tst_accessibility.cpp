// The window as assistive technology reads it through Qt's accessibility
// interfaces: roles and names, the fields' descriptions short enough to hear
// on every Tab, the cells' actions against the mouse, names
// that follow captions, and no new stops in the Tab chain. The real bus is
// tested on a desktop by tests/desktop/accessibility.sh.
#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QTranslator>

#include <set>

#include "spoken/spoken_texts.h"
#include "form_fixture.h"
#include "language_table.h"
#include "spoken_duration.h"

using byteloom::LineField;
using byteloom::testing::ComponentNamed;
using byteloom::testing::FormFixture;
using byteloom::testing::InterfaceOf;
using byteloom::testing::CellPoint;

namespace {

// The mouse gesture that a row of cellActionsDoWhatTheMouseDoes sets against an accessible action.
enum class Mouse { Click, DoubleClick };

QString NameOf(QObject* object) { return InterfaceOf(object)->text(QAccessible::Name); }

// An object without actions gives an empty list, so a comparison fails with a message where a null
// pointer would crash.
QStringList ActionsOf(QObject* object) {
  QAccessibleActionInterface* actions = InterfaceOf(object)->actionInterface();
  return actions != nullptr ? actions->actionNames() : QStringList();
}

// The object must have an action interface, as nothing here checks for one. The tests call this
// for cells and tool buttons.
void Act(QObject* object, const QString& action) { InterfaceOf(object)->actionInterface()->doAction(action); }

// Where the focus and a field's selection stand.
struct FieldState {
  // The focus of the whole application, not just of the field, so that an action which leaves it
  // elsewhere shows up.
  QWidget* focus;
  int selectionStart;
  QString selected;
  // Tells apart two equal selections whose caret stands at opposite ends.
  int caret;
  // Being defaulted, the comparison takes in a member added later.
  bool operator==(const FieldState&) const = default;
};

}  // namespace

// Lets the type travel through a data column and QFETCH. The macro has to stand outside every
// namespace, hence its place after the unnamed one.
Q_DECLARE_METATYPE(Mouse)

class TestAccessibility : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before each data row as well as each plain test, so no row sees the fields
  // or the focus another one left.
  void init() { QVERIFY(form_.Open()); }
  void cleanup() { form_.Close(); }

  void heardAs_data();
  void heardAs();
  void everyControlHasANameOfItsOwn();
  void fieldDescriptionIsShort_data();
  void fieldDescriptionIsShort();
  void cellActionsDoWhatTheMouseDoes_data();
  void cellActionsDoWhatTheMouseDoes();
  void copyButtonPressCopies();
  void hiddenPanelButtonIgnoresPress();
  void panelButtonNameFollowsCaption();
  void indicatorNameFollowsTheFieldTypedIn();
  void nothingNewTakesTheFocus();

 private:
  QWidget* widget(const QString& name) const { return form_->findChild<QWidget*>(name); }
  FieldState stateOf(LineField* target) const {
    return {QApplication::focusWidget(), target->selectionStart(), target->selectedText(),
            target->cursorPosition()};
  }
  // Fresh digits in both fields, no selection, the focus in the decimal field.
  void resetFields() const {
    form_->edtHex->ReplaceContent(u"0123456789ABCDEF");
    form_->edtHexLittleEndian->ReplaceContent(u"EFCDAB8967452301");
    form_->edtDec->setFocus();
    form_->edtHex->deselect();
    form_->edtHexLittleEndian->deselect();
  }
  FormFixture form_;
};

void TestAccessibility::heardAs_data() {
  QTest::addColumn<QString>("component");
  QTest::addColumn<QAccessible::Role>("role");
  QTest::addColumn<QString>("name");
  QTest::newRow("window") << "frmMain" << QAccessible::Window << "Byteloom";
  QTest::newRow("field") << "edtHexLittleEndian" << QAccessible::EditableText
                         << "Hexadecimal, little-endian";
  QTest::newRow("copy button") << "btnCopyHexSel" << QAccessible::Button << "Copy big-endian selection";
  QTest::newRow("cell") << "lblC7" << QAccessible::Button << "Digits 9 to 12 of the little-endian field";
  QTest::newRow("logo") << "imgMain" << QAccessible::Graphic << "Byteloom logo";
  QTest::newRow("panel") << "pnlMain" << QAccessible::Grouping << "Contact details";
  // Named by its caption before the builder named the component; text, as it opens nothing.
  QTest::newRow("web address") << "lblURL" << QAccessible::StaticText << "byteloom.example.org";
  QTest::newRow("contact text") << "lblMobile" << QAccessible::StaticText << "Mobile:555-0199";
  QTest::newRow("slogan") << "lblADs" << QAccessible::StaticText << "Bytes at a glance";
  // No key has been typed in this form yet, so the indicator has nothing to tell.
  QTest::newRow("indicator") << "lblDirIcon" << QAccessible::StaticText << "";
}

void TestAccessibility::heardAs() {
  QFETCH(QString, component);
  QFETCH(QAccessible::Role, role);
  QFETCH(QString, name);
  // The form needs a branch of its own, because findChild searches its children and not the form
  // itself.
  QObject* object = component == QStringLiteral("frmMain") ? form_.get() : widget(component);
  QCOMPARE(InterfaceOf(object)->role(), role);
  QCOMPARE(NameOf(object), name);
}

void TestAccessibility::everyControlHasANameOfItsOwn() {
  form_->edtDec->TypeCharacter(U'1');  // the indicator is named once a key was typed
  // insert reports false for a name already there, which is how two controls with one name are
  // caught.
  std::set<QString> names;
  QStringList controls;
  for (QWidget* child : form_->findChildren<QWidget*>()) {
    // Fields, buttons and cells are told by their class, the logo and the indicator by their
    // pointers.
    const bool control = qobject_cast<LineField*>(child) != nullptr ||
                         qobject_cast<QToolButton*>(child) != nullptr ||
                         qobject_cast<byteloom::CellLabel*>(child) != nullptr || child == form_->imgMain ||
                         child == form_->lblDirIcon;
    if (!control) continue;
    controls << child->objectName();
    const QString name = NameOf(child);
    QVERIFY2(!name.isEmpty(), qPrintable(child->objectName()));
    QVERIFY2(names.insert(name).second, qPrintable(child->objectName() + " shares " + name));
  }
  // Three fields, five tool buttons (four for copying and the hidden panel button), eight cells,
  // and the logo with the indicator. Without this count the loop would also pass if it recognised
  // no control at all.
  QCOMPARE(controls.size(), 3 + 5 + 8 + 2);
}

void TestAccessibility::fieldDescriptionIsShort_data() {
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("language");  // the translation loaded; "en", the source, has none
  QTest::addColumn<QString>("voice");     // espeak-ng's voice for that language
  for (const char* field : {"edtDec", "edtHex", "edtHexLittleEndian"}) {
    for (const byteloom::testing::LanguageRow& row : byteloom::testing::kLanguageRows) {
      QTest::addRow("%s, %s", field, row.language) << field << row.language << row.voice;
    }
  }
}

// A reader says the description on every Tab into the field, after its name
// and value: one short sentence, which sends the user to F1 for the keys.
void TestAccessibility::fieldDescriptionIsShort() {
  QFETCH(QString, field);
  QFETCH(QString, language);
  QFETCH(QString, voice);
  if (!byteloom::testing::HasSpeechVoice()) {
    QSKIP("espeak-ng is not installed (scripts/install-deps.sh installs it): the description's "
          "length is not measured");
  }
  QTranslator translation;
  if (language != QLatin1String("en")) {
    QVERIFY(translation.load(QStringLiteral("byteloom_") + language,
                             QStringLiteral(":/byteloom/translations")));
    QCoreApplication::installTranslator(&translation);
  }
  // The builder describes the components in the language loaded then.
  form_.Close();
  const bool opened = form_.Open();
  QCoreApplication::removeTranslator(&translation);
  QVERIFY(opened);
  const QString description = InterfaceOf(widget(field))->text(QAccessible::Description);
  const QString source =
      QString::fromUtf8(byteloom::spoken::Find(field.toStdString())->description);
  QCOMPARE(description == source, language == QLatin1String("en"));
  QVERIFY2(description.contains(QStringLiteral("F1")), qPrintable(description));

  constexpr double kLongestSeconds = 4.0;
  const std::optional<double> seconds = byteloom::testing::SpokenSeconds(description, voice);
  QVERIFY2(seconds.has_value(), qPrintable(QStringLiteral("espeak-ng did not say ") + description));
  QVERIFY2(*seconds < kLongestSeconds,
           qPrintable(QStringLiteral("%1 s: %2").arg(*seconds).arg(description)));
}

void TestAccessibility::cellActionsDoWhatTheMouseDoes_data() {
  QTest::addColumn<QString>("cell");
  QTest::addColumn<QString>("field");
  QTest::addColumn<QString>("action");
  QTest::addColumn<Mouse>("mouse");
  // Sixteen rows, two for each cell. Cells 1 to 4 belong to the big-endian field and 5 to 8 to the
  // little-endian one.
  for (int index = 1; index <= 8; ++index) {
    const QString cell = QStringLiteral("lblC%1").arg(index);
    const QString target = index <= 4 ? QStringLiteral("edtHex") : QStringLiteral("edtHexLittleEndian");
    QTest::addRow("%s press", qPrintable(cell)) << cell << target << "Press" << Mouse::Click;
    QTest::addRow("%s select half", qPrintable(cell)) << cell << target << "Select half" << Mouse::DoubleClick;
  }
}

void TestAccessibility::cellActionsDoWhatTheMouseDoes() {
  QFETCH(QString, cell);
  QFETCH(QString, field);
  QFETCH(QString, action);
  QFETCH(Mouse, mouse);
  LineField* target = form_.Field(field);

  resetFields();
  if (mouse == Mouse::Click) {
    form_.Click(CellPoint(cell));
  } else {
    form_.DoubleClick(CellPoint(cell));
  }
  const FieldState byMouse = stateOf(target);
  QCOMPARE(byMouse.focus, target);
  QVERIFY(!byMouse.selected.isEmpty());

  resetFields();
  QCOMPARE(ActionsOf(widget(cell)), QStringList({"Press", "Select half"}));
  Act(widget(cell), action);
  QVERIFY(stateOf(target) == byMouse);
}

void TestAccessibility::copyButtonPressCopies() {
  form_->edtHexLittleEndian->ReplaceContent(u"FF00000000000000");
  // A known text goes in first, so a press that copies nothing leaves "before" and fails.
  byteloom::testing::SetClipboardText(QStringLiteral("before"));
  Act(form_->btnCopyHexLEAll, QAccessibleActionInterface::pressAction());
  QCOMPARE(byteloom::testing::ClipboardText(), QStringLiteral("FF00000000000000"));
}

void TestAccessibility::hiddenPanelButtonIgnoresPress() {
  QVERIFY(!form_->btnAbout->isVisible());
  // A press that worked would unfold the window, as panelButtonNameFollowsCaption shows, so an
  // unchanged height means that it was ignored.
  const int height = form_->height();
  Act(form_->btnAbout, QAccessibleActionInterface::pressAction());
  QCOMPARE(form_->height(), height);
}

void TestAccessibility::panelButtonNameFollowsCaption() {
  QCOMPARE(NameOf(form_->btnAbout), QStringLiteral("Show contact panel"));  // hidden, caption 名片
  // Runs the timer's handler directly, without waiting for the timer. After it a press does unfold
  // the panel, unlike in hiddenPanelButtonIgnoresPress.
  form_->tmrMainTimer(form_->tmrMain);
  QCOMPARE(NameOf(form_->btnAbout), QStringLiteral("Show contact panel"));
  Act(form_->btnAbout, QAccessibleActionInterface::pressAction());
  QCOMPARE(form_->height(), byteloom::layout::kWindow.unfoldedHeight);
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("收起"));
  // The name tells what the next press will do, so it turns to "Hide" once the panel is open and
  // back to "Show" when it is folded.
  QCOMPARE(NameOf(form_->btnAbout), QStringLiteral("Hide contact panel"));
  Act(form_->btnAbout, QAccessibleActionInterface::pressAction());
  QCOMPARE(form_->btnAbout->text(), QStringLiteral("关于"));
  QCOMPARE(NameOf(form_->btnAbout), QStringLiteral("Show contact panel"));
}

void TestAccessibility::indicatorNameFollowsTheFieldTypedIn() {
  // The same interface is asked after each key, so the name has to be worked out afresh and not
  // stored when the interface was made.
  QAccessibleInterface* indicator = InterfaceOf(form_->lblDirIcon);
  QCOMPARE(indicator->text(QAccessible::Name), QString());
  form_->edtDec->TypeCharacter(U'7');
  QCOMPARE(indicator->text(QAccessible::Name), QStringLiteral("Last typed: decimal"));
  form_->edtHexLittleEndian->TypeCharacter(U'b');
  // Both hexadecimal fields give this name; the byte order is not told apart.
  QCOMPARE(indicator->text(QAccessible::Name), QStringLiteral("Last typed: hexadecimal"));
  form_->edtDec->TypeCharacter(U'\b');  // Backspace counts as typing too
  QCOMPARE(indicator->text(QAccessible::Name), QStringLiteral("Last typed: decimal"));
  form_->edtHex->TypeCharacter(U'x');  // refused, so the indicator stays
  QCOMPARE(indicator->text(QAccessible::Name), QStringLiteral("Last typed: decimal"));
}

void TestAccessibility::nothingNewTakesTheFocus() {
  for (QWidget* child : form_->findChildren<QWidget*>()) {
    const bool field = qobject_cast<LineField*>(child) != nullptr;
    // The state is a bit field of an integer type, and QCOMPARE wants the same type on both sides,
    // hence the bool.
    QCOMPARE(bool(InterfaceOf(child)->state().focusable), field);
    // Checks the widget's real focus policy next to the state it reports, so the two cannot drift
    // apart. Labels and buttons must refuse the focus in both.
    QCOMPARE(child->focusPolicy() != Qt::NoFocus, field);
  }
}

BYTELOOM_GUI_TEST(TestAccessibility)
#include "tst_accessibility.moc"
