#include "updateoffer.h"

#include <QGridLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// As tall as its text at the width it gets, until the box has to be kept within the screen.
class ExplanationArea : public QScrollArea {
public:
    explicit ExplanationArea(QWidget *parent) : QScrollArea(parent) {}

    bool followsText = true;

    bool hasHeightForWidth() const override { return widget() && followsText; }
    int heightForWidth(int width) const override
    {
        return widget()->heightForWidth(width - 2 * frameWidth()) + 2 * frameWidth();
    }
    // The width the message box would give the text itself, and room for the scroll bar.
    QSize minimumSizeHint() const override
    {
        if (!widget())
            return QScrollArea::minimumSizeHint();
        return {widget()->sizeHint().width() + 2 * frameWidth() + verticalScrollBar()->sizeHint().width(),
                QScrollArea::minimumSizeHint().height()};
    }
};

} // namespace

UpdateOfferBox::UpdateOfferBox() = default;

void UpdateOfferBox::scrollExplanation()
{
    auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
    auto *grid = qobject_cast<QGridLayout *>(layout());
    if (m_area || !label || !grid)
        return;
    auto *area = new ExplanationArea(this);
    area->setObjectName(QStringLiteral("scrExplanation"));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    area->setSizePolicy(policy);
    delete grid->replaceWidget(label, area);
    area->setWidget(label);
    area->viewport()->setAutoFillBackground(false);
    m_area = area;
}

void UpdateOfferBox::showEvent(QShowEvent *event)
{
    // The message box sizes itself to its whole text here.
    QMessageBox::showEvent(event);
    fitScreen();
}

void UpdateOfferBox::fitScreen()
{
    auto *area = static_cast<ExplanationArea *>(m_area);
    const QScreen *shownOn = screen();
    if (!area || !shownOn)
        return;
    const QRect available = shownOn->availableGeometry();
    const QRect frame = frameGeometry();
    const int frameTop = geometry().top() - frame.top();
    const int frameBottom = frame.bottom() - geometry().bottom();
    // A title bar the window manager has not added yet.
    const int titleToCome = std::max(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) - frameTop);
    const int room = available.height() - frameTop - frameBottom - titleToCome;
    if (height() <= room)
        return;
    const int areaHeight = area->heightForWidth(area->width());
    area->followsText = false;
    area->setFixedHeight(std::max(areaHeight - (height() - room), area->minimumSizeHint().height()));
    setFixedSize(width(), room);
    move(x(), available.top() + titleToCome);
}
