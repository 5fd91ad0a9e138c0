#pragma once

#include "data/dbconnection.h"

#include <QWidget>

#include <optional>

class QGroupBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Manage projects": the project list with adding, editing and removing. The controls lie
// over the group's frame rather than inside it, so they sit exactly where designed.
class ProjectsGroup : public QWidget {
    Q_OBJECT
public:
    explicit ProjectsGroup(DbConnection &db, QWidget *parent = nullptr);

    // Reloads the list from the data file; keeps it as it is when the file cannot be opened.
    void loadProjects();
    int editProjId() const { return m_editProjId; }

    QGroupBox *gbProjects;
    QLineEdit *txtProjName;
    QLineEdit *txtProjDesc;
    QTreeWidget *lstProjects;
    QPushButton *btnAddProj;
    QPushButton *btnRemoveProj;

public slots:
    void lstProjects_Change();
    void lstProjects_DoubleClick();
    void btnAddProj_Action();
    void btnRemoveProj_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells of a failed change: its own error, else one the reload left behind.
    void reportFailure(const std::optional<DbError> &failure);

    DbConnection &m_db;
    int m_editProjId = 0;
};
