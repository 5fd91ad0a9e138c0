/*
 * Builds the entry editor and runs it as a single modal instance. open() refuses a second editor
 * while s_instance points at a live one. Otherwise it fills the fields through setValues() and,
 * for a clock-out set afterwards, setClockOutAfterwards(), then runs exec() and copies
 * currentClock as the dialog finishes. btnOK_Action gathers the widgets into entryForm::Fields and
 * leaves the checks and the forming of moments to entryForm; on a failure it shows a message and
 * keeps the editor open. reject(), reached by Cancel, Escape and closing, resets currentClock so
 * that a cancelled item comes back.
 */
#include "changedialog.h"

#include "data/sqldatetime.h"
#include "ui/anchorlayout.h"
#include "ui/messages.h"
#include "ui/named.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

// Becomes null when the editor is deleted on close, which lets the next open() create a new one.
QPointer<changeDialog> changeDialog::s_instance;

namespace {
// Edge sets passed to AnchorLayout::add together with each widget's rectangle.
constexpr Qt::Edges LeftTop = Qt::LeftEdge | Qt::TopEdge;
constexpr Qt::Edges TopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges RightBottom = Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges TopRightBottom = Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;

QComboBox *typingCombo(QWidget *parent, const char *name, const QStringList &items)
{
    auto *combo = ui::named(new QComboBox(parent), name);
    combo->setEditable(true);
    // Typed text is a value, not a new list entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Nor is it completed from the list: completing "3" gives "30", and Return on a field
    // tabbed into, all its text selected, would take the list's first item.
    combo->setCompleter(nullptr);
    combo->addItems(items);
    return combo;
}

// Empty for an unreadable moment, so the label then reads just "In: " or "Out: ".
QString shortDate(const QString &sqlDateTime)
{
    QDate date;
    QTime time;
    if (!sqlDateTime::parse(sqlDateTime, date, time))
        return {};
    return QLocale().toString(date, QLocale::ShortFormat);
}
} // namespace

changeDialog::changeDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Change settings"));
    setWindowModality(Qt::WindowModal);
    auto *layout = new AnchorLayout(this, QSize(582, 216));

    // "00:00" to "23:00", zero-padded to two digits.
    QStringList hours;
    for (int h = 0; h < 24; ++h)
        hours << QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
    QStringList breaks;
    // 0, 5, ... 60: thirteen entries. Any other whole number can still be typed.
    for (int minutes = 0; minutes <= 60; minutes += 5)
        breaks << QString::number(minutes);

    lblMessage = ui::named(new QLabel(this), "lblMessage");
    lblMessage->setWordWrap(true);
    // It grows with the editor; the message stays on its first line.
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblIn = ui::named(new QLabel(this), "lblIn");
    cboIn = typingCombo(this, "cboIn", hours);
    lblOut = ui::named(new QLabel(this), "lblOut");
    cboOut = typingCombo(this, "cboOut", hours);
    dateOut = ui::named(new QDateEdit(this), "dateOut");
    // Room for the date only, as in the labels; the arrow keys and typing change it.
    dateOut->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Stays hidden unless setClockOutAfterwards() shows it.
    dateOut->hide();
    lblProjects = ui::named(new QLabel(tr("Projects:"), this), "lblProjects");
    txtInput = ui::named(new QPlainTextEdit(this), "txtInput");
    txtInput->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab leaves the comment for the next field instead of typing a tab character.
    txtInput->setTabChangesFocus(true);
    chlProjects = ui::named(new QTreeWidget(this), "chlProjects");
    chlProjects->setColumnCount(2);
    chlProjects->setHeaderHidden(true);
    // Column 1 holds the project id, which btnOK_Action reads; only the name is visible.
    chlProjects->setColumnHidden(1, true);
    chlProjects->setRootIsDecorated(false);
    lblPause = ui::named(new QLabel(tr("Break:"), this), "lblPause");
    cboBreak = typingCombo(this, "cboBreak", breaks);
    btnCancel = ui::named(new QPushButton(tr("Cancel"), this), "btnCancel");
    btnOK = ui::named(new QPushButton(tr("OK"), this), "btnOK");
    btnOK->setDefault(true);

    layout->add(lblMessage, {20, 14, 542, 21}, AllEdges);
    // The dates reach to their time fields, room for a four-digit year.
    layout->add(lblIn, {20, 38, 92, 20}, LeftTop);
    layout->add(cboIn, {114, 37, 69, 20}, LeftTop);
    layout->add(lblOut, {203, 39, 101, 20}, LeftTop);
    layout->add(cboOut, {306, 38, 69, 20}, LeftTop);
    // Over the date part of lblOut, which then reads "Out:" alone.
    layout->add(dateOut, {230, 38, 74, 20}, LeftTop);
    layout->add(lblProjects, {387, 38, 176, 20}, TopRight);
    layout->add(txtInput, {20, 69, 355, 94}, AllEdges);
    layout->add(chlProjects, {387, 69, 175, 94}, TopRightBottom);
    layout->add(lblPause, {259, 176, 43, 20}, RightBottom);
    layout->add(cboBreak, {306, 176, 69, 20}, RightBottom);
    layout->add(btnCancel, {390, 176, 80, 20}, RightBottom);
    layout->add(btnOK, {482, 176, 80, 20}, RightBottom);

    // Creation order would put dateOut after cboOut and the project list before the break. This
    // order goes in-time, out-day, out-time, comment, break, buttons, and leaves the projects
    // last.
    setTabOrder(cboIn, dateOut);
    setTabOrder(dateOut, cboOut);
    setTabOrder(cboOut, txtInput);
    setTabOrder(txtInput, cboBreak);
    setTabOrder(cboBreak, btnCancel);
    setTabOrder(btnCancel, btnOK);
    setTabOrder(btnOK, chlProjects);

    connect(btnOK, &QPushButton::clicked, this, &changeDialog::btnOK_Action);
    connect(btnCancel, &QPushButton::clicked, this, &changeDialog::btnCancel_Action);

    // The minimum matches the base size the layout was given, so the window never shrinks below
    // its designed arrangement.
    resize(582, 216);
    setMinimumSize(582, 216);
}

changeDialog *changeDialog::instance()
{
    // Null when no editor is open.
    return s_instance;
}

clockItem changeDialog::Create(DbConnection &db, const QString &message, const QString &sqlDateIn,
                               const QString &sqlDateOut, int pause, const QString &comment,
                               const QString &projects, bool timesEditable, QWidget *parent)
{
    // An invalid QDateTime means the editor is not in clock-out-afterwards mode.
    return open(db, message, sqlDateIn, sqlDateOut, pause, comment, projects, timesEditable, QDateTime(), parent);
}

clockItem changeDialog::CreateForClockOut(DbConnection &db, const QString &message, const QString &sqlDateIn,
                                          const QString &sqlDateOut, int pause, const QDateTime &latest,
                                          QWidget *parent)
{
    // timesEditable is passed as true, but setClockOutAfterwards() then disables the clock-in
    // field again.
    return open(db, message, sqlDateIn, sqlDateOut, pause, QString(), QString(), true, latest, parent);
}

clockItem changeDialog::open(DbConnection &db, const QString &message, const QString &sqlDateIn,
                             const QString &sqlDateOut, int pause, const QString &comment,
                             const QString &projects, bool timesEditable, const QDateTime &latest,
                             QWidget *parent)
{
    if (s_instance) {
        s_instance->raise();
        s_instance->activateWindow();
        // A default clockItem, whose isCanceled is true.
        return {};
    }
    auto *dialog = new changeDialog(parent);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    s_instance = dialog;
    dialog->setValues(message, sqlDateIn, sqlDateOut, pause, comment,
                      entryForm::projectChoices(db, projects), timesEditable);
    if (latest.isValid())
        dialog->setClockOutAfterwards(latest);
    // exec() deletes the dialog before it returns, so the item is taken as it closes. A
    // dialog destroyed with its parent leaves the item cancelled.
    clockItem result;
    // The lambda's context object is the dialog, so the connection ends with it and never writes
    // to result after open() returns.
    connect(dialog, &QDialog::finished, dialog, [&result, dialog] { result = dialog->currentClock; });
    dialog->exec();
    return result;
}

void changeDialog::setValues(const QString &message, const QString &sqlDateIn,
                             const QString &sqlDateOut, int pause, const QString &comment,
                             const QVector<entryForm::ProjectChoice> &projects, bool timesEditable)
{
    lblMessage->setText(message);
    this->sqlDateIn = sqlDateIn;
    this->sqlDateOut = sqlDateOut;
    txtInput->setPlainText(comment);

    lblIn->setText(tr("In: %1").arg(shortDate(sqlDateIn)));
    lblOut->setText(tr("Out: %1").arg(shortDate(sqlDateOut)));
    cboIn->setCurrentText(entryForm::timeFieldText(sqlDateIn));
    cboOut->setCurrentText(entryForm::timeFieldText(sqlDateOut));
    // An editable combo takes any text, so a break such as 7 shows even though it is not in the
    // list.
    cboBreak->setCurrentText(QString::number(pause));
    // Disabled time fields tell btnOK_Action to keep the stored moments unread.
    cboIn->setEnabled(timesEditable);
    cboOut->setEnabled(timesEditable);

    // Cleared first so a second call does not append duplicate rows.
    chlProjects->clear();
    for (const entryForm::ProjectChoice &choice : projects) {
        auto *row = new QTreeWidgetItem(chlProjects, {choice.name, choice.id});
        row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
        row->setCheckState(0, choice.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void changeDialog::setClockOutAfterwards(const QDateTime &latest)
{
    // A valid latest marks this mode for btnOK_Action and for clockOutWithinShift().
    this->latest = latest;
    cboIn->setEnabled(false);
    cboOut->setEnabled(true);
    QDate day;
    QTime time;
    // time is only scratch here; only the two days are used.
    sqlDateTime::parse(sqlDateOut, day, time);
    QDate inDay;
    sqlDateTime::parse(sqlDateIn, inDay, time);
    // The same short date form as the labels.
    dateOut->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    // Example: a clock-in on day D with latest two days later allows D to D+2. qMax keeps the
    // range from ending before it starts when latest's day is earlier than the clock-in's.
    dateOut->setDateRange(inDay, qMax(inDay, latest.date()));
    dateOut->setDate(day);
    lblOut->setText(tr("Out:"));
    dateOut->show();
}

bool changeDialog::clockOutWithinShift(const clockItem &item)
{
    // placeOfClockOut() also answers Within when either moment cannot be read.
    switch (entryForm::placeOfClockOut(item, latest)) {
    case entryForm::ClockOutPlace::Within:
        return true;
    case entryForm::ClockOutPlace::BeforeIn: {
        QDate day;
        QTime time;
        // Only the clock-in's day is needed for the message.
        sqlDateTime::parse(sqlDateIn, day, time);
        const QLocale locale;
        cmnFunc::simpleMsg(tr("The clock-out is before the clock-in!"),
                           tr("You clocked in on %1 at %2. A shift that ended after midnight ends on the "
                              "next day: choose that day as well as the time.")
                               .arg(locale.toString(day, QLocale::ShortFormat), entryForm::timeFieldText(sqlDateIn)),
                           tr("OK"), this);
        return false;
    }
    case entryForm::ClockOutPlace::Later:
        cmnFunc::simpleMsg(tr("The clock-out is later than now!"),
                           tr("Choose the day and time you left, at the latest now."), tr("OK"), this);
        return false;
    }
    // Reached only for a value outside the three listed places.
    return false;
}

void changeDialog::btnOK_Action()
{
    entryForm::Fields fields;
    fields.sqlDateIn = sqlDateIn;
    fields.sqlDateOut = sqlDateOut;
    fields.inText = cboIn->currentText();
    fields.outText = cboOut->currentText();
    fields.breakText = cboBreak->currentText();
    fields.comment = txtInput->toPlainText();
    if (latest.isValid())
        fields.outDay = dateOut->date();
    // A fixed clock-in field still shows the stored time of day, so reading it keeps it.
    fields.timesEditable = cboIn->isEnabled() || cboOut->isEnabled();
    // Ids are gathered in list order from the hidden column 1 of each checked row.
    for (int i = 0; i < chlProjects->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *row = chlProjects->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked)
            fields.checkedIds << row->text(1);
    }
    // Checked before the times. Example: "90" passes; "1500" (over 24·60 = 1440) and "-5" are
    // refused.
    if (!entryForm::breakInRange(fields.breakText)) {
        cmnFunc::simpleMsg(tr("Break out of range!"),
                           tr("The break should be a whole number of minutes from 0 to %1 (%2 hours).")
                               .arg(entryForm::mostBreakMinutes)
                               .arg(entryForm::mostBreakMinutes / 60),
                           tr("OK"), this);
        return;
    }
    // None when a time does not parse. "25:00" is out of range, and "9.30" splits into a single
    // piece.
    const auto item = entryForm::accept(fields);
    if (!item) {
        cmnFunc::simpleMsg(tr("Time format error!"), tr("The time should be formatted like this: HH:MM"),
                           tr("OK"), this);
        return;
    }
    // Only a well-formed item is placed against its shift.
    if (latest.isValid() && !clockOutWithinShift(*item))
        return;
    // Set only here, just before accept(), so the finished handler in open() copies a filled item.
    currentClock = *item;
    accept();
}

void changeDialog::btnCancel_Action()
{
    // Goes through the reject() override so the item is reset.
    reject();
}

void changeDialog::reject()
{
    // A default clockItem has isCanceled true; that is what open() returns for Cancel, Escape or
    // closing.
    currentClock = clockItem();
    QDialog::reject();
}
