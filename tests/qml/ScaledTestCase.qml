import QtQuick 2.15
import QtTest 1.15

// The root of every test file: QtTest's TestCase whose tryCompare and tryVerify wait as
// long as written in the normal build (5 s when no bound is given) and timeFactor times as
// long in a slower one (the sanitizers'), as the C++ tests' waits do. Each checks once
// more at the end and reports the test's own line, as QtTest's do.
TestCase {
    TestUtil { id: caller }

    // Other threads' messages reach QtTest's handler through the test thread only, as in the
    // C++ tests: a request's message logged from its own thread as a test function ends could
    // read that function's data freed meanwhile.
    onRunningChanged: if (running) testRunner.routeLog()

    // Requests the tests left running would log while QtTest stops logging (which its logger
    // does not survive) and use the file's objects as they go: they end first.
    onCompletedChanged: if (completed) testRunner.drainRequests()

    function tryCompare(obj, prop, value, timeout, msg) {
        waitUntil(function () { return qtest_compareInternal(obj[prop], value) }, timeout)
        var actual = obj[prop]
        if (!qtest_results.compare(qtest_compareInternal(actual, value), msg === undefined ? "property " + prop : msg,
                                   qtest_results.stringify(actual), qtest_results.stringify(value),
                                   caller.callerFile(), caller.callerLine()))
            throw new Error("QtQuickTest::fail")
    }

    function tryVerify(expressionFunction, timeout, msg) {
        waitUntil(expressionFunction, timeout)
        if (!qtest_results.verify(expressionFunction(), msg === undefined ? "function returned false" : msg,
                                  caller.callerFile(), caller.callerLine()))
            throw new Error("QtQuickTest::fail")
    }

    function waitUntil(condition, timeout) {
        var nBoundMs = (timeout || 5000) * timeFactor
        if (!condition())
            wait(0)
        for (var nWaited = 0; nWaited < nBoundMs && !condition(); nWaited += 50)
            wait(50)
    }
}
