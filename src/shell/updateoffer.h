#pragma once

#include <QMessageBox>

class QScrollArea;

// The message box of the update offer. Its explanation carries the service's "what's new" text,
// which may be long: the explanation scrolls, so the box and its buttons stay on the screen.
class UpdateOfferBox : public QMessageBox {
public:
    UpdateOfferBox();

    // Call after setInformativeText: puts the explanation into a scroll area.
    void scrollExplanation();
    // The scroll area of the explanation, once made.
    QScrollArea *explanationArea() const { return m_area; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fitScreen();

    QScrollArea *m_area = nullptr;
};
