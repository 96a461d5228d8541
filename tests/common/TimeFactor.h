#pragma once
// Included ahead of every test program's sources (tests/CMakeLists.txt). A bound on a wait is
// written as the normal build needs it; a slower build (the sanitizers') stretches it by its
// time factor: through scaledMs where a test gives the bound, and here for the 5 s that
// QTRY_VERIFY, QTRY_VERIFY2 and QTRY_COMPARE wait when none is given.
#include <QtTest/qtestcase.h>

// Programs built beside the tests (the benchmarks) wait as written.
#ifndef QEL_TIME_FACTOR
#define QEL_TIME_FACTOR 1
#endif

constexpr int scaledMs(int nMs)
{
    return nMs * QEL_TIME_FACTOR;
}

#undef QTRY_VERIFY
#undef QTRY_VERIFY2
#undef QTRY_COMPARE
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), scaledMs(5000))
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), scaledMs(5000))
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), expected, scaledMs(5000))
