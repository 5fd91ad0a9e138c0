// The update service's answer is read from the network: any body must be read without a
// crash, and a download address is only ever a web address with a host.
#include "fuzzsupport.h"

#include "shell/updateservice.h"

namespace {

void checkDownloadAddress(const QString &text)
{
    const auto url = updateService::downloadAddress(text);
    if (!url)
        return;
    const QString scheme = url->scheme().toLower();
    FUZZ_CHECK(scheme == QLatin1String("http") || scheme == QLatin1String("https"), text);
    FUZZ_CHECK(url->isValid() && !url->host().isEmpty(), text);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startCoreApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString shown = QString::fromUtf8(body);
    const auto answer = updateService::readAnswer(body);
    if (body.isEmpty())
        FUZZ_CHECK(!answer, shown);
    if (answer) {
        // Every field is text of the body's elements, so none can be longer than the body.
        for (const QString *field : {&answer->description, &answer->name, &answer->version, &answer->downUrl})
            FUZZ_CHECK(field->size() <= body.size() || body.contains('&'), shown);
        checkDownloadAddress(answer->downUrl);
        FUZZ_CHECK(answer->noUpdate() == (answer->description.compare(QLatin1String("noupd"), Qt::CaseInsensitive) == 0),
                   shown);
    }
    checkDownloadAddress(shown);
    return 0;
}
