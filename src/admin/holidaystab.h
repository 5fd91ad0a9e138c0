#pragma once

#include "worktime/balance.h"

#include <QWidget>

class DbConnection;
struct DbError;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// The office's public holidays, one year at a time: added, renamed and removed at once, and
// last year's dates copied as a start for a new year.
class HolidaysTab : public QWidget {
    Q_OBJECT
public:
    explicit HolidaysTab(DbConnection &db, QWidget *parent = nullptr);

    // Reads what the tab shows from the data file.
    void load();

    QSpinBox *spnHolidayYear;
    QTreeWidget *lstHolidays;
    QDateEdit *dtHoliday;
    QLineEdit *txtHolidayName;
    QPushButton *btnAddHoliday;
    QPushButton *btnRemoveHoliday;
    QPushButton *btnCopyLastYear;
    QLabel *lblHolidayStatus;

public slots:
    void btnAddHoliday_Action();
    void btnRemoveHoliday_Action();
    void btnCopyLastYear_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showYear();
    // Says that a write failed, and shows what the file holds.
    void writeFailed(const DbError &error);

    DbConnection &m_db;
    QList<worktime::Holiday> m_all;
};
