// Creates the window's components from the layout table, in the table's order.
#pragma once

#include <QWidget>

namespace byteloom {

void BuildComponents(QWidget& window);

}  // namespace byteloom
