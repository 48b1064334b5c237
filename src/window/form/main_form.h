// The converter's one window: its components, and one handler per event of
// each; the cells' handlers take their field and digits from the cell table.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstddef>
#include <cstdint>

#include "widgets/cell_label.h"
#include "widgets/direction_label.h"
#include "field_role.h"
#include "form/form_builder.h"
#include "key_rules.h"
#include "line_field/line_field.h"
#include "widgets/picture_label.h"

class TfrmMain : public QWidget {
  Q_OBJECT

 public:
  explicit TfrmMain(QWidget* parent = nullptr);

  QLabel* lblDec;
  byteloom::LineField* edtDec;
  QLabel* lblHex;
  byteloom::LineField* edtHex;
  byteloom::DirectionLabel* lblDirIcon;
  QLabel* lblHexLittleEndian;
  byteloom::LineField* edtHexLittleEndian;
  // By the layout table C1 to C4 stand behind edtHex and C5 to C8 behind edtHexLittleEndian. Each
  // is 28 px wide, four digits of 7 px, so C2 marks digits 5 to 8.
  byteloom::CellLabel* lblC1;
  byteloom::CellLabel* lblC2;
  byteloom::CellLabel* lblC3;
  byteloom::CellLabel* lblC4;
  byteloom::CellLabel* lblC5;
  byteloom::CellLabel* lblC6;
  byteloom::CellLabel* lblC7;
  byteloom::CellLabel* lblC8;
  QToolButton* btnCopyHexAll;
  QToolButton* btnCopyHexSel;
  QToolButton* btnCopyHexLEAll;
  QToolButton* btnCopyHexLESel;
  QFrame* pnlMain;
  byteloom::PictureLabel* imgMain;
  byteloom::LinkLabel* lblURL;
  QLabel* lblCompanyName;
  QLabel* lblMobile;
  QLabel* lblADs;
  // A timer is no widget and has no row in the layout table, unlike the components around it.
  QTimer* tmrMain;
  QToolButton* btnAbout;

  // The field acts on what is left in Key after the signal: 0 drops the keystroke, another
  // character is typed instead.
  void edtDecKeyPress(QObject* Sender, byteloom::KeyCode& Key);
  void edtHexKeyPress(QObject* Sender, byteloom::KeyCode& Key);
  void edtHexLittleEndianKeyPress(QObject* Sender, byteloom::KeyCode& Key);
  void lblC1Click(QObject* Sender);
  void lblC2Click(QObject* Sender);
  void lblC3Click(QObject* Sender);
  void lblC4Click(QObject* Sender);
  void lblC1DblClick(QObject* Sender);
  void lblC2DblClick(QObject* Sender);
  void lblC3DblClick(QObject* Sender);
  void lblC4DblClick(QObject* Sender);
  void lblC5Click(QObject* Sender);
  void lblC6Click(QObject* Sender);
  void lblC7Click(QObject* Sender);
  void lblC8Click(QObject* Sender);
  void lblC5DblClick(QObject* Sender);
  void lblC6DblClick(QObject* Sender);
  void lblC7DblClick(QObject* Sender);
  void lblC8DblClick(QObject* Sender);
  void btnCopyHexAllClick(QObject* Sender);
  void btnCopyHexSelClick(QObject* Sender);
  void btnCopyHexLEAllClick(QObject* Sender);
  void btnCopyHexLESelClick(QObject* Sender);
  // LineField raises Click only for a left press and release inside it, so focus gained by Tab
  // does not come through here.
  void edtHexClick(QObject* Sender);
  void edtHexLittleEndianClick(QObject* Sender);
  void edtDecClick(QObject* Sender);
  void tmrMainTimer(QObject* Sender);
  void btnAboutClick(QObject* Sender);

 private:
  void BindComponents(const byteloom::BuiltComponents& built);
  void LinkEvents(const byteloom::BuiltComponents& built);
  // After each commit: what the bytes hold, in the cells' and the
  // hexadecimal fields' tooltips.
  void ShowReadings(const byteloom::BuiltComponents& built);
  // A click and a double click on the cell at that place in the cell table.
  void SelectGroupOf(std::size_t cell);
  void SelectHalfOf(std::size_t cell);
  byteloom::LineField& FieldOf(byteloom::FieldRole role);
  byteloom::KeyRuleTarget RuleTarget();
  void SetClientHeight(int height);
};

// A plain pointer that says nothing of the window's lifetime; use it only while the window exists.
extern TfrmMain* frmMain;
// The one converted value; only the commits of the three fields touch it.
extern std::int64_t CurrentValue;
