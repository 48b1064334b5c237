/*
 * Tests each column for ink nearby and joins the free neighbours into runs, from left to right.
 */
#include "widgets/underline_gaps.h"

#include <QColor>

#include <algorithm>

namespace byteloom {
namespace {

bool NearInk(const QImage& ink, int x, int top, int bottom, int gap) {
  // Both loops are clamped to the image, so columns near its edge read no pixel outside it.
  for (int y = std::max(0, top); y <= std::min(bottom, ink.height() - 1); ++y) {
    for (int dx = std::max(0, x - gap); dx <= std::min(x + gap, ink.width() - 1); ++dx) {
      if (qAlpha(ink.pixel(dx, y)) > 0) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<Run> UnderlineRuns(const QImage& ink, int width, int top, int bottom, int gap) {
  std::vector<Run> runs;
  for (int x = 0; x < width; ++x) {
    if (NearInk(ink, x, top, bottom, gap)) continue;
    // A run {3, 2} ends before column 5, so column 5 widens it.
    if (!runs.empty() && runs.back().left + runs.back().width == x) {
      ++runs.back().width;
    } else {
      runs.push_back({x, 1});
    }
  }
  return runs;
}

}  // namespace byteloom
