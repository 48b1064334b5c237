// The window's fonts, built into the program so that it looks the same on
// every system: a Song face for all text and a face with the indicator's
// arrows. The Song fonts depend on the screen's device pixel ratio: where a
// logical pixel is one device pixel they draw from the face's embedded
// bitmaps (crisp black strokes at 12 and 13 px); on a scaled screen Qt draws
// text through a scaled painter, from the outlines alone, and those come out
// with even stems only when antialiased.
#pragma once

#include <QFont>

#include "layout/form_layout.h"

namespace byteloom {

QFont FormFont(qreal devicePixelRatio);
// The fields' font, spaced so that every digit is exactly 7 px wide and the
// group cells line up over their four digits.
QFont FieldFont(qreal devicePixelRatio);
QFont FontFor(layout::FontRole role, qreal devicePixelRatio);
// The indicator's arrows at the layout's size, before any fit to their ink.
QFont IndicatorFont();
// `font` with the built-in faces after its own family, for the characters
// that family lacks: the user's language's own face, where it has one, then
// the Song face. It does not register the built-in faces: the first of the
// fonts above does.
QFont WithBuiltInFallback(QFont font);

}  // namespace byteloom
