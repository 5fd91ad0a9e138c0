#pragma once

#include <QLayout>
#include <QList>
#include <QRect>

// Places each widget at its designed rectangle and, when the container grows or shrinks,
// moves or stretches it by the sides it sticks to.
class AnchorLayout : public QLayout {
public:
    explicit AnchorLayout(QWidget *container, QSize designSize);
    ~AnchorLayout() override;

    void add(QWidget *widget, QRect designRect, Qt::Edges sticksTo = Qt::LeftEdge | Qt::TopEdge);

    void addItem(QLayoutItem *item) override;
    int count() const override;
    QLayoutItem *itemAt(int index) const override;
    QLayoutItem *takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect &rect) override;

private:
    struct Anchor {
        QLayoutItem *item;
        QRect rect;
        Qt::Edges edges;
    };
    QList<Anchor> m_anchors;
    QSize m_designSize;
};
