// The message handling every test program runs with (TestThreadLog.h).
#include <QtTest>

#include <thread>

class tst_TestThreadLog : public QObject
{
    Q_OBJECT

private slots:
    // QtTest's handler takes another thread's message only on the test thread, as the test
    // waits; taken in at once, from that thread, it could read a data row freed meanwhile.
    void anotherThreadsMessageWaitsForTheTestThread()
    {
        std::thread([] { qDebug("logged by another thread"); }).join();
        QTest::ignoreMessage(QtDebugMsg, "logged by another thread");
        QCoreApplication::processEvents();
    }
};

QTEST_GUILESS_MAIN(tst_TestThreadLog)
#include "tst_TestThreadLog.moc"
