// Where an underline is drawn under text whose tails (g, p, y...) reach into
// its rows: everywhere along the text except a gap of `gap` pixels around each
// tail, so that "g" does not read as "x" nor "y" as "v".
#pragma once

#include <QImage>

#include <vector>

namespace byteloom {

struct Run {
  int left;
  int width;
};

// The runs of columns in [0, width) of `ink` (the text drawn alone, opaque
// where there is ink) that lie more than `gap` columns from any ink in the
// line's rows [top, bottom]. The letters standing on the row above keep
// their line; only the tails that reach down into it break it.
std::vector<Run> UnderlineRuns(const QImage& ink, int width, int top, int bottom, int gap);

}  // namespace byteloom
