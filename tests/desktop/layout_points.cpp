// Prints the window's layout table as lines a shell script can read, so the
// desktop tests click where the window really puts each component:
//   window LEFT TOP CLIENT_WIDTH CLIENT_HEIGHT FOLDED_HEIGHT UNFOLDED_HEIGHT
//   fold_delay_ms MILLISECONDS
//   NAME LEFT TOP WIDTH HEIGHT        (one per component, in client coordinates)
#include <cstdlib>
#include <iostream>
#include <string_view>

#include "layout/form_layout.h"

namespace {

namespace layout = byteloom::layout;

// Children of the panel are placed relative to it; a click needs window coordinates.
bool InWindow(const layout::Component& component, layout::Rect& rect) {
  rect = component.rect;
  int depth = 0;
  for (std::string_view parent = component.parent; !parent.empty(); ++depth) {
    const layout::Component* holder = layout::FindComponent(parent);
    if (holder == nullptr || depth > static_cast<int>(layout::kComponents.size())) return false;
    rect.left += holder->rect.left;
    rect.top += holder->rect.top;
    parent = holder->parent;
  }
  return true;
}

}  // namespace

int main() {
  const layout::WindowGeometry& window = layout::kWindow;
  std::cout << "window " << window.left << ' ' << window.top << ' ' << window.clientWidth << ' '
            << window.clientHeight << ' ' << window.foldedHeight << ' ' << window.unfoldedHeight
            << '\n'
            << "fold_delay_ms " << layout::kFoldDelayMs << '\n';
  for (const layout::Component& component : layout::kComponents) {
    layout::Rect rect{};
    if (!InWindow(component, rect)) {
      std::cerr << "layout_points: " << component.name << " has an unknown parent "
                << component.parent << '\n';
      return EXIT_FAILURE;
    }
    std::cout << component.name << ' ' << rect.left << ' ' << rect.top << ' ' << rect.width << ' '
              << rect.height << '\n';
  }
  return EXIT_SUCCESS;
}
