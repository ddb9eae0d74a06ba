#include "test_case.h"

#include <QRegularExpression>
#include <QtTest>

void TestCase::init()
{
    // The headless platform the tests run on says so when a window asks it for something it
    // cannot do (grab the keyboard for a context menu, raise a window, size hints); that says
    // nothing about the program.
    static const QRegularExpression unexpected(QStringLiteral("^(?!This plugin does not support ).*"),
                                               QRegularExpression::DotMatchesEverythingOption);
    QTest::failOnWarning(unexpected);
}
