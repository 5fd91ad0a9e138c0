// The open step's damage check, which the start may leave until its window has been painted.
#include "quorvel.h"

#include "afterfirstpaint.h"

#include "data/cmnfunc.h"
#include "data/datafile.h"
#include "data/schema.h"

#include <QTimer>

// Passes checkDamage to afterFirstPaint together with the window, so the full damage check waits
// until that window has been painted once.
void Quorvel::checkDamageAfterPaint(QWidget *window)
{
    afterFirstPaint(window, this, [this] { checkDamage(); });
}

// Runs only while m_damageCheckDue is set. A Busy verdict retries every 250 ms with the flag still
// set. Writes are released only when the inspection left the file neither refused nor read-only.
void Quorvel::checkDamage()
{
    if (!m_damageCheckDue)
        return;
    const dataFile::Inspection inspection = dataFile::inspectDamage(quorvelDB);
    if (inspection.verdict == dataFile::Inspection::Busy) {
        // The writes stay held until the check has run.
        QTimer::singleShot(250, this, &Quorvel::checkDamage);
        return;
    }
    m_damageCheckDue = false;
    handleInspection(inspection);
    if (quorvelDB.isRefused() || quorvelDB.isReadOnly())
        return;
    dataFile::holdWrites(quorvelDB, false);
    // The index and additions that updateDB skipped when it deferred the check are made here, and
    // only for a file at the current revision.
    if (cmnFunc::getDbVersion(quorvelDB) == schema::currentRevision) {
        quorvelDB.execute(quorvelDB.statements().createEmpIdIndex);
        createAdditions();
    }
}

// Returns false, deferring nothing, when no deferral was asked for, the file was just made, or
// holdWrites could not hold the writes.
bool Quorvel::deferDamageCheck()
{
    if (!m_deferDamageCheck || m_newFile || !dataFile::holdWrites(quorvelDB, true))
        return false;
    m_damageCheckDue = true;
    return true;
}

// Clears m_deferDamageCheck so the full inspection runs only once. It returns a step only when the
// start must stop (Busy, or a refused or read-only file); nullopt lets updateDB go on.
std::optional<Quorvel::Step> Quorvel::damageCheckFirst()
{
    if (!m_deferDamageCheck || m_newFile)
        return std::nullopt;
    m_deferDamageCheck = false;
    const Step step = handleInspection(dataFile::inspectDamage(quorvelDB));
    if (step == Step::Busy || quorvelDB.isRefused() || quorvelDB.isReadOnly())
        return step;
    return std::nullopt;
}
