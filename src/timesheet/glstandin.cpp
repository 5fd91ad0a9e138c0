#include "htmlviewer.h"

#include <QObject>
#include <QOpenGLWidget>

namespace {

class OpenGLStandIn : public QObject, public OpenGLStandInFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OpenGLStandInFactory_iid)
    Q_INTERFACES(OpenGLStandInFactory)
public:
    QWidget *createStandIn(QWidget *parent) override
    {
        // Never shown, so it never draws: only its kind counts.
        auto *standIn = new QOpenGLWidget(parent);
        standIn->setObjectName(QStringLiteral("openGLStandIn"));
        standIn->hide();
        return standIn;
    }
};

} // namespace

#include "glstandin.moc"
