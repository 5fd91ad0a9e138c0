#pragma once

#include "timeentries.h"

#include "data/history.h"

#include <QMainWindow>

class DbConnection;
class QAction;
class QFrame;
class QLabel;
class QRadioButton;
class QTableView;
class QTimer;
class TimeEntriesModel;
class TimestampToolbar;

// The time registration window of one employee: the entry list with rounded hours, the
// totals, the running clock and the clocking commands.
class frmTimestamp : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTimestamp(DbConnection &db, QWidget *parent = nullptr);

    void initiateUser(qint64 id);
    QString getFullTime(bool sqlForm) const;

    qint64 userID = 0;
    qint64 newestID = 0;
    bool showProjects = true;
    bool showDescription = true;
    // Opened from the administration window: its changes are the administrator's.
    bool openedByAdministrator = false;

    QLabel *lblName;
    QLabel *lblClock;
    QLabel *lblShow;
    QRadioButton *rbProjects;
    QRadioButton *rbDescription;
    QRadioButton *rbBoth;
    QTableView *lstTimeTracking;
    QFrame *Separator1;
    QLabel *lblStatus;
    QTimer *tmrClock;

    TimestampToolbar *tmToolInstance;
    // The clocking commands: the toolbar buttons and the Actions menu items.
    QAction *toolClockIn;
    QAction *toolClockOut;
    QAction *clockInItem;
    QAction *clockOutItem;

    TimeEntriesModel *entries() const { return m_model; }

public slots:
    void userClockIn();
    void userClockOut();
    void lstTimeTracking_DoubleClick();
    void changePassword();
    void newPeriod();
    void toolTimecard_Click();
    void tmrClock_Action();
    void rbProjects_Action();
    void rbDescription_Action();
    void rbBoth_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setShowMode(bool projects, bool description, const QString &heading);
    // The one place that decides which clocking commands are offered.
    void applyCommandState();
    void showTotals(qint64 totalSteps, qint64 totalBreakSteps, int roundingSteps);
    history::Who changedBy() const;
    // Says that the employee no longer exists, and closes the window.
    void employeeGone();

    DbConnection &m_db;
    TimeEntriesModel *m_model;
    bool m_opened = false;
    bool m_listShown = false;
};
