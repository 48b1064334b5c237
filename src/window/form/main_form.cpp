#include "form/main_form.h"

#include <QIcon>
#include <QPalette>

#include <array>

#include "help/hover_help.h"
#include "form/field_steps.h"
#include "form/form_builder.h"
#include "form/keyboard_commands.h"
#include "form/screen_look.h"
#include "layout/cell_table.h"
#include "layout/form_layout.h"
#include "layout/layout_strings.h"
#include "look/pictures/larger_pictures.h"
#include "placement/window_placer.h"
#include "spoken/spoken_commands.h"

TfrmMain* frmMain = nullptr;
// The number behind all three fields. It belongs to the process and not to a form, so two forms
// would share it.
std::int64_t CurrentValue = 0;

namespace {

using byteloom::FieldRole;
using byteloom::FromUtf8;
namespace layout = byteloom::layout;

// The field's cells from left to right, none for the decimal field.
std::array<byteloom::CellLabel*, layout::kCellsPerField> CellsOf(
    const byteloom::BuiltComponents& built, FieldRole field) {
  std::array<byteloom::CellLabel*, layout::kCellsPerField> cells{};
  for (const layout::Cell& cell : layout::kCells) {
    if (cell.field != field) continue;
    cells[static_cast<std::size_t>(cell.group)] =
        static_cast<byteloom::CellLabel*>(built.At(layout::ComponentIndex(cell.component)));
  }
  return cells;
}

}  // namespace

TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("frmMain"));
  setWindowTitle(FromUtf8(layout::kTitle));
  setWindowIcon(byteloom::LoadPictureSizes(QStringLiteral(":/byteloom/icons/byteloom-32.png")));
  QPalette buttonFace = palette();
  buttonFace.setColor(QPalette::Window, buttonFace.color(QPalette::Button));
  setPalette(buttonFace);
  setAutoFillBackground(true);
  byteloom::FixClientSize(*this, {layout::kWindow.clientWidth, layout::kWindow.clientHeight});
  new byteloom::WindowPlacer(*this, {layout::kWindow.left, layout::kWindow.top});

  const byteloom::BuiltComponents built = byteloom::BuildComponents(*this);
  BindComponents(built);
  new byteloom::ScreenLook(*this, built);
  setTabOrder(edtDec, edtHex);
  setTabOrder(edtHex, edtHexLittleEndian);

  tmrMain = new QTimer(this);
  tmrMain->setObjectName(QStringLiteral("tmrMain"));
  tmrMain->setInterval(layout::kFoldDelayMs);
  // A coarse timer may fire up to 5 % early; the panel must never fold before ten seconds.
  tmrMain->setTimerType(Qt::PreciseTimer);
  LinkEvents(built);
  tmrMain->start();
  edtDec->setFocus(Qt::ActiveWindowFocusReason);
}

// The members only borrow the widgets, which their Qt parents delete. Get returns the class made
// for the component's kind, so a kind changed in the layout stops the build here unless the new
// class converts to the member's type.
void TfrmMain::BindComponents(const byteloom::BuiltComponents& built) {
  lblDec = built.Get<"lblDec">();
  edtDec = built.Get<"edtDec">();
  lblHex = built.Get<"lblHex">();
  edtHex = built.Get<"edtHex">();
  lblDirIcon = built.Get<"lblDirIcon">();
  lblHexLittleEndian = built.Get<"lblHexLittleEndian">();
  edtHexLittleEndian = built.Get<"edtHexLittleEndian">();
  lblC1 = built.Get<"lblC1">();
  lblC2 = built.Get<"lblC2">();
  lblC3 = built.Get<"lblC3">();
  lblC4 = built.Get<"lblC4">();
  lblC5 = built.Get<"lblC5">();
  lblC6 = built.Get<"lblC6">();
  lblC7 = built.Get<"lblC7">();
  lblC8 = built.Get<"lblC8">();
  btnCopyHexAll = built.Get<"btnCopyHexAll">();
  btnCopyHexSel = built.Get<"btnCopyHexSel">();
  btnCopyHexLEAll = built.Get<"btnCopyHexLEAll">();
  btnCopyHexLESel = built.Get<"btnCopyHexLESel">();
  pnlMain = built.Get<"pnlMain">();
  imgMain = built.Get<"imgMain">();
  lblURL = built.Get<"lblURL">();
  lblCompanyName = built.Get<"lblCompanyName">();
  lblMobile = built.Get<"lblMobile">();
  lblADs = built.Get<"lblADs">();
  btnAbout = built.Get<"btnAbout">();
}

void TfrmMain::LinkEvents(const byteloom::BuiltComponents& built) {
  using byteloom::CellLabel;
  using byteloom::LineField;
  connect(edtDec, &LineField::KeyPress, this, &TfrmMain::edtDecKeyPress);
  connect(edtHex, &LineField::KeyPress, this, &TfrmMain::edtHexKeyPress);
  connect(edtHexLittleEndian, &LineField::KeyPress, this, &TfrmMain::edtHexLittleEndianKeyPress);
  connect(edtDec, &LineField::Click, this, &TfrmMain::edtDecClick);
  connect(edtHex, &LineField::Click, this, &TfrmMain::edtHexClick);
  connect(edtHexLittleEndian, &LineField::Click, this, &TfrmMain::edtHexLittleEndianClick);
  // Each commit tells the cells and the hexadecimal fields what the bytes now hold.
  for (LineField* field : {edtDec, edtHex, edtHexLittleEndian}) {
    connect(field, &LineField::Committed, this, [this, built] { ShowReadings(built); });
  }

  connect(lblC1, &CellLabel::Click, this, &TfrmMain::lblC1Click);
  connect(lblC2, &CellLabel::Click, this, &TfrmMain::lblC2Click);
  connect(lblC3, &CellLabel::Click, this, &TfrmMain::lblC3Click);
  connect(lblC4, &CellLabel::Click, this, &TfrmMain::lblC4Click);
  connect(lblC5, &CellLabel::Click, this, &TfrmMain::lblC5Click);
  connect(lblC6, &CellLabel::Click, this, &TfrmMain::lblC6Click);
  connect(lblC7, &CellLabel::Click, this, &TfrmMain::lblC7Click);
  connect(lblC8, &CellLabel::Click, this, &TfrmMain::lblC8Click);
  connect(lblC1, &CellLabel::DblClick, this, &TfrmMain::lblC1DblClick);
  connect(lblC2, &CellLabel::DblClick, this, &TfrmMain::lblC2DblClick);
  connect(lblC3, &CellLabel::DblClick, this, &TfrmMain::lblC3DblClick);
  connect(lblC4, &CellLabel::DblClick, this, &TfrmMain::lblC4DblClick);
  connect(lblC5, &CellLabel::DblClick, this, &TfrmMain::lblC5DblClick);
  connect(lblC6, &CellLabel::DblClick, this, &TfrmMain::lblC6DblClick);
  connect(lblC7, &CellLabel::DblClick, this, &TfrmMain::lblC7DblClick);
  connect(lblC8, &CellLabel::DblClick, this, &TfrmMain::lblC8DblClick);

  const auto onClick = [this](QToolButton* button, void (TfrmMain::*handler)(QObject*)) {
    connect(button, &QToolButton::clicked, this, [this, button, handler] { (this->*handler)(button); });
  };
  onClick(btnCopyHexAll, &TfrmMain::btnCopyHexAllClick);
  onClick(btnCopyHexSel, &TfrmMain::btnCopyHexSelClick);
  onClick(btnCopyHexLEAll, &TfrmMain::btnCopyHexLEAllClick);
  onClick(btnCopyHexLESel, &TfrmMain::btnCopyHexLESelClick);
  onClick(btnAbout, &TfrmMain::btnAboutClick);
  connect(tmrMain, &QTimer::timeout, this, [this] { tmrMainTimer(tmrMain); });

  const std::array<byteloom::FieldControls, 3> fields{{
      {FieldRole::Decimal, *edtDec},
      {FieldRole::HexBigEndian, *edtHex, CellsOf(built, FieldRole::HexBigEndian), btnCopyHexAll,
       btnCopyHexSel},
      {FieldRole::HexLittleEndian, *edtHexLittleEndian,
       CellsOf(built, FieldRole::HexLittleEndian), btnCopyHexLEAll, btnCopyHexLESel},
  }};
  byteloom::BindKeyboardCommands(fields, *btnAbout, CurrentValue);
}

void TfrmMain::ShowReadings(const byteloom::BuiltComponents& built) {
  byteloom::ShowCellReadings(built.All(), CurrentValue);
  for (byteloom::LineField* field : {edtHex, edtHexLittleEndian}) {
    const auto* help = byteloom::hover::FindFixedHelp(field->objectName().toStdString());
    // A rejected text has no value to read: its note stands over the fixed text.
    field->SetHelpText(field->IsMarkedRejected()
                           ? byteloom::hover::FixedText(*help)
                           : byteloom::hover::FixedTextWithReading(*help, CurrentValue));
  }
}

// The fields go in the order decimal, big-endian, little-endian. The bundle is put together anew
// for each key press.
byteloom::KeyRuleTarget TfrmMain::RuleTarget() {
  return {{*edtDec, *edtHex, *edtHexLittleEndian}, *lblDirIcon, CurrentValue};
}

// The three key handlers differ only in the role they pass, which tells the rule where the key was
// typed.
void TfrmMain::edtDecKeyPress(QObject*, byteloom::KeyCode& Key) {
  byteloom::ApplyKeyRule(FieldRole::Decimal, Key, RuleTarget());
}
void TfrmMain::edtHexKeyPress(QObject*, byteloom::KeyCode& Key) {
  byteloom::ApplyKeyRule(FieldRole::HexBigEndian, Key, RuleTarget());
}
void TfrmMain::edtHexLittleEndianKeyPress(QObject*, byteloom::KeyCode& Key) {
  byteloom::ApplyKeyRule(FieldRole::HexLittleEndian, Key, RuleTarget());
}

void TfrmMain::lblC1Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC1")); }
void TfrmMain::lblC2Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC2")); }
void TfrmMain::lblC3Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC3")); }
void TfrmMain::lblC4Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC4")); }
void TfrmMain::lblC1DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC1")); }
void TfrmMain::lblC2DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC2")); }
void TfrmMain::lblC3DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC3")); }
void TfrmMain::lblC4DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC4")); }
void TfrmMain::lblC5Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC5")); }
void TfrmMain::lblC6Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC6")); }
void TfrmMain::lblC7Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC7")); }
void TfrmMain::lblC8Click(QObject*) { SelectGroupOf(layout::CellIndex("lblC8")); }
void TfrmMain::lblC5DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC5")); }
void TfrmMain::lblC6DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC6")); }
void TfrmMain::lblC7DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC7")); }
void TfrmMain::lblC8DblClick(QObject*) { SelectHalfOf(layout::CellIndex("lblC8")); }

void TfrmMain::SelectGroupOf(std::size_t cell) {
  const layout::Cell& row = layout::kCells[cell];
  byteloom::SelectInField(FieldOf(row.field), layout::GroupStart(row), layout::kCellDigits);
}

void TfrmMain::SelectHalfOf(std::size_t cell) {
  const layout::Cell& row = layout::kCells[cell];
  byteloom::SelectInField(FieldOf(row.field), layout::HalfStart(row), layout::kHalfDigits);
}

byteloom::LineField& TfrmMain::FieldOf(FieldRole role) {
  switch (role) {
    case FieldRole::HexBigEndian:
      return *edtHex;
    case FieldRole::HexLittleEndian:
      return *edtHexLittleEndian;
    case FieldRole::Decimal:
      break;
  }
  return *edtDec;
}

void TfrmMain::btnCopyHexAllClick(QObject*) { byteloom::CopyAll(*edtHex); }
// The copy buttons take no focus, so the click leaves the field's selection in place to be copied.
// CopyAll, in contrast, replaces the selection with the whole text.
void TfrmMain::btnCopyHexSelClick(QObject*) { byteloom::CopySelection(*edtHex); }
void TfrmMain::btnCopyHexLEAllClick(QObject*) { byteloom::CopyAll(*edtHexLittleEndian); }
void TfrmMain::btnCopyHexLESelClick(QObject*) { byteloom::CopySelection(*edtHexLittleEndian); }

void TfrmMain::edtHexClick(QObject*) { byteloom::FocusAndSelectAll(*edtHex); }
void TfrmMain::edtHexLittleEndianClick(QObject*) { byteloom::FocusAndSelectAll(*edtHexLittleEndian); }
void TfrmMain::edtDecClick(QObject*) { byteloom::FocusAndSelectAll(*edtDec); }

void TfrmMain::tmrMainTimer(QObject*) {
  tmrMain->stop();  // the panel folds away once in the program's life
  SetClientHeight(layout::kWindow.foldedHeight);
  // The caption is not set here, so the one from the layout must already suit the folded state.
  btnAbout->setVisible(true);
}

void TfrmMain::btnAboutClick(QObject*) {
  // The window's height is the only record of the state: any height other than foldedHeight counts
  // as unfolded, and the click then folds. A change of height made elsewhere would therefore alter
  // what the next click does.
  if (height() == layout::kWindow.foldedHeight) {
    SetClientHeight(layout::kWindow.unfoldedHeight);
    btnAbout->setText(FromUtf8(layout::kAboutCaptionUnfolded));
  } else {
    SetClientHeight(layout::kWindow.foldedHeight);
    btnAbout->setText(FromUtf8(layout::kAboutCaptionFolded));
  }
}

// Folding and unfolding both go through here, keeping the width. The panel shows only if it fits
// whole: bottom() is top + height - 1, so a panel at 200 of height 100 has its bottom at 299 and
// shows at a height of 300, but not at 299.
void TfrmMain::SetClientHeight(int height) {
  byteloom::FixClientSize(*this, {width(), height});
  // A panel cut off below the window is drawn nowhere; hidden, a screen reader
  // does not find it showing either.
  pnlMain->setVisible(pnlMain->geometry().bottom() < height);
  // isVisible() is also false while the window itself is hidden, so it is asked after setVisible
  // instead of repeating the comparison.
  byteloom::AnnouncePanel(*this, pnlMain->isVisible());
}
