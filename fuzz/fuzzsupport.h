#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the environment an input is judged in, and a check that
// stops the run so libFuzzer keeps the input that broke it.
namespace fuzz {

// The time zone and locale the tests use, so an input behaves the same on every machine.
void pinEnvironment();
// A Qt application object for the targets that need one (SQL drivers, dialogs).
void startCoreApplication();
void startWidgetApplication();

// Prints what failed and aborts; libFuzzer then saves the input as a crash.
[[noreturn]] void fail(const char *condition, const QString &detail, const char *file, int line);

inline QString utf8(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}

} // namespace fuzz

#define FUZZ_CHECK(condition, detail)                                                           \
    do {                                                                                        \
        if (!(condition))                                                                       \
            fuzz::fail(#condition, (detail), __FILE__, __LINE__);                               \
    } while (false)
