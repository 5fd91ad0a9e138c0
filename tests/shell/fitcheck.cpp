/*
 * Finds the texts in a window's visible controls that are drawn in less room than they need.
 * cutTexts walks every child widget and hands each to the checker for its kind. A checker measures
 * the text with the widget's font metrics, or asks the style for the rectangle the text gets, and
 * compares the two. Each hit becomes a line such as `QPushButton in panel: "Save"`, named by
 * nameOf. The checkers keep no state and change nothing, and they read the widgets' current sizes,
 * so the result reflects the layout at the moment of the call.
 */
#include "fitcheck.h"

#include "ui/cuttext.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace fitCheck {

namespace {

// The text as drawn: a single "&" marks the shortcut letter and takes no room.
QString shown(const QString &text)
{
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // An "&" followed by another character is dropped and that character is kept. So "&File"
        // gives "File" and "&&" gives a single "&". A trailing "&" has nothing after it and stays.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        result += text[i];
    }
    return result;
}

// Multi-line text is as wide as its longest line: "ab\nabcd" measures as "abcd". An empty text
// splits into one empty line and gives 0.
int widthOf(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

bool labelCut(const QLabel *label)
{
    // With AutoText the label counts as rich whenever Qt::mightBeRichText guesses so. Plain and
    // rich text are then measured in different ways below.
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    // The margin comes off every side: a 100x20 contents rectangle with margin 2 leaves 96x16.
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                      -label->margin());
    // Plain text that wraps, or a single line without a buddy, goes to ui::isCut. Multi-line or
    // buddied plain text falls through and is measured here.
    if (!rich && (label->wordWrap() || (!label->buddy() && !label->text().contains(u'\n'))))
        return ui::isCut(label);
    if (!rich) {
        // Several lines, or a shortcut letter's "&" that takes no room.
        const QString text = label->buddy() ? shown(label->text()) : label->text();
        // With no flags the size covers every newline-separated line: the widest line's width and
        // the height of all lines together.
        const QSize needed = label->fontMetrics().size(0, text);
        return needed.width() > room.width() || needed.height() > room.height();
    }
    // Rich text is laid out in a document with the label's font and no document margin, so its
    // size compares directly with the room.
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(label->font());
    document.setHtml(label->text());
    // A wrapping label gives the document the room's width, so lines break and the height grows.
    // Otherwise idealWidth is the longest unbroken line.
    if (label->wordWrap())
        document.setTextWidth(room.width());
    const QSizeF needed(document.idealWidth(), document.size().height());
    // One pixel of slack on each axis for fractional document sizes: 100.8 wide in a 100 wide room
    // passes, 101.5 does not.
    return needed.width() > room.width() + 1 || needed.height() > room.height() + 1;
}

// The room a push button, check box or radio button leaves its text and icon.
int buttonRoom(const QAbstractButton *button)
{
    if (qobject_cast<const QPushButton *>(button))
        return button->width() - 8; // the frame and padding
    // Check boxes and radio buttons ask the style for the contents rectangle beside their
    // indicator, with an option filled from the button and its text. Any button that is not a
    // radio button is measured as a check box.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(button);
    return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
                                           &option, button).width();
}

bool toolButtonShowsText(const QToolButton *button)
{
    Qt::ToolButtonStyle style = button->toolButtonStyle();
    // FollowStyle is first turned into the style's own choice.
    if (style == Qt::ToolButtonFollowStyle)
        style = Qt::ToolButtonStyle(button->style()->styleHint(QStyle::SH_ToolButtonStyle, nullptr, button));
    // An icon-only button still draws its text when it has neither icon nor arrow.
    return style != Qt::ToolButtonIconOnly || (button->icon().isNull() && button->arrowType() == Qt::NoArrow);
}

bool buttonCut(const QAbstractButton *button)
{
    const QFontMetrics metrics = button->fontMetrics();
    const int text = widthOf(metrics, shown(button->text()));
    // An icon costs its width plus a 4 px gap, so a 16 px icon adds 20.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (auto *tool = qobject_cast<const QToolButton *>(button)) {
        int needed = text;
        // Text beside the icon adds the widths, and text under the icon takes the wider of the
        // two. Any other style, FollowStyle included, counts the text alone.
        if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
            needed += icon;
        else if (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            needed = std::max(text, icon);
        // A split menu button also needs the style's indicator width.
        if (tool->popupMode() == QToolButton::MenuButtonPopup)
            needed += tool->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, tool);
        // 4 px are kept for the frame. A font taller than the button also counts as cut.
        return needed > tool->width() - 4 || metrics.height() > tool->height();
    }
    // Example: 120 px of text with a 16 px icon needs 140. A 140 px push button leaves 132, so the
    // text is cut.
    return text + icon > buttonRoom(button) || metrics.height() > button->height();
}

bool groupTitleCut(const QGroupBox *box)
{
    // The option describes the box as it is painted (frame, label and, when checkable, its check
    // box), so the style places the title where it would draw it.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    // Only a label rectangle running past the left or right edge counts as cut. Its height is not
    // checked.
    return label.left() < 0 || label.right() >= box->width();
}

// An elided tab is narrower than its text; a tab bar that scrolls keeps every tab whole.
QStringList cutTabs(const QTabBar *bar)
{
    QStringList cut;
    // The style's horizontal padding inside a tab.
    const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
    for (int i = 0; i < bar->count(); ++i) {
        if (!bar->isTabVisible(i))
            continue;
        const int icon = bar->tabIcon(i).isNull() ? 0 : bar->iconSize().width() + 4;
        // Example: 100 px of text, 24 px of padding and a 16 px icon (20 with its gap) need 144. A
        // tab 130 wide is listed.
        const int needed = widthOf(bar->fontMetrics(), shown(bar->tabText(i))) + space + icon;
        if (bar->tabRect(i).width() < needed)
            cut << bar->tabText(i);
    }
    return cut;
}

// A column that takes the room left over has no designed width.
bool stretched(const QHeaderView *header, int section)
{
    // Stretch and ResizeToContents sections are sized by the header itself, so they count as
    // stretched.
    if (header->sectionResizeMode(section) != QHeaderView::Fixed
        && header->sectionResizeMode(section) != QHeaderView::Interactive)
        return true;
    if (!header->stretchLastSection())
        return false;
    // Only the last visible section in visual order stretches. The walk goes back through visual
    // indexes, skips hidden sections, and compares the first one it finds.
    for (int visual = header->count() - 1; visual >= 0; --visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            return logical == section;
    }
    return false;
}

QStringList cutHeadings(const QHeaderView *header)
{
    QStringList cut;
    const QAbstractItemModel *model = header->model();
    // No model, or a vertical header, gives an empty list.
    if (!model || header->orientation() != Qt::Horizontal)
        return cut;
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0 || stretched(header, section))
            continue;
        const QString text = model->headerData(section, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        QFont font = header->font();
        // A font the model supplies through FontRole replaces the header's.
        if (const QVariant role = model->headerData(section, Qt::Horizontal, Qt::FontRole); role.isValid())
            font = role.value<QFont>();
        const QFontMetrics metrics(font);
        // The text needs a margin on each side. The sorted column also needs the arrow and one
        // more margin: 80 px of text with margin 4 needs 88, then 88 + mark + 4 when sorted.
        int needed = widthOf(metrics, text) + 2 * margin;
        if (header->isSortIndicatorShown() && header->sortIndicatorSection() == section)
            needed += header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
        // Each line takes one font height, so a two-line heading in a header shorter than two
        // lines counts as cut.
        const int lines = int(text.count(u'\n')) + 1;
        if (needed > header->sectionSize(section) || lines * metrics.height() > header->height())
            cut << text;
    }
    return cut;
}

QStringList cutComboItems(const QComboBox *combo)
{
    QStringList cut;
    int room = 0;
    if (combo->isEditable()) {
        // An editable box's room is its line edit less 4 px.
        room = combo->lineEdit()->width() - 4;
    } else {
        // A non-editable box asks the style for its edit field, which leaves out the arrow.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        room = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo)
                   .width();
    }
    // Every item is measured, not only the current one, because any of them can be chosen and
    // shown in the closed box.
    for (int i = 0; i < combo->count(); ++i) {
        const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
        if (combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + icon > room)
            cut << combo->itemText(i);
    }
    return cut;
}

// A spin box's or date field's value with its prefix and suffix.
bool spinValueCut(const QAbstractSpinBox *box)
{
    // The value is read from the box's line edit child. Without one, nothing counts as cut.
    const QLineEdit *edit = box->findChild<QLineEdit *>();
    if (!edit)
        return false;
    const QMargins margins = edit->textMargins();
    // 4 px for the frame and the line edit's own text margins come off its width.
    const int room = edit->width() - 4 - margins.left() - margins.right();
    return edit->fontMetrics().horizontalAdvance(edit->displayText()) > room;
}

QStringList cutMenuTitles(const QMenuBar *bar)
{
    QStringList cut;
    for (QAction *action : bar->actions()) {
        // Invisible actions and actions without a title are skipped.
        if (!action->isVisible() || action->text().isEmpty())
            continue;
        const QRect place = bar->actionGeometry(action);
        // An action the bar gave no room, or one reaching the bar's right edge or beyond, is
        // listed.
        if (place.isEmpty() || place.right() >= bar->width())
            cut << action->text();
    }
    return cut;
}

} // namespace

QString nameOf(const QWidget *widget)
{
    // Example: an unnamed QPushButton inside a widget named "panel" gives "QPushButton in panel".
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        // Names starting "qt_", which Qt gives its internal children, are passed over.
        if (!parent->objectName().isEmpty() && !parent->objectName().startsWith(u"qt_"))
            return name + QStringLiteral(" in ") + parent->objectName();
        // The walk stops at the window: an unnamed window gives its class name.
        if (parent->isWindow())
            return name + QStringLiteral(" in ") + QString::fromLatin1(parent->metaObject()->className());
    }
    return name;
}

QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    auto note = [&cut](const QWidget *widget, const QString &text) {
        // Each entry reads like `QLabel in form: "Name"`.
        cut << nameOf(widget) + QStringLiteral(": \"") + text + u'"';
    };
    // The search is recursive, so nested controls are visited. The window itself is not.
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        // A control hidden by itself or by an ancestor below the window, such as a page of a tab
        // that is not current, is skipped.
        if (!widget->isVisibleTo(window))
            continue;
        // Each widget falls into at most one branch. Widgets of other kinds are ignored.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (!label->text().isEmpty() && labelCut(label))
                note(label, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            auto *tool = qobject_cast<QToolButton *>(button);
            // A tool button that draws only its icon has no text to check.
            if (!button->text().isEmpty() && (!tool || toolButtonShowsText(tool)) && buttonCut(button))
                note(button, button->text());
        } else if (auto *box = qobject_cast<QGroupBox *>(widget)) {
            if (!box->title().isEmpty() && groupTitleCut(box))
                note(box, box->title());
        } else if (auto *bar = qobject_cast<QTabBar *>(widget)) {
            for (const QString &text : cutTabs(bar))
                note(bar, text);
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (const QString &text : cutHeadings(header))
                note(header, text);
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (const QString &text : cutComboItems(combo))
                note(combo, text);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget)) {
            if (spinValueCut(spin))
                note(spin, spin->text());
        } else if (auto *menus = qobject_cast<QMenuBar *>(widget)) {
            for (const QString &text : cutMenuTitles(menus))
                note(menus, text);
        }
    }
    return cut;
}

} // namespace fitCheck
