// Text colours that stay readable on the palette's background: the contrast
// of two colours as the Web Content Accessibility Guidelines measure it, and a
// colour moved just far enough from its background to reach it.
#pragma once

#include <QColor>

namespace byteloom {

// The least contrast for small text.
inline constexpr double kReadableContrast = 4.5;
// The least contrast for a part of the picture that must be seen, such as a
// selection's ground against the field around it.
inline constexpr double kVisibleContrast = 3.0;

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white).
double RelativeLuminance(const QColor& colour);

// From 1 (the same luminance) to 21 (black on white), whichever is lighter.
double ContrastRatio(const QColor& first, const QColor& second);

// `wanted` itself when it reaches kReadableContrast on `background`; else
// `wanted` mixed with white on a darker background, or with black on a
// lighter one, by the least share that reaches it (all the way when none does).
QColor ReadableTextColour(const QColor& wanted, const QColor& background);

// The same for any least contrast.
QColor ColourWithContrast(const QColor& wanted, const QColor& background, double contrast);

// `wanted` mixed with black or with white, by the least share with which it
// reaches `contrast` against both grounds (`wanted` itself when it does);
// when no share does, black or white, whichever stands out more from both.
QColor ColourWithContrastOnBoth(const QColor& wanted, const QColor& first, const QColor& second,
                                double contrast);

// Whether white stands out more than black on `ground`: the one rule for what
// to draw on it (the picture for dark grounds, the focus line's and the
// rejected text's colours for a dark field). Below a relative luminance of
// about 0.18 it holds.
bool IsDarkGround(const QColor& ground);

// A marked text while it is selected: the mark's colour as the selection's
// ground, moved until it is seen against the field's ground, and the field's
// ground as the text on it, moved until it reads. So a selected marked text is
// the unselected one inverted, and the selection shows.
struct SelectionColours {
  QColor ground;
  QColor text;
};
SelectionColours MarkedSelectionColours(const QColor& mark, const QColor& fieldGround);

}  // namespace byteloom
