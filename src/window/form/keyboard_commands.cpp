#include "form/keyboard_commands.h"

#include <QKeySequence>
#include <QShortcut>

#include <functional>

#include "help/hover_help.h"
#include "layout/keyboard_table.h"
#include "screen_reader/announcements.h"
#include "spoken/spoken_commands.h"

namespace byteloom {
namespace {

// Active only while the field has the focus, so each field's keys reach its own cells.
void Bind(LineField& field, QKeyCombination key, std::function<void()> command) {
  auto* shortcut = new QShortcut(QKeySequence(key), &field);
  shortcut->setContext(Qt::WidgetShortcut);
  QObject::connect(shortcut, &QShortcut::activated, &field, std::move(command));
}

FieldPart SelectedPart(const LineField& field) {
  return {field.hasSelectedText() ? field.selectionStart() : field.cursorPosition(),
          field.selectedText()};
}

// What the row's key does in the field; none for a key the field takes itself.
std::function<void()> Command(const layout::KeyCommand& row, const FieldControls& controls,
                              QToolButton& panelButton) {
  CellLabel* cell = controls.cells[static_cast<std::size_t>(row.cell)];
  QToolButton* panel = &panelButton;
  switch (row.action) {
    case layout::KeyAction::ClickCell:
      return [cell] { emit cell->Click(cell); };
    case layout::KeyAction::DoubleClickCell:
      return [cell] { emit cell->DblClick(cell); };
    case layout::KeyAction::CopyField:
      return [button = controls.copyAll] { button->click(); };
    case layout::KeyAction::CopySelection:
      return [button = controls.copySelection] { button->click(); };
    case layout::KeyAction::TogglePanel:
      // The mouse cannot press the button before it shows, nor can the key.
      return [panel] {
        if (panel->isVisible()) panel->click();
      };
    case layout::KeyAction::SayKeys:
    case layout::KeyAction::SayReadings:
      return [] {};
    case layout::KeyAction::FieldOwn:
      break;
  }
  return {};
}

// What a screen reader hears from the program once the command is done; none
// where the panel or the reader itself tells it.
std::function<QString()> Said(layout::KeySaid said, const FieldControls& controls,
                              const std::int64_t& committedValue) {
  const FieldRole role = controls.role;
  const LineField* field = &controls.field;
  switch (said) {
    case layout::KeySaid::Selection:
      return [role, field] { return SelectionAnnouncement(role, SelectedPart(*field)); };
    case layout::KeySaid::CopiedField:
      return [role, field] { return CopiedFieldAnnouncement(role, field->text()); };
    case layout::KeySaid::CopiedSelection:
      return [role, field] { return CopiedSelectionAnnouncement(role, SelectedPart(*field)); };
    case layout::KeySaid::KeyLines:
      // The lines joined by spaces: one utterance, which a reader does not break up.
      return [role] { return hover::FieldKeyLines(role).join(QLatin1Char(' ')); };
    case layout::KeySaid::Readings:
      return [value = &committedValue] {
        return hover::ValueReadingText(*value, hover::DigitsFor::Speech);
      };
    case layout::KeySaid::PanelState:
    case layout::KeySaid::ReaderOwn:
      break;
  }
  return {};
}

}  // namespace

void BindKeyboardCommands(std::span<const FieldControls> fields, QToolButton& panelButton,
                          const std::int64_t& committedValue) {
  for (const FieldControls& controls : fields) {
    for (const layout::KeyCommand& row : layout::kKeyCommands) {
      if (!layout::WorksIn(row, controls.role)) continue;
      std::function<void()> command = Command(row, controls, panelButton);
      if (!command) continue;
      LineField* field = &controls.field;
      std::function<QString()> said = Said(row.said, controls, committedValue);
      Bind(*field, row.key, [field, command = std::move(command), said = std::move(said)] {
        command();
        if (said) Announce(*field, said(), Urgency::Polite);
      });
    }
  }
}

}  // namespace byteloom
