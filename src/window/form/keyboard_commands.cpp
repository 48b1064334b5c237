#include "form/keyboard_commands.h"

#include <QShortcut>

#include <functional>

namespace byteloom {
namespace {

// Active only while the field has the focus, so each field's keys reach its own cells.
void Bind(LineField& field, QKeyCombination key, std::function<void()> command) {
  auto* shortcut = new QShortcut(QKeySequence(key), &field);
  shortcut->setContext(Qt::WidgetShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &field, std::move(command));
}

constexpr std::array kGroupKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

}  // namespace

void BindKeyboardCommands(std::span<const HexFieldControls> hexFields,
                          std::span<LineField* const> fields, QToolButton& panelButton) {
  for (const HexFieldControls& controls : hexFields) {
    for (std::size_t group = 0; group < kGroupKeys.size(); ++group) {
      CellLabel* cell = controls.cells[group];
      Bind(controls.field, Qt::ALT | kGroupKeys[group], [cell] { emit cell->Click(cell); });
    }
    // A double click on either cell of a half selects that half.
    CellLabel* firstHalf = controls.cells[0];
    CellLabel* secondHalf = controls.cells[2];
    Bind(controls.field, Qt::ALT | Qt::Key_5,
         [firstHalf] { emit firstHalf->DblClick(firstHalf); });
    Bind(controls.field, Qt::ALT | Qt::Key_6,
         [secondHalf] { emit secondHalf->DblClick(secondHalf); });
    QToolButton* copyAll = &controls.copyAll;
    QToolButton* copySelection = &controls.copySelection;
    Bind(controls.field, Qt::ALT | Qt::Key_C, [copyAll] { copyAll->click(); });
    Bind(controls.field, Qt::ALT | Qt::Key_S, [copySelection] { copySelection->click(); });
  }
  QToolButton* panel = &panelButton;
  for (LineField* field : fields) {
    // The mouse cannot press the button before it shows, nor can the key.
    Bind(*field, Qt::ALT | Qt::Key_P, [panel] {
      if (panel->isVisible()) panel->click();
    });
  }
}

}  // namespace byteloom
