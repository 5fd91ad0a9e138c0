#pragma once

#include <QMainWindow>

class DbConnection;
class QFrame;
class QLabel;
class QPushButton;

// The About window: version and stage, the data file's revision, credits and the maker's link.
// One at most; asking again brings it to the front.
class frmAbout : public QMainWindow {
    Q_OBJECT
public:
    // Shows the one About window, making it when none is open.
    static frmAbout *showAbout(DbConnection &db);
    // The open About window, or null.
    static frmAbout *instance();

    QFrame *whiteField;
    QLabel *lblAboutText;
    QLabel *Canvas1;
    QLabel *lblLink;
    QLabel *lblQuorvel;
    QLabel *lblSubheader;
    QPushButton *btnClose;

public slots:
    void btnClose_Action();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit frmAbout(DbConnection &db);
    void lblLink_MouseDown();
    void lblLink_MouseUp();
    void setLinkColour(const QColor &colour);

    bool m_linkPressed = false;
};
