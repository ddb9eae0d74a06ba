#pragma once

#include <QObject>

// The base of every test class: a warning or error that Qt or the program prints during a
// test function fails that test function, unless the test announced it with
// QTest::ignoreMessage. A warning nobody expected is a fault that would otherwise scroll by
// unseen in the log.
class TestCase : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls it before every test function and data row; a test class that needs its
    // own init() calls this one first.
    void init();
};
