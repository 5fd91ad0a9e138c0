#pragma once

class QWidget;

// Window layouts are drawn in points at 72 to the inch and placed one point to a pixel. Fonts
// follow the same rule: text of N design points is set N pixels high, so it keeps to its box
// whatever dots per inch the screen reports.
namespace ui {

// The design's system font and its small system font, in design points.
constexpr int systemFontPoints = 12;
constexpr int smallFontPoints = 10;

// Makes the application's default font a sans serif of Arial's widths at the system font's
// design size; once, right after the application object is made.
void useDesignFonts();
// Sets the widget's font (and its children's) to `points` design points.
void setFontPoints(QWidget *widget, int points);

} // namespace ui
