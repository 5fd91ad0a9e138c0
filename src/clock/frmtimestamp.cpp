/*
 * Shows and changes one employee's time entries. The constructor builds the table over a
 * TimeEntriesModel, the labels, the show-mode radio buttons, the toolbar and the menu bar, whose
 * items are wired by object name to the clocking and sheet commands. initiateUser is the reload
 * the clocking commands and show-mode changes end with: it reads the employee through
 * timeEntries::load, fills the model, and sets userID, newestID, the totals line and which
 * clocking commands are on. Each write (clock in, clock out, edit, new period) checks the store,
 * writes through entryStore or AccountCommands, closes the window through employeeGone when the
 * employee was deleted, reloads, then tells ClockNotifier. A one-second timer keeps the clock
 * label current, and an IdleGuard closes the window after the office's idle minutes.
 */
#include "frmtimestamp.h"

#include "clocknotifier.h"
#include "entrystore.h"
#include "idleguard.h"
#include "timeentriesmodel.h"

#include "account/accountcommands.h"
#include "data/appclock.h"
#include "data/breakrules.h"
#include "data/dbconnection.h"
#include "data/dbfault.h"
#include "data/numbers.h"
#include "data/officesettings.h"
#include "data/sqldatetime.h"
#include "dialogs/changedialog.h"
#include "reports/frmreport.h"
#include "shell/appcommands.h"
#include "shell/menubars.h"
#include "shell/menurouter.h"
#include "shell/timestamptoolbar.h"
#include "timesheet/listexportcommand.h"
#include "timesheet/statementcommand.h"
#include "timesheet/timesheetcommand.h"
#include "ui/anchorlayout.h"
#include "ui/cuttext.h"
#include "ui/damagenotice.h"
#include "ui/fonts.h"
#include "ui/messages.h"
#include "ui/named.h"
#include "ui/plaintextdelegate.h"
#include "worktime/accountline.h"

#include <QAction>
#include <QButtonGroup>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

namespace {
// Edge sets passed with a widget's rectangle to AnchorLayout::add below; lblClock is added without
// one.
constexpr Qt::Edges LeftTopRight = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges TopRight = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges LeftRightBottom = Qt::LeftEdge | Qt::RightEdge | Qt::BottomEdge;
constexpr Qt::Edges AllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
} // namespace

frmTimestamp::frmTimestamp(DbConnection &db, QWidget *parent)
    : QMainWindow(parent), m_db(db), m_model(new TimeEntriesModel(this))
{
    // Closing deletes the window, so an idle close or employeeGone frees it, and windows made with
    // it as parent, such as the report, go with it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Time Registration"));

    auto *central = new QWidget(this);
    // The rectangles given to add below are in this 600 by 400 space, the same size the window is
    // given by resize at the end of the constructor.
    auto *layout = new AnchorLayout(central, QSize(600, 400));

    lblName = ui::named(new QLabel(central), "lblName");
    lblName->setWordWrap(true);
    ui::tipWhenCut(lblName);
    lblClock = ui::named(new QLabel(tr("Getting current time..."), central), "lblClock");
    lblShow = ui::named(new QLabel(tr("Show:"), central), "lblShow");
    // Access keys of their own: the menus take A, E, I, O and the Edit items' letters.
    rbProjects = ui::named(new QRadioButton(tr("P&rojects"), central), "rbProjects");
    rbDescription = ui::named(new QRadioButton(tr("Co&mments"), central), "rbDescription");
    rbBoth = ui::named(new QRadioButton(tr("&Both"), central), "rbBoth");
    // Matches the default showProjects and showDescription of true; it is checked before the
    // toggled handlers are connected, so this sets no mode and causes no reload.
    rbBoth->setChecked(true);
    // QButtonGroup is exclusive by default, so checking one button unchecks the other two.
    auto *showGroup = new QButtonGroup(this);
    for (QRadioButton *rb : {rbProjects, rbDescription, rbBoth})
        showGroup->addButton(rb);

    lstTimeTracking = ui::named(new QTableView(central), "lstTimeTracking");
    lstTimeTracking->setModel(m_model);
    auto *delegate = new PlainTextDelegate(lstTimeTracking);
    // Cells are marked by the model's BreakBelowRuleRole, which goes with the break rule set on
    // the model in initiateUser.
    delegate->setMarkRole(TimeEntriesModel::BreakBelowRuleRole);
    lstTimeTracking->setItemDelegate(delegate);
    lstTimeTracking->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstTimeTracking->setSelectionMode(QAbstractItemView::SingleSelection);
    // Entries are never edited in place; a double-click or Return opens the change dialog instead.
    lstTimeTracking->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the next control instead of walking its cells.
    lstTimeTracking->setTabKeyNavigation(false);
    lstTimeTracking->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstTimeTracking->setShowGrid(false);
    lstTimeTracking->setWordWrap(false);
    lstTimeTracking->verticalHeader()->hide();
    lstTimeTracking->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are one text line plus 6 pixels, so a 13-pixel font gives 19-pixel rows, and the Fixed
    // mode keeps them at that height.
    lstTimeTracking->verticalHeader()->setDefaultSectionSize(lstTimeTracking->fontMetrics().height() + 6);
    QHeaderView *header = lstTimeTracking->horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setHighlightSections(false);
    header->resizeSection(TimeEntriesModel::In, 160);
    header->resizeSection(TimeEntriesModel::Out, 160);
    header->resizeSection(TimeEntriesModel::Hours, 50);
    header->resizeSection(TimeEntriesModel::Break, 50);
    // The Id column stays in the model but is hidden; the last visible column takes whatever width
    // is left over.
    lstTimeTracking->setColumnHidden(TimeEntriesModel::Id, true);
    header->setStretchLastSection(true);

    Separator1 = ui::named(new QFrame(central), "Separator1");
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    lblStatus = ui::named(new QLabel(central), "lblStatus");
    ui::setFontPoints(lblStatus, ui::smallFontPoints);

    layout->add(lblName, {20, 14, 418, 26}, LeftTopRight);
    layout->add(lblClock, {20, 38, 418, 20});
    layout->add(lblShow, {450, 7, 38, 20}, TopRight);
    layout->add(rbProjects, {500, 7, 100, 20}, TopRight);
    layout->add(rbDescription, {500, 26, 100, 20}, TopRight);
    layout->add(rbBoth, {500, 45, 56, 20}, TopRight);
    layout->add(lstTimeTracking, {20, 70, 560, 296}, AllEdges);
    layout->add(Separator1, {20, 376, 560, 4}, LeftRightBottom);
    layout->add(lblStatus, {20, 382, 560, 13}, LeftRightBottom);
    setCentralWidget(central);

    // The actions exist before the toolbar so it can be built around them; applyCommandState
    // switches them on and off later.
    toolClockIn = ui::named(new QAction(tr("Clock in"), this), "toolClockIn");
    toolClockOut = ui::named(new QAction(tr("Clock out"), this), "toolClockOut");
    tmToolInstance = new TimestampToolbar(toolClockIn, toolClockOut, this);
    addToolBar(tmToolInstance);
    // Handlers are keyed by the object name of each toolbar item; the list export works on the
    // rows the model holds at that moment.
    tmToolInstance->setHandlers({
        {QStringLiteral("toolClockIn"), [this] { userClockIn(); }},
        {QStringLiteral("toolClockOut"), [this] { userClockOut(); }},
        {QStringLiteral("toolClose"), [this] { close(); }},
        {QStringLiteral("toolTimecard"), [this] { toolTimecard_Click(); }},
        {QStringLiteral("newPeriodMenu"), [this] { newPeriod(); }},
        {QStringLiteral("changePassMenu"), [this] { changePassword(); }},
        {QStringLiteral("exportCsvMenu"), [this] { timesheet::exportListCommand(this, *m_model); }},
    });

    QMenuBar *bar = timestampMenuBar(this);
    setMenuBar(bar);
    // Menu handlers are likewise keyed by item object name; the report and statement read userID
    // when the item is chosen, not when the window was built.
    AddMenuHandlers(bar, {
        {QStringLiteral("CloseMenuItem"), [this] { close(); }},
        {QStringLiteral("clockInItem"), [this] { userClockIn(); }},
        {QStringLiteral("clockOutItem"), [this] { userClockOut(); }},
        {QStringLiteral("changePassItem"), [this] { changePassword(); }},
        {QStringLiteral("newPeriodItem"), [this] { newPeriod(); }},
        {QStringLiteral("timecardItem"), [this] { toolTimecard_Click(); }},
        {QStringLiteral("exportCsvItem"), [this] { timesheet::exportListCommand(this, *m_model); }},
        // A window of this one's, so it closes with it and never shows the hours to the next person.
        {QStringLiteral("reportItem"), [this] { frmReport::showEmployee(m_db, userID, this); }},
        {QStringLiteral("statementItem"),
         [this] { timesheet::statementCommand(this, m_db, {userID}, tr("Monthly statement")); }},
    });
    addApplicationCommands(bar, this, m_db);
    // Looked up by name after timestampMenuBar has built the bar, since it made these items.
    clockInItem = menuItem(bar, QStringLiteral("clockInItem"));
    clockOutItem = menuItem(bar, QStringLiteral("clockOutItem"));
    connect(lstTimeTracking, &QTableView::doubleClicked, this, &frmTimestamp::lstTimeTracking_DoubleClick);
    // The filter lets Return and Enter in the list act as a double-click; see eventFilter.
    lstTimeTracking->installEventFilter(this);

    tmrClock = ui::named(new QTimer(this), "tmrClock");
    tmrClock->setInterval(1000);
    connect(tmrClock, &QTimer::timeout, this, &frmTimestamp::tmrClock_Action);
    // The label keeps its placeholder text until showEvent or the first tick writes the time.
    tmrClock->start();

    // By the checked state, however it changed: a click, the arrow keys or assistive tools.
    const auto onChecked = [this](QRadioButton *rb, void (frmTimestamp::*action)()) {
        connect(rb, &QRadioButton::toggled, this, [this, action](bool checked) {
            if (checked)
                (this->*action)();
        });
    };
    onChecked(rbProjects, &frmTimestamp::rbProjects_Action);
    onChecked(rbDescription, &frmTimestamp::rbDescription_Action);
    onChecked(rbBoth, &frmTimestamp::rbBoth_Action);

    resize(600, 400);
    // The window may not shrink below the size its layout hints at.
    setMinimumSize(minimumSizeHint());

    // The next person at a shared computer must not clock in or out in this one's name.
    new IdleGuard(this, std::chrono::minutes(officeSettings::value(m_db, officeSettings::Key::IdleMinutes)));
}

// Reads the employee with the current show flags and rebuilds the window from the result.
void frmTimestamp::initiateUser(qint64 id)
{
    // Stays empty when the store cannot be opened, which the checks below treat like a failed
    // read.
    std::optional<TimeRegistration> reg;
    if (m_db.openOrCreate())
        reg = timeEntries::load(m_db, id, {showProjects, showDescription});
    // A read that fails (another program holding the file, a server out of reach, a damaged
    // page) keeps the last good list and name rather than blanking the window.
    if ((reg ? !reg->entries || reg->damaged : !m_db.isRefused()) && id == userID && m_listShown) {
        if (reg && reg->damaged)
            ui::listReadDamaged(m_db, this);
        return;
    }
    // Nothing was read: the rows go and clock-out is switched off, but userID, the name and the
    // title stay as they were.
    if (!reg) {
        m_model->clear();
        toolClockOut->setEnabled(false);
        showTotals(0, 0, 1);
        return;
    }
    // userID changes only once the employee's name has been read, so a failed first read leaves it
    // as it was.
    userID = id;
    lblName->setText(tr("%1 - Id: %2").arg(reg->fullname, QString::number(id)));
    setWindowTitle(tr("Time Registration for %1").arg(reg->fullname));
    // The employee exists but no entries came back: the name is shown over an empty list, and
    // m_listShown is left as it was.
    if (!reg->entries) {
        m_model->clear();
        toolClockOut->setEnabled(false);
        showTotals(0, 0, 1);
        return;
    }
    // Runs before the entries are moved into the model on the next step, since it reads them.
    accountLine::update(this, m_db, id, *reg->entries, reg->roundingSteps);
    m_model->setBreakRule(breakRules::read(m_db));
    // The rows are replaced in one go, and the list is laid out now rather than after its
    // first paint, so a rebuild paints it once.
    m_model->setEntries(std::move(*reg->entries), std::move(reg->texts), reg->roundingSteps);
    lstTimeTracking->doItemsLayout();
    m_listShown = true;
    // The id userClockOut uses to find the entry to close.
    newestID = reg->newestId;
    // Commands go straight to their new state: a button switched off and on again repaints.
    if (m_model->rowCount() == 0)
        toolClockOut->setEnabled(false);
    // With no rows, applyCommandState leaves both commands untouched, which is why clock-out is
    // switched off just above.
    applyCommandState();
    // Called after setEntries, since the working-days count is read from the model's rows.
    showTotals(reg->totalSteps, reg->totalBreakSteps, reg->roundingSteps);
    if (reg->damaged)
        ui::listReadDamaged(m_db, this);
}

// Decides from the last row: an entry still open there means the employee is clocked in. Example:
// the last row has no clock-out time, so clock-in goes off and clock-out on.
void frmTimestamp::applyCommandState()
{
    const int rows = m_model->rowCount();
    // No rows leaves every command as it was; callers handle that case themselves.
    if (rows == 0)
        return;
    const bool clockedIn = m_model->entry(rows - 1).isOpen();
    toolClockIn->setEnabled(!clockedIn);
    toolClockOut->setEnabled(clockedIn);
    // Menu items follow their auto-enable flag; the menu router decides what is enabled.
    setAutoEnable(menuBar(), QStringLiteral("clockInItem"), !clockedIn);
    setAutoEnable(menuBar(), QStringLiteral("clockOutItem"), clockedIn);
}

void frmTimestamp::showTotals(qint64 totalSteps, qint64 totalBreakSteps, int roundingSteps)
{
    // The days figure is the number of rows the model holds, so an empty or cleared list shows 0.
    lblStatus->setText(tr("Total hours: %1      |      Total break hours: %2      |      Total working days: %3")
                           .arg(numbers::stepsText(totalSteps, roundingSteps),
                                numbers::stepsText(totalBreakSteps, roundingSteps),
                                QString::number(m_model->rowCount())));
}

// Writes a clock-in at the current time, then reloads whether or not it was written, so a clock-in
// made on another terminal shows.
void frmTimestamp::userClockIn()
{
    if (!ui::storeReady(m_db, this))
        return;
    // The time is taken at the click, in the store's date-time form, from appClock.
    const entryStore::Written written = entryStore::clockIn(m_db, userID, getFullTime(true));
    if (written.employeeGone)
        return employeeGone();
    // Busy keeps the list as it is; any other error is shown, then the list is reloaded to show
    // what was stored.
    if (written.error.isSet) {
        ui::dbErrorMsg(written.error, this);
        // Reading now would only wait for the same lock again; the list is still right.
        if (dbFault::classify(written.error.code) == dbFault::Kind::Busy)
            return;
    }
    initiateUser(userID);
    ClockNotifier::entriesChangedFor(userID);
    // Only a row actually written is scrolled to; it is the last one.
    if (written.done)
        lstTimeTracking->scrollToBottom();
    // No error and nothing written means an entry was already open.
    if (!written.error.isSet && !written.done) {
        cmnFunc::simpleMsg(tr("You are already clocked in."),
                           tr("You were clocked in from another window or another computer. The list "
                              "now shows your current entries."),
                           tr("OK"), this);
    }
}

// Closes the newest entry: reads it again by newestID, lets the employee set a comment and break
// in the change dialog, then writes the clock-out.
void frmTimestamp::userClockOut()
{
    if (!ui::storeReady(m_db, this))
        return;
    // Read again rather than taken from the list, since another terminal may have closed or
    // deleted it since the last reload.
    const auto entry = entryStore::entryToClose(m_db, newestID);
    if (!entry) {
        // A file that refused the read is said; an entry that is gone has nothing to say,
        // unless its employee went with it.
        if (m_db.error().isSet)
            ui::dbErrorMsg(m_db.error(), this);
        else if (!entryStore::employeeExists(m_db, userID) && !m_db.error().isSet)
            employeeGone();
        return;
    }
    if (entry->finished) {
        // Closed meanwhile from another window: closing it again would overwrite its times.
        initiateUser(userID);
        return;
    }
    // The editor starts from the stored clock-in, the current time and the office's default break,
    // with empty comment and projects.
    const clockItem item = changeDialog::Create(m_db, tr("Add a comment and break?"), entry->clockIn,
                                                getFullTime(true), entryStore::defaultBreak(m_db),
                                                QString(), QString(), false, this);
    // Canceling writes nothing and leaves the list as it is.
    if (item.isCanceled)
        return;
    // The moment of confirming, not the one the editor showed.
    const entryStore::Written written =
        entryStore::clockOut(m_db, userID, newestID, getFullTime(true), item, changedBy());
    if (written.employeeGone)
        return employeeGone();
    if (written.error.isSet) {
        ui::dbErrorMsg(written.error, this);
        if (dbFault::classify(written.error.code) == dbFault::Kind::Busy)
            return;
    }
    // Reached on success, on a lost race and on any non-busy error, so the list shows what is
    // stored.
    initiateUser(userID);
    ClockNotifier::entriesChangedFor(userID);
    if (!written.error.isSet && !written.done) {
        cmnFunc::simpleMsg(tr("This entry was already clocked out."),
                           tr("It was clocked out in another window or on another computer while the "
                              "editor was open, so your break and comment were not saved. The list now "
                              "shows the entry as stored."),
                           tr("OK"), this);
    }
}

// Edits the selected closed entry; Return in the list also comes here through eventFilter.
void frmTimestamp::lstTimeTracking_DoubleClick()
{
    if (!ui::storeReady(m_db, this))
        return;
    const QModelIndexList selected = lstTimeTracking->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The id is kept now, because the reloads below replace the model's rows.
    const qint64 entryId = m_model->entry(row).id;
    // An empty Out cell marks an open entry, which only clock-out may change.
    if (m_model->cell(row, TimeEntriesModel::Out).isEmpty()) {
        cmnFunc::simpleMsg(tr("Cannot edit this item."),
                           tr("The item is not clocked out yet. Clock out before you edit."), tr("OK"),
                           this);
        return;
    }
    // Read again so the editor starts from what is stored, not from the list.
    const auto entry = entryStore::entryForEdit(m_db, entryId);
    if (!entry && m_db.error().isSet) {
        ui::dbErrorMsg(m_db.error(), this);
        return;
    }
    if (!entry) {
        if (!entryStore::employeeExists(m_db, userID) && !m_db.error().isSet)
            return employeeGone();
        // Deleted meanwhile from another window: show what is left instead of an empty editor.
        initiateUser(userID);
        return;
    }
    // Time fields are editable only when entryStore::canEditTime allows it; the break, comment and
    // projects open as stored.
    const clockItem item = changeDialog::Create(m_db, tr("Settings for this item:"), entry->clockIn,
                                                entry->clockOut, entry->pause, entry->desc,
                                                entry->projects, entryStore::canEditTime(m_db), this);
    if (item.isCanceled)
        return;
    // The entry as read before the editor opened goes along with the new values; a result with no
    // error and nothing done is reported below as changed elsewhere.
    const entryStore::Written written = entryStore::updateEntry(m_db, userID, entryId, *entry, item, changedBy());
    if (written.employeeGone)
        return employeeGone();
    // Unlike clocking, this reloads and notifies before any message, whatever kind the error is.
    initiateUser(userID);
    ClockNotifier::entriesChangedFor(userID);
    if (written.error.isSet) {
        ui::dbErrorMsg(written.error, this);
    } else if (!written.done) {
        cmnFunc::simpleMsg(tr("This entry was changed elsewhere."),
                           tr("It was changed in another window or on another computer while the editor "
                              "was open, so your changes were not saved. The list now shows the entry as "
                              "stored."),
                           tr("OK"), this);
    }
}

void frmTimestamp::changePassword()
{
    // Only a deleted employee closes the window; other outcomes need nothing here.
    if (AccountCommands::changePassword(this, m_db, userID) == account::PasswordOutcome::Gone)
        employeeGone();
}

void frmTimestamp::newPeriod()
{
    const auto outcome = AccountCommands::newPeriod(this, m_db, userID, changedBy());
    if (outcome == AccountCommands::PeriodOutcome::EmployeeGone)
        return employeeGone();
    // Any outcome but Started leaves the window as it is.
    if (outcome != AccountCommands::PeriodOutcome::Started)
        return;
    initiateUser(userID);
    ClockNotifier::entriesChangedFor(userID);
    // If the reloaded list is empty, applyCommandState leaves clock-in as it was, so it is
    // switched on here.
    toolClockIn->setEnabled(true);
}

// Callers return right after it; the close deletes the window because of WA_DeleteOnClose.
void frmTimestamp::employeeGone()
{
    cmnFunc::simpleMsg(tr("This employee was deleted."),
                       tr("Nothing was saved. This window closes now."), tr("OK"), this);
    close();
}

history::Who frmTimestamp::changedBy() const
{
    // Passed with each write so the history tells an administrator's change from the employee's
    // own.
    return openedByAdministrator ? history::Who::Administrator : history::Who::Employee;
}

void frmTimestamp::toolTimecard_Click()
{
    timesheet::timesheetCommand(this, m_db, *m_model, userID, {showProjects, showDescription});
}

QString frmTimestamp::getFullTime(bool sqlForm) const
{
    // Stamps and the clock label both take the time from appClock::now.
    const QDateTime now = appClock::now();
    if (sqlForm)
        return sqlDateTime::format(now);
    const QLocale locale;
    return locale.toString(now.date(), QLocale::LongFormat) + QLatin1String(" - ")
        + locale.toString(now.time(), QLocale::LongFormat);
}

bool frmTimestamp::eventFilter(QObject *watched, QEvent *event)
{
    // Return opens the selected entry as a double-click does.
    if (watched == lstTimeTracking && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lstTimeTracking_DoubleClick();
            // Consuming the key keeps the view from also acting on it.
            return true;
        }
    }
    // Every other event, and keys for objects other than the list, get the base handling.
    return QMainWindow::eventFilter(watched, event);
}

void frmTimestamp::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Only the first show writes the time at once, so the label does not show its placeholder for
    // up to a second; later shows rely on the timer.
    if (!m_opened) {
        m_opened = true;
        lblClock->setText(getFullTime(false));
    }
}

void frmTimestamp::tmrClock_Action()
{
    lblClock->setText(getFullTime(false));
}

void frmTimestamp::setShowMode(bool projects, bool description, const QString &heading)
{
    // initiateUser reads these flags when it loads, so the reload just below shows the chosen
    // columns.
    showProjects = projects;
    showDescription = description;
    m_model->setProjectsHeading(heading);
    initiateUser(userID);
}

void frmTimestamp::rbProjects_Action()
{
    setShowMode(true, false, tr("Projects"));
}

void frmTimestamp::rbDescription_Action()
{
    setShowMode(false, true, tr("Comments"));
}

void frmTimestamp::rbBoth_Action()
{
    setShowMode(true, true, tr("Projects and comments"));
}
