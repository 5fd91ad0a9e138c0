/*
 * Runs the update check behind checkForUpdate: it loads the update module, checks the configured
 * address, calls the service, reads the answer and offers the download. Each failing step ends the
 * check with a message, unless the check is quiet. Quiet suppresses only the failure and no-update
 * messages; an available update is still offered. A file-wide flag, set by RunningGuard, makes a
 * second check return at once while the first waits in its local event loop or shows a box.
 */
#include "updatecommand.h"

#include "updateclient.h"
#include "updateoffer.h"
#include "updateservice.h"
#include "urlopener.h"

#include "config.h"
#include "ui/messages.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

// Named, so lupdate files the texts under the context tr() asks for.
namespace updateCheck {
namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("updateCheck", text);
}

QString versionText()
{
    return QString::fromUtf8(buildConfig::versionText);
}

// Keeps a second check from starting while one waits or shows its answer.
bool running = false;

// Clears the flag on every return from check, including the early ones.
struct RunningGuard {
    RunningGuard() { running = true; }
    ~RunningGuard() { running = false; }
};

// Waiting for the answer, in a local event loop: the windows keep painting.
QByteArray askService(const UpdateClient &client, const updateService::Settings &settings)
{
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The installed version travels in the fields built by requestFields, and the module adds
    // checkForUpdate as the func field.
    const QByteArray body = client.call(settings, QStringLiteral("checkForUpdate"), updateService::requestFields(versionText()));
    QApplication::restoreOverrideCursor();
    return body;
}

void reportNoAnswer(bool quiet, QWidget *parent)
{
    if (!quiet) {
        cmnFunc::simpleMsg(tr("Error connecting to the update service."),
                           tr("An error occurred when Quorvel tried to connect to the "
                              "internet. Please try again later."),
                           tr("OK"), parent);
    }
}

bool addressUsable(const UpdateClient &client, const QUrl &address, bool quiet, QWidget *parent)
{
    // Each enumerator returns inside the switch; the final return is reached only by a value
    // outside them.
    switch (client.checkAddress(address)) {
    case updateService::AddressState::Usable:
        return true;
    case updateService::AddressState::Missing:
        if (!quiet) {
            cmnFunc::simpleMsg(tr("This build has no update service."),
                               tr("This copy of Quorvel was built without the address of an "
                                  "update service, so it cannot look for updates."),
                               tr("OK"), parent);
        }
        return false;
    // Nothing was sent, because check returns before calling the service when the address is not
    // usable.
    case updateService::AddressState::Insecure:
        if (!quiet) {
            cmnFunc::simpleMsg(tr("The update service's address is not secure."),
                               tr("Quorvel asks its update service only over https, and "
                                  "\"%1\" is not such an address. Nothing was sent.")
                                   .arg(address.toDisplayString()),
                               tr("OK"), parent);
        }
        return false;
    }
    return false;
}

void offerUpdate(const updateService::Answer &answer, const QUrl &download)
{
    UpdateOfferBox box;
    box.setWindowTitle(QStringLiteral("Quorvel"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(tr("Update available for %1").arg(answer.name));
    box.setInformativeText(tr("An update is available for your version of Quorvel.") + QLatin1String("\n\n")
                           + tr("What's new:") + u'\n' + answer.description + QLatin1String("\n\n")
                           + tr("The new version: %1").arg(answer.version) + u'\n'
                           + tr("Installed version: %1").arg(versionText()) + QLatin1String("\n\n")
                           + tr("Do you want to download the newest version?"));
    // The service's words are shown as written, never as markup.
    box.setTextFormat(Qt::PlainText);
    // setTextFormat reaches only the main text, so the informative label is found by the internal
    // object name QMessageBox gives it.
    if (auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    box.scrollExplanation();
    QPushButton *downloadButton = box.addButton(tr("Download..."), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(downloadButton);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Escape, Cancel or closing the box all leave clickedButton different from the Download
    // button, so nothing opens.
    if (box.clickedButton() != downloadButton)
        return;
    if (!urlOpener::open(download)) {
        // The full address is shown so the user can open it in a browser by hand.
        cmnFunc::simpleMsg(tr("The download page could not be opened."),
                           tr("Please visit %1 in your web browser.").arg(download.toString()),
                           tr("OK"), nullptr);
    }
}

void check(QWidget *parent, bool quiet)
{
    // A check requested while another waits or shows its answer, for example from the menu, is
    // dropped without a message.
    if (running)
        return;
    const RunningGuard guard;
    // Without its module (a damaged installation) no call can be made.
    const UpdateClient *client = updateClient::get();
    if (!client) {
        reportNoAnswer(quiet, parent);
        return;
    }
    const updateService::Settings settings = updateService::configured();
    if (!addressUsable(*client, settings.address, quiet, parent))
        return;

    // The QPointer becomes null if the parent is deleted during the wait. A parent that was null
    // from the start is not taken for a closed window.
    QPointer<QWidget> owner(parent);
    const QByteArray body = askService(*client, settings);
    // The window may have closed while the check waited; then nobody is left to tell.
    if (parent && !owner)
        return;

    // An HTML error page or a cut-off answer says as little as no answer at all.
    const std::optional<updateService::Answer> answer = client->readAnswer(body);
    if (!answer) {
        reportNoAnswer(quiet, parent);
        return;
    }
    if (answer->noUpdate()) {
        if (!quiet) {
            cmnFunc::simpleMsg(tr("No updates found."),
                               tr("No updates where found for Quorvel. Please check again later."),
                               tr("OK"), parent);
        }
        return;
    }
    // An address that downloadAddress rejects leaves the rest of the answer unused.
    const std::optional<QUrl> download = updateService::downloadAddress(answer->downUrl);
    if (!download) {
        if (!quiet) {
            cmnFunc::simpleMsg(tr("The update service sent an answer Quorvel cannot use."),
                               tr("Its download address is not a web address. Please try "
                                  "again later."),
                               tr("OK"), parent);
        }
        return;
    }
    offerUpdate(*answer, *download);
}

} // namespace
} // namespace updateCheck

// parent may be null; the closed-window test after the wait then never stops the check.
void checkForUpdate(QWidget *parent, bool quiet)
{
    updateCheck::check(parent, quiet);
}
