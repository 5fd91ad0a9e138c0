#pragma once

#include "projectparts.h"
#include "timeentries.h"

#include "data/breakrules.h"
#include "data/momenttexts.h"

#include <QHash>

#include <QAbstractTableModel>

// The six columns of a time registration list: In, Out, Hours, Break, projects and
// comments, and the hidden entry id. Rows hold numbers; cell texts are formed when asked for
// (painted or exported), with the locale's date and time formats looked up once per rebuild.
class TimeEntriesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { In, Out, Hours, Break, ProjectsAndComments, Id, ColumnCount };
    // True on the Break cell of an entry whose break is shorter than the break rule asks.
    static constexpr int BreakBelowRuleRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    void setEntries(QVector<TimeEntry> entries, EntryTexts texts, int roundingSteps);
    void clear();
    void setProjectsHeading(const QString &heading);
    // The rule the rows are checked against; while it is off, no row is marked.
    void setBreakRule(const breakRules::Rule &rule);
    // The step of the rule a finished entry's break falls short of; nothing when none.
    std::optional<breakRules::Step> breakShortfall(int row) const;

    const TimeEntry &entry(int row) const { return m_entries.at(row); }
    const EntryTexts &texts() const { return m_texts; }
    // The projects part of cell 4 ("Filed in: ... . "), empty without projects.
    QString projectsPart(int row) const;
    // The text of a cell as people see it.
    QString cell(int row, int column) const;
    // The date and time texts the cells are made with.
    const MomentTexts &moments() const { return m_moments; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QVector<TimeEntry> m_entries;
    EntryTexts m_texts;
    // Parts are made when a row is shown, not for every row of a rebuild.
    mutable ProjectParts m_parts;
    int m_roundingSteps = 1;
    MomentTexts m_moments;
    // Few distinct hour values: each text is made once and shared.
    mutable QHash<qint64, QString> m_hoursTexts;
    QString m_projectsHeading = tr("Projects and comments");
    breakRules::Rule m_breakRule;
};
