#pragma once

class QAbstractItemView;
class QLabel;

namespace ui {

// True when the label's place is too small for its whole text.
bool isCut(const QLabel *label);

// Shows the whole text as a tooltip while it is cut: over the label, or over the list cell.
void tipWhenCut(QLabel *label);
void tipWhenCut(QAbstractItemView *view);

} // namespace ui
