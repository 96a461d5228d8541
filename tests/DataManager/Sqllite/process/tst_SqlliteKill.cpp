/*
 * Kills a child process mid-write and checks that its SQLite file is intact and holds only whole
 * jobs. The child prints the number of each job as it is confirmed; the test reads a set number of
 * these lines, kills the child, then inspects killed.db with the sqlite3 tool. Each job found must
 * hold five rows, numbered from 0 without a gap.
 */
#include "PublicModule/HttpCurl/features/JsonRead.h"

#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

class tst_SqlliteKill : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLeavesEveryCommittedJob_data();
    void killedWriterLeavesEveryCommittedJob();
};

namespace {
// On failure this only warns, so the caller's comparison fails on whatever output there was, often
// empty.
QByteArray sqlite(const QString& qstrFile, const QString& qstrSql)
{
    QProcess process;
    process.start("sqlite3", {"-json", qstrFile, qstrSql});
    if (!process.waitForFinished(scaledMs(30000)) || process.exitCode() != 0)
        qWarning() << "sqlite3 failed:" << process.readAllStandardError();
    return process.readAllStandardOutput().trimmed();
}
} // namespace

void tst_SqlliteKill::killedWriterLeavesEveryCommittedJob_data()
{
    QTest::addColumn<int>("confirmations");
    // Each row kills the child after a different number of confirmations, so the kill lands at a
    // different point in the writing.
    QTest::newRow("early") << 2;
    QTest::newRow("later") << 25;
    QTest::newRow("late") << 80;
}

void tst_SqlliteKill::killedWriterLeavesEveryCommittedJob()
{
    QFETCH(int, confirmations);
    QTemporaryDir dir;
    QProcess child;
    child.start(QStringLiteral(QEL_BIN_DIR "/sqllite_kill_child"), {dir.path()});
    QVERIFY(child.waitForStarted());
    int nLastConfirmed = -1;
    // nSeen grows only as lines are read; a wait that times out ends the loop early, and the kill
    // follows with whatever was confirmed last.
    for (int nSeen = 0; nSeen < confirmations;) {
        if (!child.canReadLine() && !child.waitForReadyRead(scaledMs(30000)))
            break;
        // Stops at the requested count even if more lines are already buffered, so later
        // confirmations are not counted.
        while (child.canReadLine() && nSeen < confirmations) {
            nLastConfirmed = child.readLine().trimmed().toInt();
            ++nSeen;
        }
    }
    child.kill();
    QVERIFY(child.waitForFinished(scaledMs(10000)));
    QVERIFY2(nLastConfirmed >= 0, "the child confirmed no job");

    const QString qstrFile = dir.filePath("killed.db");
    QCOMPARE(sqlite(qstrFile, "pragma integrity_check"),
             QByteArray("[{\"integrity_check\":\"ok\"}]"));
    Json::Value rows;
    QVERIFY(
        JsonRead::parse(sqlite(qstrFile, "select session from today_list").toStdString(), rows));
    QHash<int, int> rowsPerJob;
    for (const Json::Value& row : rows)
        ++rowsPerJob[QString::fromStdString(row["session"].asString()).section('-', 0, 0).toInt()];

    // Jobs land whole and in order: exactly the jobs 0..n-1, n past the last confirmed one.
    const int nJobs = rowsPerJob.size();
    QVERIFY2(nJobs > nLastConfirmed,
             qPrintable(QString("%1 jobs, confirmed %2").arg(nJobs).arg(nLastConfirmed)));
    // value() gives 0 for a missing job number, so a gap in the numbering fails here as well as a
    // partly written job.
    for (int nJob = 0; nJob < nJobs; ++nJob)
        QCOMPARE(rowsPerJob.value(nJob), 5);
}

QTEST_GUILESS_MAIN(tst_SqlliteKill)
#include "tst_SqlliteKill.moc"
