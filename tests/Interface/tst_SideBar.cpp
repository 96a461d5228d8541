/*
 * Drives the side-bar, URL-settings, browser-address and middle-image handling of GlobleParam and
 * InterfaceRecv under Qt Test. Answers are either built in memory with answer() and handed
 * straight to InterfaceRecv slots, or fetched over HTTP from a SandboxService that serves scripted
 * routes. Results are read back through GlobleParam getters, SearchManager, signal spies and the
 * encoded column cache under the application directory's temp folder. That folder is shared state:
 * init() wipes it and resets CacheFolder's expected owners before each test. A "next start" is
 * simulated by a fresh GlobleParam calling initSideBar(), which reads the cache back.
 */
#include "SandboxService.h"

#include "DataManager/Search/SearchManager.h"
#include "Interface/CConfig.h"
#include "Interface/GlobleParam.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"
#include "PublicModule/HttpCurl/httpBase/MyThreadPoolBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <unistd.h>

namespace {

// Ten seconds scaled by QEL_TIME_FACTOR; it bounds the QTRY waits and the thread-pool drain in the
// network test.
constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;

// A finished request as the dispatch hands it to its handler; text that is not JSON
// arrives as a JSON string, like a "404 page".
std::unique_ptr<HTTPEvent_KX> answer(int nCmd, const QByteArray& text)
{
    // The caller owns the event; slots receive only the raw pointer through get(), so the event
    // lives until the end of the calling statement.
    std::unique_ptr<HTTPEvent_KX> pEvent(new HTTPEvent_KX(nCmd));
    // When parsing fails, m_jsValue becomes a JSON string holding the raw text, so "404 page not
    // found" and "" reach handlers as non-object values.
    if (!JsonRead::parse(text.toStdString(), pEvent->m_jsValue))
        pEvent->m_jsValue = Json::Value(text.toStdString());
    return pEvent;
}

// A small picture that names its file, as the stand-in's icons are.
std::string svgIcon(const char* szName)
{
    // The title makes each served body differ, so a downloaded icon can be compared byte for byte
    // with svgIcon() of the same name.
    return std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><title>)") +
           szName + "</title></svg>";
}

// Collects the first argument of each emission, in emission order, so tests can compare or count
// the UI types sent through signal_SetUiData.
QList<int> uiTypes(const QSignalSpy& spy)
{
    QList<int> types;
    for (const QList<QVariant>& args : spy)
        types.append(args.at(0).toInt());
    return types;
}

} // namespace

// The URL settings and side-bar column answers, the side bar filled from the previous
// run's column cache, and the outside browser's address found in its own config file.
class tst_SideBar : public QObject
{
    Q_OBJECT

private:
    // Tests plant caches here and expect initSideBar() to read them from this file.
    static QString cachePath()
    {
        return QCoreApplication::applicationDirPath() + "/temp/column/columnArray.ini";
    }

    // The folder is made first because init() removes temp; the text is stored encoded, as the
    // side bar reads it. A failed QVERIFY returns only from this helper, but the failure is still
    // recorded.
    static void writeCache(const QByteArray& json)
    {
        QVERIFY(QDir().mkpath(QFileInfo(cachePath()).path()));
        QFile file(cachePath());
        // Truncate so a shorter cache fully replaces a longer one left by an earlier write.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(
            QByteArray::fromStdString(Encryption::GetInstance()->encode(json.toStdString())));
    }

    // Written as plain text, not encoded, under the folder that XDG_CONFIG_HOME is pointed at.
    static void writeBrowserConfig(const QString& home, const QByteArray& text)
    {
        QVERIFY(QDir().mkpath(home + "/bitbrowser"));
        QFile file(home + "/bitbrowser/config.json");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    // "@" stands for the icon host: moc reads raw strings as plain ones, and a "//" that
    // falls outside its idea of a string hides every slot of the file.
    const QByteArray m_cache = QByteArray(R"([{"pos": 1, "left_img_url": "@img/a.png",
             "right_img_url": "@img/b.png", "jump_url": "j1"},
            {"pos": 2, "left_img_url": "c.png", "right_img_url": "@d.png"},
            {"pos": 1, "left_img_url": "", "type": 4},
            {"pos": 3, "left_img_url": "@e.png"},
            "not an object"])")
                                   .replace("@", "https://cdn.example/");

private slots:
    // Runs before every test function and every data row, so no cache or icon from an earlier row
    // survives, and the owner expectation changed by one test is put back to the current user.
    void init()
    {
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
        CacheFolder::expectOwners(::getuid(), ::getuid());
    }

    // Leaves no temp folder behind once all tests have run.
    void cleanupTestCase()
    {
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
    }

    // Of m_cache's five entries, the two with pos 1 become columns, the one with pos 2 becomes a
    // row, and the pos 3 entry and the bare string are dropped. A local name is the part after the
    // last "/", so ".../img/a.png" gives "a.png".
    void cacheSplitsIntoColumnsAndRows()
    {
        GlobleParam param;
        param.initSideBar(); // no cache yet: nothing changes
        QVERIFY(param.getSideBarColumn().isEmpty());

        writeCache(m_cache);
        param.initSideBar();
        const QJsonArray columns = param.getSideBarColumn();
        const QJsonArray rows = param.getSideBarRow();
        QCOMPARE(columns.size(), 2);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(columns.at(0)["left_img_local"].toString(), QString("a.png"));
        QCOMPARE(columns.at(0)["right_img_local"].toString(), QString("b.png"));
        QCOMPARE(columns.at(0)["jump_url"].toString(), QString("j1"));
        QVERIFY(!columns.at(1).toObject().contains("left_img_local"));
        QVERIFY(!rows.at(0).toObject().contains("left_img_local")); // no "/": no file name
        QVERIFY(!rows.at(0).toObject().contains("right_img_local"));

        // The spy is attached only after the first load, so it counts only the changes that
        // follow.
        QSignalSpy columnSpy(&param, &GlobleParam::jsonSideBarColumnChanged);
        // Re-reading identical content must not emit a change signal.
        param.initSideBar(); // same content: silent
        QCOMPARE(columnSpy.count(), 0);

        // An unreadable cache clears both lists, which is a change and emits exactly once.
        writeCache("this is not json");
        param.initSideBar();
        QVERIFY(param.getSideBarColumn().isEmpty() && param.getSideBarRow().isEmpty());
        QCOMPARE(columnSpy.count(), 1);
    }

    // A cache that is not the user's own regular file within the bound, or lies in another
    // user's folder, is read as none, and an answer names no icon file in such a folder; the
    // next answer replaces it, as it does a folder standing at its name, and what a link led
    // to stays as it was.
    void unfitCacheIsReadAsNoneAndReplaced_data()
    {
        // Each row names what is planted at or around the cache path before the side bar reads it.
        QTest::addColumn<QString>("planted");
        QTest::newRow("link to a file of the user") << "link";
        QTest::newRow("another user's file") << "owner";
        QTest::newRow("another user's folder") << "folder owner";
        QTest::newRow("one byte past the bound") << "large";
        QTest::newRow("a folder") << "folder";
    }

    // Every row plants an unfit cache, checks that it is ignored, then checks that a good answer
    // replaces it with a plain file the next start can read.
    void unfitCacheIsReadAsNoneAndReplaced()
    {
        QFETCH(QString, planted);
        writeCache(m_cache);
        QTemporaryDir outside;
        const QString qstrDecoy = outside.filePath("decoy.ini");
        if (planted == "link") {
            // The real cache moves outside and a link takes its place, so the decoy shows whether
            // any later write followed the link.
            QVERIFY(QFile::rename(cachePath(), qstrDecoy) && QFile::link(qstrDecoy, cachePath()));
        } else if (planted == "folder") {
            // A non-empty folder now stands where the cache file was.
            QVERIFY(QFile::remove(cachePath()) && QDir().mkpath(cachePath() + "/inside"));
        } else if (planted == "large") {
            // What follows the encoded text is not read by the decoding.
            QFile file(cachePath());
            // Pads with newlines to exactly kSideBarMaxBytes + 1 bytes: if the encoded file is N
            // bytes, kSideBarMaxBytes + 1 - N bytes are appended. The content still decodes, so
            // only the size can cause rejection.
            QVERIFY(file.open(QIODevice::Append) &&
                    file.write(QByteArray(int(GlobleParam::kSideBarMaxBytes + 1 - file.size()),
                                          '\n')) > 0);
        }
        const auto decoy = [&qstrDecoy] {
            QFile file(qstrDecoy);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        // Empty for every row but "link", where it holds the moved cache.
        const QByteArray decoyBefore = decoy();

        GlobleParam param;
        // Another user's: the test's own file or folders count as another's.
        const uid_t nUser = ::getuid();
        // Expecting uid + 1 makes the file, or the folder, that the test itself created count as
        // another user's.
        CacheFolder::expectOwners(planted == "owner" ? nUser + 1 : nUser,
                                  planted == "folder owner" ? nUser + 1 : nUser);
        param.initSideBar();
        // Taken before applySideBar, which fills the columns whether or not the cache was read.
        const bool bRead = !param.getSideBarColumn().isEmpty();
        // The no-op callback ignores any icon requests the call makes; only the local names that
        // result are checked.
        param.applySideBar(QJsonDocument::fromJson(m_cache).array(), [](const QString&) {});
        const bool bIconNamed = param.getSideBarColumn().at(0)["left_img_local"].isString();
        // Restored before the next answer so that slotGetColumn writes the cache under the real
        // owners, not the planted ones.
        CacheFolder::expectOwners(nUser, nUser);
        QVERIFY(!bRead);
        QCOMPARE(bIconNamed, planted != "folder owner");
        InterfaceRecv recv;
        // A single-column answer goes through the slot that is expected to save the cache.
        recv.slotGetColumn(
            answer(COLUMN_RESULT, R"({"code": 0, "ret_data": [{"pos": 1, "jump_url": "j"}]})")
                .get());
        const QFileInfo cached(cachePath());
        // The saved cache must be a regular file owned by the user, not the planted link or
        // folder.
        QVERIFY(cached.isFile() && !cached.isSymLink() && cached.ownerId() == ::getuid());
        // Only the cache remains: no planted folder and no leftover partial or temporary file.
        QCOMPARE(cached.dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"columnArray.ini"});
        GlobleParam nextStart;
        nextStart.initSideBar();
        QCOMPARE(nextStart.getSideBarColumn().size(), 1);
        // Whatever the link pointed to must be byte for byte as before.
        QCOMPARE(decoy(), decoyBefore);
    }

    // qputenv stays set for the rest of the process; only this test reads the browser config.
    void browserAddressUnderConfigHome()
    {
        QTemporaryDir home;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path()));
        GlobleParam param;
        QCOMPARE(param.getBrowserUrl(), std::string()); // no config file yet

        // A number where text is expected yields an empty address.
        writeBrowserConfig(home.path(), R"({"localServerAddress": 54345})");
        QCOMPARE(param.getBrowserUrl(), std::string()); // not text
        // An unterminated document yields an empty address.
        writeBrowserConfig(home.path(), "{\"localServerAddress\": \"http://127.0.0.1:54345");
        QCOMPARE(param.getBrowserUrl(), std::string()); // malformed

        // A "//" comment inside the file is tolerated and the address is returned as written.
        writeBrowserConfig(home.path(), "{ // by the browser\n"
                                        "\"localServerAddress\": \"http://127.0.0.1:54345/\"}");
        QCOMPARE(param.getBrowserUrl(), std::string("http://127.0.0.1:54345/"));
        QVERIFY(QFile::remove(home.path() + "/bitbrowser/config.json"));
        // Once found, the address is kept by this GlobleParam and survives deletion of the file.
        QCOMPARE(param.getBrowserUrl(), std::string("http://127.0.0.1:54345/")); // cached
    }

    void urlSettings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("urls"); // forgotten password, redeem help, settings, Google
        QTest::addColumn<QString>("banned");
        QTest::addColumn<QList<int>>("ui");
        QTest::addColumn<QByteArray>("carousel");
        // Seed values for forgotten password, redeem help, settings and Google; rows that must
        // change nothing expect exactly these.
        const QStringList before{"f0", "c0", "s0", "g0"};

        QTest::newRow("full")
            << QByteArray(R"({"code": 0, "msg": "ok", "ret_data": {
                   "reset_pass_url": "f", "cdk_help_url": "c", "proxy_help_url": "s",
                   "google_login_url": "g",
                   "ban_process": [{"process": "a.exe"}, {"process": "b.exe"}],
                   "pc_qt_middle_img_rotation": [{"img": "m"}],
                   "pc_login_img_rotation": [{"img": "l"}]}})")
            << QStringList{"f", "c", "s", "g"} << "a.exe,b.exe" << QList<int>{125, 181}
            << QByteArray(R"([{"img":"m"}])");
        // A string "0" code is accepted; absent URLs become empty except Google, which keeps g0,
        // and an empty ban list gives "". A middle rotation that is an object leaves the carousel
        // null.
        QTest::newRow("partial") << QByteArray(R"({"code": "0", "ret_data": {
                   "reset_pass_url": "f", "ban_process": [], "pc_qt_middle_img_rotation": {}}})")
                                 << QStringList{"f", "", "", "g0"} << "" << QList<int>{}
                                 << QByteArray("null");
        // Wrongly typed URLs clear their values, except the Google array, which keeps g0; an
        // object ban list and a string login rotation leave "old" and no UI types.
        QTest::newRow("wrong member types")
            << QByteArray(R"({"code": 0, "ret_data": {"reset_pass_url": 7,
                   "google_login_url": ["g"], "ban_process": {"process": "x"},
                   "pc_login_img_rotation": "l"}})")
            << QStringList{"", "", "", "g0"} << "old" << QList<int>{} << QByteArray("null");
        // A non-zero code ignores the whole ret_data, even its valid members.
        QTest::newRow("refused") << QByteArray(R"({"code": 1, "msg": "no", "ret_data": {
                   "reset_pass_url": "f", "ban_process": [], "pc_login_img_rotation": []}})")
                                 << before << "old" << QList<int>{} << QByteArray("null");
        QTest::newRow("data not an object")
            << QByteArray(R"({"code": 0, "ret_data": [{"reset_pass_url": "f"}]})") << before
            << "old" << QList<int>{} << QByteArray("null");
        // Non-JSON text arrives as a JSON string and, like an array ret_data, changes nothing.
        QTest::newRow("not an object") << QByteArray("404 page not found") << before << "old"
                                       << QList<int>{} << QByteArray("null");
    }

    void urlSettings()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, urls);
        QFETCH(QString, banned);
        QFETCH(QList<int>, ui);
        QFETCH(QByteArray, carousel);
        GlobleParam param;
        InterfaceRecv recv;
        delete SearchManager::GetInstance(); // a fresh store for every row
        // Seeded through the setters so every row starts from the same values that "before"
        // expects.
        param.setForgetPassUrl("f0");
        param.setCdkHelpUrl("c0");
        param.setProgramSettingUrl("s0");
        param.setGoogleLoginUrl("g0");
        param.setBanProcess("old");
        QSignalSpy spy(&recv, &InterfaceProcBase::signal_SetUiData);

        recv.slotGetUrl(answer(URL_RESULT, text).get());
        QCOMPARE((QStringList{param.getForgetPassUrl(), param.getCdkHelpUrl(),
                              param.getProgramSettingUrl(), param.getGoogleLoginUrl()}),
                 urls);
        QCOMPARE(param.getBanProcess(), banned);
        QCOMPARE(uiTypes(spy), ui);
        Json::Value expected;
        // "null" parses to a null Json::Value, which is what an untouched carousel compares equal
        // to.
        QVERIFY(JsonRead::parse(carousel.toStdString(), expected));
        QVERIFY(SearchManager::GetInstance()->getCarouselDataJson() == expected);
        // A 181 emission is expected exactly when a login image array was stored, as in "full".
        QCOMPARE(SearchManager::GetInstance()->getLoginImgDataJson().isArray(), ui.contains(181));
    }

    // Icons come from the stand-in service; entries share one, some name no file, and one
    // is no picture at all.
    void columnAnswerFetchesEachIconOnceAndIsShownAtTheNextStart()
    {
        // Icons and the column API are both served by the sandbox; its request log later shows
        // which icons were fetched.
        SandboxService service;
        QVERIFY(service.start());
        for (const char* szName : {"a.png", "b.png", "c.png", "d.png", "e.png"}) {
            Json::Value icon;
            icon["route"] = std::string("/icons/") + szName;
            icon["mode"] = "body";
            // e.png is served as plain text, so it can never be kept as a picture and is asked for
            // again on every push.
            icon["body"] = std::string(szName) == "e.png" ? std::string("not a picture")
                                                          : svgIcon(szName);
            QVERIFY(service.script(icon));
        }
        const std::string strIcons = service.resUrl().toStdString() + "/icons/";
        Json::Value entries;
        // Each "@" becomes the icon base URL. The entries ending in "..", "." or the bare folder,
        // and "a.png" with no "/", name no usable file.
        const std::string strEntries = R"([
            {"pos": 1, "type": 1, "jump_url": "j1", "data": {"en": {"name": "A"}},
             "left_img_url": "@a.png", "right_img_url": "@b.png"},
            {"pos": 2, "left_img_url": "@c.png", "right_img_url": "@d.png"},
            {"pos": 3, "left_img_url": "@e.png"},
            {"pos": 1, "left_img_url": "@a.png", "right_img_url": "@.."},
            {"pos": 1, "left_img_url": "a.png", "right_img_url": "@."},
            {"pos": 2, "left_img_url": "@"}])";
        QVERIFY(JsonRead::parse(QString::fromStdString(strEntries)
                                    .replace("@", QString::fromStdString(strIcons))
                                    .toStdString(),
                                entries));
        Json::Value column;
        column["route"] = "/api/client/get_column_v2";
        column["mode"] = "body";
        column["body"]["code"] = 0;
        column["body"]["ret_data"] = entries;
        QVERIFY(service.script(column));

        GlobleParam param;
        InterfaceRecv recv;
        // Static data is initialised and the login domain points requests at the sandbox API
        // rather than a real server.
        recv.InitStaticData();
        recv.SetLoginDomian(service.apiUrl().toStdString());
        QSignalSpy spy(&recv, &InterfaceProcBase::signal_SetUiData);
        recv.pushGetColumn();
        // Each push is expected to produce three emissions of type 150.
        QTRY_COMPARE_WITH_TIMEOUT(uiTypes(spy).count(150), 3, kWaitMs);
        recv.pushGetColumn(); // the pictures are on disk now, the other is asked for again
        QTRY_COMPARE_WITH_TIMEOUT(uiTypes(spy).count(150), 6, kWaitMs);
        // Draining the pool and processing events delivers any queued signals, so the count of six
        // proves nothing extra arrived.
        QVERIFY(MyThreadPoolBase::GetInstance()->waitForDone(kWaitMs));
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 6);

        QStringList paths;
        for (const Json::Value& entry : service.log())
            paths.append(QString::fromStdString(JsonRead::getString(entry, "path")));
        // e.png is requested at least once per push because it is never saved; it is removed
        // before the exact comparison.
        QVERIFY(paths.removeAll("/icons/e.png") >= 2);
        paths.sort();
        // Across both pushes, a.png, b.png and c.png are fetched once each even though a.png is
        // shared by several entries; d.png is never fetched.
        QCOMPARE(paths, (QStringList{"/api/client/get_column_v2", "/api/client/get_column_v2",
                                     "/icons/a.png", "/icons/b.png", "/icons/c.png"}));
        const QString qstrIcons = QCoreApplication::applicationDirPath() + "/temp/column/";
        QFile icon(qstrIcons + "a.png");
        QVERIFY(icon.open(QIODevice::ReadOnly));
        QCOMPARE(icon.readAll(), QByteArray::fromStdString(svgIcon("a.png")));
        QVERIFY(!QFile::exists(qstrIcons + "e.png"));
        // The rejected picture leaves neither the file nor its partial download behind.
        QVERIFY(!QFile::exists(CacheFolder::partPathOf(qstrIcons + "e.png")));

        const QJsonArray columns = param.getSideBarColumn();
        const QJsonArray rows = param.getSideBarRow();
        // Three pos 1 entries become columns, two pos 2 entries become rows, and the pos 3 entry
        // is dropped.
        QCOMPARE(columns.size(), 3);
        QCOMPARE(rows.size(), 2);
        QCOMPARE(columns.at(0)["left_img_local"].toString(), QString("a.png"));
        QCOMPARE(columns.at(0)["right_img_local"].toString(), QString("b.png"));
        QCOMPARE(columns.at(0)["jump_url"].toString(), QString("j1"));
        QCOMPARE(rows.at(0)["left_img_local"].toString(), QString("c.png"));
        QVERIFY(!rows.at(0).toObject().contains("right_img_local"));
        QVERIFY(!columns.at(1).toObject().contains("right_img_local"));
        // This is the entry whose names are "a.png" without a "/" and ".../.", so neither side
        // gets a local name.
        QVERIFY(!columns.at(2).toObject().contains("left_img_local"));
        QVERIFY(!columns.at(2).toObject().contains("right_img_local"));
        QVERIFY(!rows.at(1).toObject().contains("left_img_local"));

        std::string strCache;
        QVERIFY(CConfig::ReadFileText(GlobleParam::sideBarCachePath(), strCache));
        Json::Value cached;
        QVERIFY(JsonRead::parse(Encryption::GetInstance()->decode(strCache), cached));
        QVERIFY(cached == entries); // as received, without the local names

        GlobleParam nextStart;
        nextStart.initSideBar();
        // The next start rebuilds identical arrays, local names included, from the saved entries
        // and the icons on disk.
        QCOMPARE(nextStart.getSideBarColumn(), columns);
        QCOMPARE(nextStart.getSideBarRow(), rows);
    }

    // A refused answer changes nothing. An answer shown is saved when its file stays within
    // the bound the next start reads: one just at it is read back, the next larger one (four
    // bytes past it, as an encoded file's size is a multiple of four) leaves the file as it was.
    void columnAnswerSavedWithinTheBound_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("bShown");
        QTest::addColumn<bool>("bSaved");
        // Rows whose answer is refused or malformed must neither show nor save anything.
        QTest::newRow("refused") << QByteArray(R"({"code": 1, "ret_data": [{"pos": 1}]})") << false
                                 << false;
        QTest::newRow("data not an array")
            << QByteArray(R"({"code": 0, "ret_data": {"pos": 1}})") << false << false;
        QTest::newRow("not an object") << QByteArray("404 page not found") << false << false;
        // One column, its address padding the saved text to the largest that fits the bound.
        const auto entriesOf = [](std::size_t nPad) {
            Json::Value entries(Json::arrayValue);
            entries[0]["pos"] = 1;
            entries[0]["jump_url"] = std::string(nPad, 'j');
            return entries;
        };
        // Styled length of the entries with an empty address; any padding adds to it exactly.
        const std::size_t nLaidOut = entriesOf(0).toStyledString().size();
        // Measures the encoded size of a text of the same length; the search assumes the encoded
        // size depends only on length.
        const auto fileSize = [nLaidOut](std::size_t nPad) {
            return qint64(
                Encryption::GetInstance()->encode(std::string(nLaidOut + nPad, 'j')).size());
        };
        // Starts from the encoder's estimate and grows the padding while one more character still
        // fits, ending at the largest padding that fits.
        std::size_t nPad = Encryption::largestPlainFor(GlobleParam::kSideBarMaxBytes) - nLaidOut;
        while (fileSize(nPad + 1) <= GlobleParam::kSideBarMaxBytes)
            ++nPad;
        // The largest padding must fill the bound exactly, so the next row lands just past it.
        QCOMPARE(fileSize(nPad), GlobleParam::kSideBarMaxBytes);
        // nPast 0 gives the largest answer that is still saved; nPast 1 is still shown but must
        // leave the old cache in place.
        for (const std::size_t nPast : {0, 1}) {
            Json::Value answer;
            answer["code"] = 0;
            answer["ret_data"] = entriesOf(nPad + nPast);
            QTest::newRow(nPast ? "file one past the bound" : "file at the bound")
                << QByteArray::fromStdString(answer.toStyledString()) << true << !nPast;
        }
    }

    void columnAnswerSavedWithinTheBound()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, bShown);
        QFETCH(bool, bSaved);
        // m_cache yields two columns, so a shown answer is recognised by dropping to one.
        writeCache(m_cache);
        GlobleParam param;
        param.initSideBar();
        const QJsonArray before = param.getSideBarColumn();
        InterfaceRecv recv;
        QSignalSpy spy(&param, &GlobleParam::jsonSideBarColumnChanged);

        recv.slotGetColumn(answer(COLUMN_RESULT, text).get());
        QCOMPARE(spy.count(), int(bShown));
        QCOMPARE(param.getSideBarColumn().size(), bShown ? 1 : 2);
        GlobleParam nextStart;
        nextStart.initSideBar();
        // An unsaved answer leaves the next start with the columns from m_cache.
        QCOMPARE(nextStart.getSideBarColumn(), bSaved ? param.getSideBarColumn() : before);
    }

    void middleImageShownOnlyOnceOnDisk()
    {
        QTemporaryDir folder;
        InterfaceRecv recv;
        QSignalSpy spy(&recv, &InterfaceProcBase::signal_SetUiData);
        // Empty text is not JSON, so the event carries an empty string; only the file path matters
        // to this slot.
        auto pEvent = answer(MIDIMG_DOWNLOAD_RESULT, "");
        pEvent->m_strFilePath = folder.filePath("activity.png").toStdString();
        // No file exists yet at the path, so nothing is emitted.
        recv.slotDownMidImage(pEvent.get());
        QCOMPARE(spy.count(), 0);

        QFile file(folder.filePath("activity.png"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("png") == 3);
        file.close();
        // The same event, now with a file at its path, emits type 152 exactly once.
        recv.slotDownMidImage(pEvent.get());
        QCOMPARE(uiTypes(spy), QList<int>{152});
    }
};


// Runs with a QCoreApplication and no GUI; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp.
QTEST_GUILESS_MAIN(tst_SideBar)
#include "tst_SideBar.moc"
