// The mark under a text that a commit rejected: a wavy line like a spelling
// mark, in the text's colour, so that a reader who cannot tell its red from
// black still sees the rejection. It lies inside the field, between the
// text's line and the focus line, and only under the text.
#pragma once

#include <QPolygonF>

class QWidget;

namespace byteloom {

// The wave's centre line under `textWidth` layout pixels of text starting at
// `textLeft`, in the field's coordinates: a zigzag through the centres of
// the rows it covers, from the text's first column to its last. Empty for no
// text.
QPolygonF RejectionWave(int textLeft, int textWidth);

// Draws the wave one layout pixel thick over what the field has painted, in
// its text colour: crisp where a layout pixel is one device pixel, smoothed
// on scaled screens.
void PaintRejectionMark(QWidget& field, int textLeft, int textWidth);

}  // namespace byteloom
