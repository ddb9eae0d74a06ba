#include "test_case.h"

#include <QRegularExpression>
#include <QtTest>

void TestCase::init()
{
    // The headless platform the tests run on says so when a window asks it for something it
    // cannot do (grab the keyboard for a context menu, raise a window, size hints), and Qt
    // Multimedia says so, from a thread of its own at a moment of its own, on a machine without
    // a sound device; neither says anything about the program.
    static const QRegularExpression unexpected(
        QStringLiteral("^(?!This plugin does not support |No audio device detected$|PulseAudioService: "
                       "pa_context_connect\\(\\) failed$).*"),
        QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(unexpected);
}
