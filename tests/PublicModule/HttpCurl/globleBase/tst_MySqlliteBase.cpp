/*
 * Tests MySqlliteBase against SQLite files in a fresh temporary folder for each test. init makes
 * that folder current, so a name such as alice maps to alice.db there, and cleanup drops the
 * object, every named Qt SQL connection and the folder. The slots check which files and
 * connections opening and closing leave behind, and the exact SQL text getErrorSql reports on
 * failure. They also check that values are stored unchanged, that rows read back as maps of text,
 * how columns are added, and that commit() releases the lock transaction() takes. Most slots first
 * build table t with openWithTable, and select reads through whichever database is current.
 */
#include "PublicModule/HttpCurl/globleBase/MySqlliteBase.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>

class tst_MySqlliteBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensOnlyExistingFilesAndDropsFailedConnections();
    void closeDropsConnectionEvenWhenFileVanished();
    void withoutDatabaseEverythingFailsAndLockIsReleased();
    void buildsExactStatementTexts();
    void hostileValuesAreStoredVerbatim_data();
    void hostileValuesAreStoredVerbatim();
    void readsRowsAsText();
    void addsColumnsByKind();
    void failedStatementInsideTransactionKeepsTheOthers();

private:
    MySqlliteBase::SqlRows select(const QString& queryStr);
    void openWithTable(const QString& dbName);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MySqlliteBase> m_db;
    QString m_qstrOldDir;
};

void tst_MySqlliteBase::init()
{
    // The previous folder is saved so cleanup can go back to it before the temporary folder is
    // deleted.
    m_qstrOldDir = QDir::currentPath();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    m_db = std::make_unique<MySqlliteBase>();
}

void tst_MySqlliteBase::cleanup()
{
    // The object goes first, then every connection still registered is removed by name, so the
    // next test sees no connection left from this one.
    m_db.reset();
    for (const QString& qstrName : QSqlDatabase::connectionNames())
        QSqlDatabase::removeDatabase(qstrName);
    // The folder is left before m_dir is reset, since resetting m_dir deletes the folder.
    QDir::setCurrent(m_qstrOldDir);
    m_dir.reset();
}

MySqlliteBase::SqlRows tst_MySqlliteBase::select(const QString& queryStr)
{
    MySqlliteBase::SqlRows rows;
    // The query runs on the connection named by getMsgDbName; a failure is only logged, so the
    // caller sees it as missing rows.
    if (!m_db->queryExec(m_db->getMsgDbName(), queryStr, rows))
        qWarning() << "query failed:" << queryStr;
    return rows;
}

void tst_MySqlliteBase::openWithTable(const QString& dbName)
{
    QVERIFY(m_db->creatDbFile(dbName));
    QVERIFY(m_db->reOpenSql(dbName));
    // session is UNIQUE so the transaction test can make one insert fail; remark has no default,
    // so a row that never sets it reads NULL.
    QVERIFY(m_db->queryExec(dbName, "CREATE TABLE t(id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                    "session TEXT UNIQUE, port INT, remark TEXT)"));
}

void tst_MySqlliteBase::opensOnlyExistingFilesAndDropsFailedConnections()
{
    // Opening a name with no file fails, and neither the file nor a Qt connection is left behind.
    QVERIFY(!m_db->reOpenSql("alice"));
    QVERIFY(!QSqlDatabase::contains("alice"));
    QVERIFY(!QFile::exists("alice.db"));

    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(m_db->creatDbFile("alice"));
    // 0x7077 keeps Qt's owner, group and other permission bits and drops the separate current-user
    // bits, so the check means read and write for the owner only.
    QCOMPARE(QFile::permissions("alice.db") & 0x7077, ownerOnly);
    QVERIFY(m_db->reOpenSql("alice"));
    // Opening the same name twice leaves a single connection under that name.
    QVERIFY(m_db->reOpenSql("alice"));
    QCOMPARE(QSqlDatabase::connectionNames(), QStringList{"alice"});

    // A file readable by others, left by an older version, is made private when opened.
    QFile older("bob.db");
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.close();
    QVERIFY(older.setPermissions(ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    QVERIFY(m_db->creatDbFile("bob"));
    QVERIFY(m_db->reOpenSql("bob"));
    QCOMPARE(QFile::permissions("bob.db") & 0x7077, ownerOnly);
    // The last opened name becomes the current one, and the earlier connection stays registered.
    QCOMPARE(m_db->getMsgDbName(), QString("bob"));
    QVERIFY(QSqlDatabase::contains("alice"));

    // A path the driver cannot open is reported as a failure and leaves nothing behind.
    QVERIFY(QDir().mkdir("broken.db"));
    // A folder named broken.db exists at that path, so the driver cannot open it. The connection
    // is removed, and the current name stays bob.
    QVERIFY(!m_db->reOpenSql("broken"));
    QVERIFY(!QSqlDatabase::contains("broken"));
    QCOMPARE(m_db->getMsgDbName(), QString("bob"));

    // Names that would leave the directory are refused outright.
    QVERIFY(!m_db->creatDbFile(""));
    QVERIFY(!m_db->creatDbFile("../escaped"));
    QVERIFY(!m_db->reOpenSql("../escaped"));
    QVERIFY(!QFile::exists("../escaped.db"));
    QVERIFY(!QFile::exists(".db"));
}

void tst_MySqlliteBase::closeDropsConnectionEvenWhenFileVanished()
{
    // Closing with nothing open counts as success.
    QVERIFY(m_db->closeSql());
    openWithTable("gone");
    QVERIFY(QFile::remove("gone.db"));
    // With the file deleted, closeSql reports failure, yet it still clears the current name and
    // removes the connection.
    QVERIFY(!m_db->closeSql());
    QCOMPARE(m_db->getMsgDbName(), QString());
    QVERIFY(!QSqlDatabase::contains("gone"));
}

void tst_MySqlliteBase::withoutDatabaseEverythingFailsAndLockIsReleased()
{
    MySqlliteBase::SqlRow row{{"session", "s1"}};
    MySqlliteBase::SqlRows rows{row};
    // Before anything is opened, getErrorSql holds "db not setting", and the failing calls below
    // leave that text unchanged.
    QCOMPARE(m_db->getErrorSql(), QString("db not setting"));
    QVERIFY(!m_db->delData("t", ""));
    QVERIFY(!m_db->updateData("t", row, ""));
    QVERIFY(!m_db->getData("t", rows, ""));
    QVERIFY(!m_db->addDataReturnResult("t", row, rows));
    QCOMPARE(m_db->getErrorSql(), QString("db not setting"));

    // transaction() fails without a database, but commit() must still release the lock, or the
    // thread below would block.
    QVERIFY(!m_db->transaction());
    QVERIFY(!m_db->commit());
    bool bOtherResult = true;
    // A second thread tries the same pair of calls; wait() returns false if that thread is still
    // blocked when the timeout ends.
    std::unique_ptr<QThread> other(QThread::create([&] {
        bOtherResult = m_db->transaction();
        m_db->commit();
    }));
    other->start();
    QVERIFY2(other->wait(scaledMs(5000)), "lock was not released by commit()");
    // The other thread's transaction fails too, because there is still no database.
    QVERIFY(!bOtherResult);
}

void tst_MySqlliteBase::buildsExactStatementTexts()
{
    openWithTable("texts");
    MySqlliteBase::SqlRow row{{"session", "s1"}};
    MySqlliteBase::SqlRows rows{row};
    // sqlLiteral wraps the value in single quotes, giving " where session='s1'".
    const QString qstrFilter = " where session=" + MySqlliteBase::sqlLiteral("s1");

    // The failed insert is also printed as a debug message in this form; ignoreMessage keeps it
    // out of the output, and the test fails if it is not printed.
    QTest::ignoreMessage(QtDebugMsg, "errorSql:insert into nosuch (session) values('s1')-->");
    QVERIFY(!m_db->addDataReturnResult("nosuch", row, rows));
    QCOMPARE(m_db->getErrorSql(), QString("insert into nosuch (session) values('s1')"));

    MySqlliteBase::SqlRow port{{"port", "5"}};
    QVERIFY(!m_db->updateData("nosuch", port, qstrFilter));
    // There are two spaces before where: one ends the set list and one starts the filter string.
    QCOMPARE(m_db->getErrorSql(), QString("update nosuch set port='5'  where session='s1'"));

    MySqlliteBase::SqlRow empty;
    QVERIFY(!m_db->updateData("t", empty, qstrFilter));
    // An empty change map still builds and runs "update t set  where ...", and SQLite rejects it.
    QCOMPARE(m_db->getErrorSql(), QString("update t set  where session='s1'"));

    QVERIFY(!m_db->delData("nosuch", ""));
    QCOMPARE(m_db->getErrorSql(), QString("delete from nosuch"));
    QVERIFY(!m_db->getData("nosuch", rows, ""));
    QCOMPARE(m_db->getErrorSql(), QString("select * from nosuch"));
    // The failed select leaves the output list empty, although it held a row before.
    QVERIFY(rows.isEmpty());

    QVERIFY(!m_db->addColumnByTableName("t", "x", 4, 0));
    // Kind 4 is refused, and the error text is empty afterwards.
    QCOMPARE(m_db->getErrorSql(), QString());
}

void tst_MySqlliteBase::hostileValuesAreStoredVerbatim_data()
{
    // The rows hold quotes, statement endings, comments, %N placeholders and backslashes, and each
    // must be stored and matched as plain text.
    QTest::addColumn<QString>("value");
    QTest::newRow("quote") << "Bob's line";
    QTest::newRow("closing statement") << "x'); drop table t; --";
    QTest::newRow("tautology") << "' or '1'='1";
    QTest::newRow("comment") << "a'/* c */--";
    QTest::newRow("placeholders") << "%1 %2 '%3'";
    QTest::newRow("backslash") << "\\'; delete from t; \\";
}

void tst_MySqlliteBase::hostileValuesAreStoredVerbatim()
{
    QFETCH(QString, value);
    openWithTable("hostile");
    MySqlliteBase::SqlRows rows;
    MySqlliteBase::SqlRow keep{{"session", "keep"}, {"remark", "untouched"}};
    MySqlliteBase::SqlRow hostile{{"session", value}, {"remark", value}};
    // The keep row must come through every statement below unchanged, which shows that no hostile
    // value reached other rows.
    QVERIFY(m_db->addDataReturnResult("t", keep, rows));
    QVERIFY(m_db->addDataReturnResult("t", hostile, rows));

    const QString qstrFilter = " where session=" + MySqlliteBase::sqlLiteral(value);
    QVERIFY(m_db->getData("t", rows, qstrFilter));
    // The filter built with sqlLiteral matches exactly one row, the hostile one.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["remark"], value);

    MySqlliteBase::SqlRow change{{"remark", value + value}};
    QVERIFY(m_db->updateData("t", change, qstrFilter));
    // A filter on value + "x" matches nothing, yet the delete still reports success and removes no
    // row.
    QVERIFY(m_db->delData("t", " where session=" + MySqlliteBase::sqlLiteral(value + "x")));
    QVERIFY(m_db->getData("t", rows, " order by id"));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows[0]["remark"], QString("untouched"));
    // Ordered by id, the rows come back in insertion order with keep first; only the hostile row's
    // remark was doubled.
    QCOMPARE(rows[1]["remark"], value + value);

    QVERIFY(m_db->delData("t", qstrFilter));
    QVERIFY(m_db->getData("t", rows, ""));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["session"], QString("keep"));
}

void tst_MySqlliteBase::readsRowsAsText()
{
    openWithTable("rows");
    MySqlliteBase::SqlRow empty;
    MySqlliteBase::SqlRows rows{MySqlliteBase::SqlRow{{"sentinel", "1"}}};
    QVERIFY(!m_db->addDataReturnResult("t", empty, rows));
    QCOMPARE(rows.size(), 1); // an empty map executes nothing and leaves the list alone

    MySqlliteBase::SqlRow row{{"session", "s1"}};
    QVERIFY(m_db->addDataReturnResult("t", row, rows));
    // A successful insert clears the output list.
    QVERIFY(rows.isEmpty());
    QVERIFY(m_db->queryExec("rows", "update t set port=42"));

    // The real 2.5 and two result columns both named dup show how typed and repeated columns
    // become map entries.
    rows = select("select id, port, remark, 2.5 AS r, 1 AS dup, 2 AS dup from t");
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0]["id"], QString("1"));
    QCOMPARE(rows[0]["port"], QString("42"));
    // A NULL remark reads back as an empty string, and the key is still present in the row.
    QCOMPARE(rows[0]["remark"], QString(""));
    QVERIFY(rows[0].contains("remark"));
    QCOMPARE(rows[0]["r"], QString("2.5"));
    // With two columns named dup, the later value is the one kept.
    QCOMPARE(rows[0]["dup"], QString("2"));

    QVERIFY(m_db->delData("t", ""));
    QVERIFY(select("select * from t").isEmpty());
}

void tst_MySqlliteBase::addsColumnsByKind()
{
    openWithTable("columns");
    QVERIFY(m_db->queryExec("columns", "insert into t (session) values('old')"));

    QHash<QString, bool> columns{{"kept", false}};
    // A table that does not exist leaves the map as it was given.
    m_db->getColumnByTableName("missing", columns);
    QCOMPARE(columns.size(), 1);
    m_db->getColumnByTableName("t", columns);
    QCOMPARE(columns.keys().size(), 5);
    // The four columns of t are added with true, while the existing "kept" entry stays false,
    // which makes five keys.
    QVERIFY(columns.value("id") && columns.value("remark") && !columns.value("kept"));

    // Kinds 1 to 3 add a column and kind 4 is refused. The row inserted earlier gets each new
    // column's default: 0 for count, and for stamp a NULL that reads as "".
    QVERIFY(m_db->addColumnByTableName("t", "count", 2, 0));
    QVERIFY(m_db->addColumnByTableName("t", "stamp", 1, 255));
    QVERIFY(m_db->addColumnByTableName("t", "note", 3, 99));
    QVERIFY(!m_db->addColumnByTableName("t", "other", 4, 0));
    const MySqlliteBase::SqlRows rows = select("select count, stamp, note from t");
    QCOMPARE(rows[0]["count"], QString("0"));
    QCOMPARE(rows[0]["stamp"], QString(""));
    const QString qstrSchema = select("select sql from sqlite_master where name='t'")[0]["sql"];
    // The stored schema shows kind 2 as INT DEFAULT 0, kind 1 as varchar of the given length, and
    // kind 3 as TEXT NULL; the length 99 does not appear.
    QVERIFY2(
        qstrSchema.endsWith("'count' INT DEFAULT 0, 'stamp' varchar(255) NULL, 'note' TEXT NULL)"),
        qPrintable(qstrSchema));
}

void tst_MySqlliteBase::failedStatementInsideTransactionKeepsTheOthers()
{
    openWithTable("tx");
    MySqlliteBase::SqlRows rows;
    MySqlliteBase::SqlRow first{{"session", "a"}};
    MySqlliteBase::SqlRow second{{"session", "b"}};
    QVERIFY(m_db->transaction());
    QVERIFY(m_db->addDataReturnResult("t", first, rows));
    // The duplicate session fails inside the open transaction, but the rows before and after it
    // are still committed.
    QVERIFY(!m_db->addDataReturnResult("t", first, rows)); // unique session refuses it
    QVERIFY(m_db->addDataReturnResult("t", second, rows));
    QVERIFY(m_db->commit());
    QCOMPARE(select("select session from t order by id").size(), 2);
    // The lock is free again: another transaction starts at once.
    QVERIFY(m_db->transaction());
    QVERIFY(m_db->commit());
}

QTEST_GUILESS_MAIN(tst_MySqlliteBase)
#include "tst_MySqlliteBase.moc"
