#pragma once

#include <QApplication>
#include <QTest>

/// Every test of windows ends with no top-level widget left: a window or box that outlives its
/// test is a leak.
#define AGGRESSION_VERIFY_NO_WINDOWS_LEFT()                                                        \
    QTRY_VERIFY2(QApplication::topLevelWidgets().isEmpty(), "a top-level widget leaked")
