#pragma once
// Included ahead of every test program's sources (tests/CMakeLists.txt). QtTest's message
// handler reads the running function's data row, which the test thread frees as the function
// ends, while another thread's message (a request worker's, the database thread's) may come
// just then. So QtTest's handler runs on the test thread only. Another thread's message is
// handed to it and taken in when it next processes events, as a test does while it waits for
// that thread's work; QTest::ignoreMessage still sees it. A program without an application
// object takes nothing in: there the message goes to the handler from before QtTest's (Qt's
// own unless the program installed one). A fatal message ends the program anyway and goes to
// QtTest's handler at once, which names the running function (the watchdog's "timed out").
//
// QTest::qExec, as QTEST_MAIN and the programs' own mains call it, runs here; the Qt Quick
// tests' root (tests/qml/ScaledTestCase.qml) calls routeOverQtTest as QtTest starts logging.
#include <QtTest/qtestcase.h>

#include <QCoreApplication>

#include <atomic>
#include <thread>

namespace QelTestLog {

inline std::atomic<std::thread::id> g_testThread{std::thread::id()};
inline std::atomic<QtMessageHandler> g_qtTestHandler{nullptr};
inline std::atomic<QtMessageHandler> g_outsideHandler{nullptr};

// Made on the test thread; never deleted, as a worker may still hand a message over while the
// program ends.
inline QObject* testThreadInbox()
{
    static QObject* pInbox = new QObject;
    return pInbox;
}

inline void handToTestThread(QtMsgType type, const QMessageLogContext& context,
                             const QString& qstrText)
{
    const QByteArray file(context.file), function(context.function), category(context.category);
    const int nLine = context.line;
    QMetaObject::invokeMethod(
        testThreadInbox(),
        [=] {
            const QMessageLogContext copy(file.constData(), nLine, function.constData(),
                                          category.constData());
            g_qtTestHandler.load()(type, copy, qstrText);
        },
        Qt::QueuedConnection);
}

// Takes in what other threads have handed over so far: for a test that waited for another
// thread without processing events (the database thread's runAndWait) and expects its message.
inline void takeInOtherThreadsMessages()
{
    QCoreApplication::sendPostedEvents(testThreadInbox(), QEvent::MetaCall);
}

inline void route(QtMsgType type, const QMessageLogContext& context, const QString& qstrText)
{
    if (type == QtFatalMsg || std::this_thread::get_id() == g_testThread)
        g_qtTestHandler.load()(type, context, qstrText);
    else if (QCoreApplication::instance())
        handToTestThread(type, context, qstrText);
    else
        g_outsideHandler.load()(type, context, qstrText);
}

// Puts route above QtTest's handler, which QtTest has just installed. Called again (for the next
// test case of a Qt Quick file), it keeps the handler it took.
inline void routeOverQtTest()
{
    testThreadInbox();
    g_testThread = std::this_thread::get_id();
    // Taken out before route goes in, so route never runs without it; meanwhile a message goes
    // to Qt's own handler.
    const QtMessageHandler current = qInstallMessageHandler(nullptr);
    if (current != route)
        g_qtTestHandler = current;
    qInstallMessageHandler(route);
}

} // namespace QelTestLog

namespace QTest {

inline int qExecOnTestThreadLog(QObject* pTest, int argc = 0, char** argv = nullptr)
{
    QelTestLog::g_outsideHandler = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(QelTestLog::g_outsideHandler);
    qInit(pTest, argc, argv); // installs QtTest's handler
    QelTestLog::routeOverQtTest();
    const int nFailed = qRun();
    // What work logged after the last wait goes in before qCleanup puts back the handler from
    // before qInit.
    QelTestLog::takeInOtherThreadsMessages();
    qCleanup();
    return nFailed;
}

} // namespace QTest

#define qExec qExecOnTestThreadLog
