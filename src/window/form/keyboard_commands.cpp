#include "form/keyboard_commands.h"

#include <QShortcut>

#include <functional>

#include "help/hover_help.h"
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

constexpr std::array kGroupKeys{Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};

FieldPart SelectedPart(const LineField& field) {
  return {field.hasSelectedText() ? field.selectionStart() : field.cursorPosition(),
          field.selectedText()};
}

// The command, then what it did, said once for the field.
void BindSpoken(LineField& field, QKeyCombination key, std::function<void()> command,
                std::function<QString()> said) {
  Bind(field, key, [&field, command = std::move(command), said = std::move(said)] {
    command();
    Announce(field, said(), Urgency::Polite);
  });
}

}  // namespace

void BindKeyboardCommands(std::span<const HexFieldControls> hexFields,
                          std::span<LineField* const> fields, QToolButton& panelButton) {
  for (const HexFieldControls& controls : hexFields) {
    const FieldRole role = controls.role;
    LineField* field = &controls.field;
    const auto selection = [role, field] {
      return SelectionAnnouncement(role, SelectedPart(*field));
    };
    for (std::size_t group = 0; group < kGroupKeys.size(); ++group) {
      CellLabel* cell = controls.cells[group];
      BindSpoken(*field, Qt::ALT | kGroupKeys[group], [cell] { emit cell->Click(cell); },
                 selection);
    }
    // A double click on either cell of a half selects that half.
    CellLabel* firstHalf = controls.cells[0];
    CellLabel* secondHalf = controls.cells[2];
    BindSpoken(*field, Qt::ALT | Qt::Key_5, [firstHalf] { emit firstHalf->DblClick(firstHalf); },
               selection);
    BindSpoken(*field, Qt::ALT | Qt::Key_6,
               [secondHalf] { emit secondHalf->DblClick(secondHalf); }, selection);
    QToolButton* copyAll = &controls.copyAll;
    QToolButton* copySelection = &controls.copySelection;
    BindSpoken(*field, Qt::ALT | Qt::Key_C, [copyAll] { copyAll->click(); },
               [role, field] { return CopiedFieldAnnouncement(role, field->text()); });
    BindSpoken(*field, Qt::ALT | Qt::Key_S, [copySelection] { copySelection->click(); },
               [role, field] { return CopiedSelectionAnnouncement(role, SelectedPart(*field)); });
  }
  QToolButton* panel = &panelButton;
  for (LineField* field : fields) {
    // F1 types nothing: the field's text, selection and caret stay as they are.
    const hover::FixedHelp* help = hover::FindFixedHelp(field->objectName().toStdString());
    if (help != nullptr && help->keys != hover::FieldKeys::None) {
      const hover::FieldKeys keys = help->keys;
      // The lines joined by spaces: one utterance, which a reader does not break up.
      Bind(*field, QKeyCombination(Qt::Key_F1), [field, keys] {
        Announce(*field, hover::FieldKeyLines(keys).join(QLatin1Char(' ')), Urgency::Polite);
      });
    }
    // The mouse cannot press the button before it shows, nor can the key.
    Bind(*field, Qt::ALT | Qt::Key_P, [panel] {
      if (panel->isVisible()) panel->click();
    });
  }
}

}  // namespace byteloom
