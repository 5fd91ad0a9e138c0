#include "employeelist.h"

#include <QKeyEvent>

EmployeeList::EmployeeList(QWidget *parent) : QTreeWidget(parent)
{
}

void EmployeeList::keyPressEvent(QKeyEvent *event)
{
    m_byKey = true;
    // Taking the focus makes the first row current without selecting it; an arrow key would
    // then step past it.
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && event->modifiers() == Qt::NoModifier && selectedItems().isEmpty()
        && topLevelItemCount() > 0) {
        setCurrentItem(topLevelItem(0));
        event->accept();
    } else {
        QTreeWidget::keyPressEvent(event);
    }
    m_byKey = false;
}
