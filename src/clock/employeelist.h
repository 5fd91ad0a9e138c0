#pragma once

#include <QTreeWidget>

// The start window's list of names. Typing finds a name without leaving the list, and the
// first arrow key from a list without a selection selects the first name.
class EmployeeList : public QTreeWidget {
    Q_OBJECT
public:
    explicit EmployeeList(QWidget *parent = nullptr);

    // True while the list handles a key, so a selection it makes is the typist's own.
    bool selectingByKey() const { return m_byKey; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    bool m_byKey = false;
};
