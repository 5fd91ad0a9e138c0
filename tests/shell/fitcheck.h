#pragma once

#include <QStringList>

class QWidget;

namespace fitCheck {

// The texts of a window's visible controls that do not fit their boxes, each as
// "control: text": labels, buttons, check boxes, radio buttons, group box titles, tab
// texts, column headings, the items of closed combo boxes and the values of spin boxes and
// date fields. A tab bar that scrolls its tabs fits; an elided tab does not.
QStringList cutTexts(QWidget *window);

// The control's object name, or its class in its nearest named parent.
QString nameOf(const QWidget *widget);

} // namespace fitCheck
