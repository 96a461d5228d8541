/*
 * Exercises the MySqllite singleton through its public calls and checks each result by reading the
 * user's file with the sqlite3 command-line tool. initTestCase makes a temporary directory the
 * working directory, so each sign-in names its "<user>.db" file there, and init clears the stub
 * receiver's messages before every test. Jobs are heap-built SqlliteItem objects passed with a
 * mode argument: tests read the file right after mode 0 calls, call waitForJobs after mode 1
 * calls, and keep and delete the item themselves only with mode 2. Loaded rows are read back from
 * ProxyManager.
 */
#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Sqllite/MySqllite.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "StubWebRecv.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <memory>
#include <vector>

namespace {
const QString kToday = "today_list";
const QString kFavourite = "favourite_list";
const QString kApiHistory = "api_history";

// Builds one JSON object row from name/value pairs; a repeated name keeps its last value.
Json::Value row(std::initializer_list<std::pair<const char*, Json::Value>> members)
{
    Json::Value value(Json::objectValue);
    for (const auto& member : members)
        value[member.first] = member.second;
    return value;
}

// Wraps rows for one table in a new SqlliteItem; an empty list gives an item with no rows. Except
// in the mode 2 case, the tests never delete these items.
SqlliteItem* job(const QString& qstrTable, std::initializer_list<Json::Value> rows)
{
    auto* pItem = new SqlliteItem;
    pItem->setTableName(qstrTable);
    for (Json::Value value : rows)
        pItem->addJsonValue(value);
    return pItem;
}

// Collects the code of each message the stub received, in arrival order.
QList<int> uiCodes(const StubWebRecv& recv)
{
    QList<int> codes;
    for (const auto& message : recv.uiMessages)
        codes << message.first;
    return codes;
}
} // namespace

class tst_MySqllite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test, so the message checks see only that test's messages.
    void init() { m_recv.uiMessages.clear(); }
    void createsTablesWithExactTexts();
    void completesOlderFileAndKeepsRows();
    void insertUpdateAndDeleteJobs();
    void runJobFollowsEachRowsType();
    void jobsThatWriteNothing();
    void hostileValuesNeverChangeAStatement();
    void thousandQueuedJobsFromTenThreadsLandInOrder();
    void updateAfterInsertAlwaysWins();
    void loadsHandStoredRowsOverAsStrings();
    void failedOpenLeavesNoDatabase();
    void secondAccountNeverSeesTheFirstsRows();
    void userNamesStayInsideTheDirectory();

private:
    // Reads a user's file with the sqlite3 command-line tool.
    Json::Value cli(const QString& qstrFile, const QString& qstrSql);
    void signIn(const QString& qstrUser);
    void loadAll();

    // Made the working directory in initTestCase; every test's files live here and are removed
    // when the test object is destroyed.
    QTemporaryDir m_dir;
    StubWebRecv m_recv;
    // The same singleton serves every test, so each test signs in under its own user name to get a
    // fresh file.
    MySqllite* m_pDb = nullptr;
};

void tst_MySqllite::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Sign-ins name their files relative to the working directory, so this puts every database
    // inside the temporary directory.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_pDb = MySqllite::GetInstance();
}

// Statements that print nothing, such as CREATE or INSERT, give an empty array; a tool failure
// only warns, so the check that follows fails on the missing rows.
Json::Value tst_MySqllite::cli(const QString& qstrFile, const QString& qstrSql)
{
    QProcess sqlite;
    sqlite.start("sqlite3", {"-json", m_dir.filePath(qstrFile), qstrSql});
    if (!sqlite.waitForFinished(scaledMs(10000)) || sqlite.exitCode() != 0)
        qWarning() << "sqlite3 failed:" << sqlite.readAllStandardError();
    Json::Value rows(Json::arrayValue);
    const QByteArray output = sqlite.readAllStandardOutput().trimmed();
    if (!output.isEmpty() && !JsonRead::parse(output.toStdString(), rows))
        qWarning() << "sqlite3 output is no JSON:" << output;
    return rows;
}

void tst_MySqllite::signIn(const QString& qstrUser)
{
    m_pDb->createMySqllite(qstrUser, 0);
    QelTestLog::takeInOtherThreadsMessages(); // a failed open is logged on the database thread
}

void tst_MySqllite::loadAll()
{
    m_pDb->getFavouriteAllData();
    m_pDb->getTodayAllData();
    m_pDb->getApiHistoryAllData();
    m_pDb->getPorgramHistoryAllData();
}

void tst_MySqllite::createsTablesWithExactTexts()
{
    signIn("fresh");
    QVERIFY(QFile::exists("fresh.db"));
    // Rowid order of sqlite_master follows creation order, so the names must come back as today,
    // favourite, api and program history.
    const Json::Value tables = cli("fresh.db", "select name, sql from sqlite_master where "
                                               "type='table' and name not like 'sqlite%' "
                                               "order by rowid");
    const std::string strList = "(id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, session TEXT "
                                "UNIQUE, port INT, line TEXT, create_time CHAR(255), "
                                "update_time CHAR(255))";
    const std::string strFavourite = "(id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, session "
                                     "TEXT UNIQUE, remark TEXT, line TEXT, create_time "
                                     "CHAR(255), update_time CHAR(255))";
    const char* names[] = {"today_list", "favourite_list", "api_history", "program_history"};
    QCOMPARE(tables.size(), 4u);
    for (Json::ArrayIndex i = 0; i < 4; ++i) {
        QCOMPARE(tables[i]["name"].asString(), std::string(names[i]));
        // Only favourite_list, at index 1, has remark in place of port; the other three share one
        // column text.
        QCOMPARE(tables[i]["sql"].asString(),
                 "CREATE TABLE " + std::string(names[i]) + (i == 1 ? strFavourite : strList));
    }
    QCOMPARE(m_pDb->getTodayListTableName(), kToday);
    QCOMPARE(m_pDb->getFavouriteListTableName(), kFavourite);
    QCOMPARE(m_pDb->getApiHistoryTableName(), kApiHistory);
    QCOMPARE(m_pDb->getProgramHistoryTableName(), QString("program_history"));
}

void tst_MySqllite::completesOlderFileAndKeepsRows()
{
    // Builds an older file by hand before sign-in: today_list lacks port, update_time and a UNIQUE
    // session, and favourite_list has only id and session; one row is already stored.
    cli("older.db", "CREATE TABLE today_list(id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                    "session TEXT, line TEXT, create_time CHAR(255));"
                    "INSERT INTO today_list(session, line, create_time) VALUES('s1','{}','t0');"
                    "CREATE TABLE favourite_list(id INTEGER PRIMARY KEY, session TEXT);");
    signIn("older");
    const Json::Value today = cli("older.db", "select * from today_list");
    QCOMPARE(today.size(), 1u);
    QCOMPARE(today[0]["session"].asString(), std::string("s1"));
    QCOMPARE(today[0]["create_time"].asString(), std::string("t0"));
    // The added port column holds nothing for the old row; asInt reads a null as 0, so this
    // accepts either null or 0.
    QCOMPARE(today[0]["port"].asInt(), 0);
    QVERIFY(today[0]["update_time"].isNull());
    QVERIFY(!today[0].isMember("remark"));

    // Columns added to an older table report varchar(255) for the time columns, unlike the
    // CHAR(255) text of a freshly created table.
    const Json::Value favourite = cli("older.db", "select name, type from "
                                                  "pragma_table_info('favourite_list')");
    QStringList columns;
    for (const Json::Value& column : favourite)
        columns << QString::fromStdString(column["name"].asString() + " " +
                                          column["type"].asString());
    QCOMPARE(columns, QStringList({"id INTEGER", "session TEXT", "remark TEXT", "line TEXT",
                                   "create_time varchar(255)", "update_time varchar(255)"}));
}

void tst_MySqllite::insertUpdateAndDeleteJobs()
{
    signIn("jobs");
    // remark is not a today_list column, yet the row still lands; the second row gives port as a
    // string.
    m_pDb->addDataByType(job(kToday, {row({{"session", "a"},
                                           {"port", 10001},
                                           {"line", "{\"ip\":\"1.2.3.4\"}"},
                                           {"remark", "ignored"},
                                           {"create_time", "c1"},
                                           {"update_time", "u1"}}),
                                      row({{"session", "b"}, {"port", "10002"}})}),
                         0);
    Json::Value today = cli("jobs.db", "select session, port, line, create_time, update_time "
                                       "from today_list order by id");
    QCOMPARE(today.size(), 2u);
    QCOMPARE(today[0]["port"].asInt(), 10001);
    QCOMPARE(today[0]["line"].asString(), std::string("{\"ip\":\"1.2.3.4\"}"));
    QCOMPARE(today[0]["update_time"].asString(), std::string("u1"));
    // A row sent without create_time stores an empty string, not null.
    QCOMPARE(today[1]["create_time"].asString(), std::string(""));

    // A today update rewrites port, line and update_time but never create_time.
    m_pDb->updateDataByType(
        job(kToday, {row({{"session", "a"}, {"port", 2}, {"line", "L"}, {"create_time", "x"}})}),
        0);
    today = cli("jobs.db", "select port, line, create_time from today_list where session='a'");
    QCOMPARE(today[0]["port"].asInt(), 2);
    QCOMPARE(today[0]["line"].asString(), std::string("L"));
    QCOMPARE(today[0]["create_time"].asString(), std::string("c1"));

    // A favourite update changes only its remark and update_time.
    m_pDb->addDataByType(
        job(kFavourite, {row({{"session", "f"}, {"remark", "r0"}, {"line", "l0"}})}), 0);
    m_pDb->updateDataByType(
        job(kFavourite,
            {row({{"session", "f"}, {"remark", "r1"}, {"line", "l1"}, {"update_time", "u2"}})}),
        0);
    const Json::Value favourite = cli("jobs.db", "select * from favourite_list");
    QCOMPARE(favourite[0]["remark"].asString(), std::string("r1"));
    QCOMPARE(favourite[0]["line"].asString(), std::string("l0"));
    QCOMPARE(favourite[0]["update_time"].asString(), std::string("u2"));

    // A duplicate session is refused alone; the job's other rows are written.
    m_pDb->addDataByType(
        job(kToday, {row({{"session", "a"}, {"port", 9}}), row({{"session", "c"}})}), 1);
    // Delete matches on session alone: row b goes although its stored port 10002 differs from the
    // 1 given here.
    m_pDb->deleteDataByType(job(kToday, {row({{"session", "b"}, {"port", 1}})}), 1);
    // Both jobs above are mode 1, so they are only certain to be written after this wait.
    m_pDb->waitForJobs();
    today = cli("jobs.db", "select session, port from today_list order by id");
    QCOMPARE(today.size(), 2u);
    // Port 2 shows the refused duplicate of a, with port 9, did not overwrite the existing row.
    QCOMPARE(today[0]["port"].asInt(), 2);
    QCOMPARE(today[1]["session"].asString(), std::string("c"));
}

void tst_MySqllite::runJobFollowsEachRowsType()
{
    signIn("runjob");
    m_pDb->addDataByType(
        job(kFavourite, {row({{"session", "old"}, {"remark", "x"}}), row({{"session", "gone"}})}),
        0);
    // Each row's sql_type picks its statement: lower-case insert, delete and update apply, while
    // "INSERT" and a row without sql_type are skipped. Expected result: gone deleted, old with
    // remark y, new added with a higher id, and neither skip nor untyped present.
    m_pDb->runDataByType(
        job(kFavourite,
            {row({{"sql_type", "insert"}, {"session", "new"}}),
             row({{"sql_type", "delete"}, {"session", "gone"}}),
             row({{"sql_type", "update"}, {"session", "old"}, {"remark", "y"}}),
             row({{"sql_type", "INSERT"}, {"session", "skip"}}), row({{"session", "untyped"}})}),
        0);
    const Json::Value rows = cli("runjob.db", "select session, remark from favourite_list "
                                              "order by id");
    QCOMPARE(rows.size(), 2u);
    QCOMPARE(rows[0]["session"].asString(), std::string("old"));
    QCOMPARE(rows[0]["remark"].asString(), std::string("y"));
    QCOMPARE(rows[1]["session"].asString(), std::string("new"));
}

void tst_MySqllite::jobsThatWriteNothing()
{
    signIn("nothing");
    // Mode 2 leaves the job alone and the caller's.
    auto* pKept = job(kToday, {row({{"session", "m2"}})});
    // Sets a type so the check below can see that mode 2 left it unchanged.
    pKept->setSqlType(SQL_UPDATE);
    m_pDb->addDataByType(pKept, 2);
    QCOMPARE(pKept->getSqlType(), SQL_UPDATE);
    delete pKept;

    // Four calls that must write nothing: a job with no rows, an insert and a delete for a table
    // the database does not have, and a null item.
    m_pDb->addDataByType(job(kToday, {}), 0);
    m_pDb->addDataByType(job("other_table", {row({{"session", "o"}})}), 0);
    m_pDb->deleteDataByType(job("other_table", {row({{"session", "o"}})}), 0);
    m_pDb->addDataByType(nullptr, 0);
    QCOMPARE(cli("nothing.db", "select count(*) AS n from today_list")[0]["n"].asInt(), 0);

    // The lock was released each time: a real job still lands.
    m_pDb->addDataByType(job(kToday, {row({{"session", "real"}})}), 0);
    QCOMPARE(cli("nothing.db", "select count(*) AS n from today_list")[0]["n"].asInt(), 1);
}

void tst_MySqllite::hostileValuesNeverChangeAStatement()
{
    signIn("hostile");
    // Quotes, comment markers and statement separators; each must be stored and matched as plain
    // text.
    const char* values[] = {"x'); drop table today_list; --", "' or '1'='1",
                            "a'; delete from today_list; /*", "Bob's line"};
    m_pDb->addDataByType(job(kToday, {row({{"session", "keep"}, {"line", "k"}})}), 0);
    for (const char* value : values)
        m_pDb->addDataByType(job(kToday, {row({{"session", value}, {"line", value}})}), 0);
    for (const char* value : values) {
        m_pDb->updateDataByType(job(kToday, {row({{"session", value}, {"line", "changed"}})}), 0);
        // The extra "'--" makes a session that matches no row, so nothing is deleted and all five
        // rows remain for the check below.
        m_pDb->deleteDataByType(job(kToday, {row({{"session", std::string(value) + "'--"}})}), 0);
    }
    const Json::Value rows = cli("hostile.db", "select session, line from today_list order by id");
    // The keep row plus the four hostile sessions, each line rewritten by its update.
    QCOMPARE(rows.size(), 5u);
    QCOMPARE(rows[0]["line"].asString(), std::string("k"));
    for (Json::ArrayIndex i = 1; i < 5; ++i) {
        QCOMPARE(rows[i]["session"].asString(), std::string(values[i - 1]));
        QCOMPARE(rows[i]["line"].asString(), std::string("changed"));
    }
    for (const char* value : values)
        m_pDb->deleteDataByType(job(kToday, {row({{"session", value}})}), 0);
    // Deleting each hostile session by its exact text leaves only the keep row.
    QCOMPARE(cli("hostile.db", "select session from today_list").size(), 1u);
}

void tst_MySqllite::thousandQueuedJobsFromTenThreadsLandInOrder()
{
    signIn("parallel");
    std::vector<std::unique_ptr<QThread>> threads;
    for (int nThread = 0; nThread < 10; ++nThread) {
        // Each thread queues 100 mode-1 jobs under its own prefix; 1000 + i keeps the number at
        // four digits so text order equals submission order, whereas without it "10" would sort
        // before "2".
        threads.emplace_back(QThread::create([this, nThread] {
            for (int i = 0; i < 100; ++i) {
                const std::string strSession =
                    std::to_string(nThread) + "-" + std::to_string(1000 + i);
                m_pDb->addDataByType(job(kApiHistory, {row({{"session", strSession}})}), 1);
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        QVERIFY(thread->wait(scaledMs(30000)));
    // A finished thread only means its jobs are queued; this waits until they are written.
    m_pDb->waitForJobs();

    const Json::Value rows = cli("parallel.db", "select session from api_history order by id");
    QCOMPARE(rows.size(), 1000u);
    // Groups sessions by thread number in id order; threads may interleave with each other, but
    // each thread's own sequence must stay sorted.
    QMap<QString, QStringList> bySubmitter;
    for (const Json::Value& value : rows) {
        const QStringList parts = QString::fromStdString(value["session"].asString()).split('-');
        bySubmitter[parts[0]] << parts[1];
    }
    QCOMPARE(bySubmitter.size(), 10);
    for (const QStringList& sessions : bySubmitter) {
        QStringList sorted = sessions;
        sorted.sort();
        QCOMPARE(sessions, sorted);
        QCOMPARE(sessions.size(), 100);
    }
}

void tst_MySqllite::updateAfterInsertAlwaysWins()
{
    signIn("ordered");
    for (int i = 0; i < 200; ++i) {
        const std::string strSession = "s" + std::to_string(i);
        m_pDb->addDataByType(job(kToday, {row({{"session", strSession}, {"port", 1}})}), 1);
        // Updates alternate between mode 0 for even i and mode 1 for odd i, each behind a queued
        // mode-1 insert; an update that ran before its insert would match no row and leave port 1,
        // giving a second group in the result.
        m_pDb->updateDataByType(job(kToday, {row({{"session", strSession}, {"port", 2}})}), i % 2);
    }
    m_pDb->waitForJobs();
    const Json::Value rows = cli("ordered.db", "select port, count(*) AS n from today_list "
                                               "group by port");
    QCOMPARE(rows.size(), 1u);
    QCOMPARE(rows[0]["port"].asInt(), 2);
    QCOMPARE(rows[0]["n"].asInt(), 200);
}

void tst_MySqllite::loadsHandStoredRowsOverAsStrings()
{
    // A hand-made api_history with an extra column, created before sign-in, so the load must carry
    // a column beyond the ones createsTablesWithExactTexts expects.
    cli("loads.db", "CREATE TABLE api_history(id INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, "
                    "session TEXT UNIQUE, port INT, line TEXT, create_time CHAR(255), "
                    "update_time CHAR(255), extra TEXT);");
    signIn("loads");
    m_pDb->addDataByType(job(kToday, {row({{"session", "t"}, {"port", 10001}})}), 1);
    m_pDb->addDataByType(job(kFavourite, {row({{"session", "f"}, {"remark", "note"}})}), 1);
    m_pDb->addDataByType(job(kApiHistory, {row({{"session", "h"}})}), 1);
    loadAll(); // the queued jobs are written before the loads read

    QCOMPARE(uiCodes(m_recv), QList<int>({134, 114, 163, 164}));
    ProxyManager* pManager = ProxyManager::GetInstance();
    const Json::Value& today = pManager->getLocalTodayListDataJson();
    QCOMPARE(today.size(), 1u);
    // Loads hand every value over as a string, even INTEGER columns such as id and port.
    QVERIFY(today[0]["port"].isString() && today[0]["id"].isString());
    QCOMPARE(today[0]["port"].asString(), std::string("10001"));
    QCOMPARE(today[0]["id"].asString(), std::string("1"));
    // A row carries only its own table's columns, so today rows have no remark and favourite rows
    // no port.
    QVERIFY(!today[0].isMember("remark"));

    const Json::Value& favourite = pManager->getLocalFavouriteListDataJson();
    QCOMPARE(favourite[0]["remark"].asString(), std::string("note"));
    QVERIFY(!favourite[0].isMember("port"));

    const Json::Value& history = pManager->getLocalApiHistoryDataJson();
    // The six standard columns plus extra; extra was never set, yet it arrives as an empty string
    // rather than null.
    QCOMPARE(history[0].getMemberNames().size(), 7u);
    QVERIFY(history[0]["extra"].isString());
    QCOMPARE(history[0]["extra"].asString(), std::string(""));

    const Json::Value& programs = pManager->getLocalProgramHistoryDataJson();
    // An empty table still loads as an empty array, not null.
    QVERIFY(programs.isArray());
    QCOMPARE(programs.size(), 0u);
}

void tst_MySqllite::failedOpenLeavesNoDatabase()
{
    signIn("before");
    m_pDb->addDataByType(job(kToday, {row({{"session", "mine"}})}), 0);
    loadAll();
    // Clears the messages from the successful loads so the check below covers only the loads after
    // the failed open.
    m_recv.uiMessages.clear();

    // A directory named blocked.db makes opening that user's file fail.
    QVERIFY(QDir().mkdir("blocked.db"));
    QTest::ignoreMessage(QtDebugMsg, "open sqllite failed");
    signIn("blocked");
    for (int i = 0; i < 4; ++i)
        QTest::ignoreMessage(QtDebugMsg, "db not setting");
    loadAll();
    QVERIFY(m_recv.uiMessages.isEmpty());
    // The rows loaded for the previous user stay in ProxyManager after the failed loads.
    QCOMPARE(ProxyManager::GetInstance()->getLocalTodayListDataJson()[0]["session"].asString(),
             std::string("mine"));

    // Jobs now fail instead of reaching the previous account's file.
    m_pDb->addDataByType(job(kToday, {row({{"session", "leak"}})}), 0);
    // Still one row: the leak job reached no file.
    QCOMPARE(cli("before.db", "select session from today_list").size(), 1u);

    QTest::ignoreMessage(QtDebugMsg, "open sqllite failed");
    // An empty user name also fails to open and must not create a file named .db.
    signIn("");
    QVERIFY(!QFile::exists(".db"));
}

void tst_MySqllite::secondAccountNeverSeesTheFirstsRows()
{
    signIn("alice");
    m_pDb->addDataByType(job(kToday, {row({{"session", "alice-1"}})}), 0);
    m_pDb->addDataByType(job(kFavourite, {row({{"session", "alice-f"}})}), 0);
    signIn("bob");
    loadAll();
    // bob's loads still report, but the lists they deliver are empty.
    QCOMPARE(uiCodes(m_recv), QList<int>({134, 114, 163, 164}));
    QCOMPARE(ProxyManager::GetInstance()->getLocalTodayListDataJson().size(), 0u);
    QCOMPARE(ProxyManager::GetInstance()->getLocalFavouriteListDataJson().size(), 0u);

    m_pDb->addDataByType(job(kToday, {row({{"session", "bob-1"}})}), 0);
    QCOMPARE(cli("alice.db", "select session from today_list").size(), 1u);
    QCOMPARE(cli("bob.db", "select session from today_list")[0]["session"].asString(),
             std::string("bob-1"));
}

void tst_MySqllite::userNamesStayInsideTheDirectory()
{
    // Names with slashes, dot names, percent signs and a parent-directory path. A '/' becomes %2F
    // and a whole-name '.' becomes %2E; a '%' becomes %25 where it would read as an escape, as in
    // a%2Fb, but stays in 50%off. In ../up only the slash is encoded, giving ..%2Fup.
    const QStringList users{"a/b", "a%2Fb", ".", "..", "50%off", "x@y.z", "../up"};
    const QStringList files{"a%2Fb.db",  "a%252Fb.db", "%2E.db",    "%2E%2E.db",
                            "50%off.db", "x@y.z.db",   "..%2Fup.db"};
    for (int i = 0; i < users.size(); ++i) {
        QCOMPARE(MySqllite::dbNameForUser(users[i]) + ".db", files[i]);
        signIn(users[i]);
        // The failure message names the file that was expected.
        QVERIFY2(QFile::exists(files[i]), qPrintable(files[i]));
        m_pDb->addDataByType(job(kToday, {row({{"session", users[i].toStdString()}})}), 0);
    }
    // Every user has a file of its own.
    for (int i = 0; i < users.size(); ++i)
        QCOMPARE(cli(files[i], "select session from today_list")[0]["session"].asString(),
                 users[i].toStdString());
    QVERIFY(!QFile::exists("../up.db"));
    // A NUL character is encoded as %00, and an empty name maps to a null string.
    QCOMPARE(MySqllite::dbNameForUser(QString("n") + QChar(0) + "ul"), QString("n%00ul"));
    QCOMPARE(MySqllite::dbNameForUser(""), QString());
}

QTEST_GUILESS_MAIN(tst_MySqllite)
#include "tst_MySqllite.moc"
