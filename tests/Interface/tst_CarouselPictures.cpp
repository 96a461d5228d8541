// Promotional pictures against the stand-in service: carousel entries point at cached
// files, a present file is not fetched again, one fetch per target, and anything that is
// not a bounded image from a web server leaves nothing in the cache.
#include "CountingInterfaceRecv.h"
#include "SandboxService.h"

#include "DataManager/Download/DownloadManager.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"
#include "PublicModule/HttpCurl/httpBase/HTTPEvent_KX.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Wait bound for settle and the QTRY checks, scaled by QEL_TIME_FACTOR: a factor of 1 gives 10000
// ms, and a factor of 3 gives 30000 ms.
constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;
// Owner id handed to chown so that the cache folder belongs to someone other than the test. Only
// the root-only "another user's" row of folderAddressRemovesNothing uses it.
const uid_t kNobody = 65534;

// Returns "<missing>" when the file cannot be opened. An absent file then fails a comparison with
// expected bytes, and even an empty expected value cannot match it.
QByteArray readAll(const QString& qstrPath)
{
    QFile file(qstrPath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Builds <app dir>/temp/<folder>, for example "carousel" gives <app dir>/temp/carousel. init wipes
// all of temp, so every test starts with empty caches.
QString cacheDir(const char* szFolder)
{
    return QCoreApplication::applicationDirPath() + "/temp/" + szFolder;
}

// A small picture that names its file.
std::string svgNamed(const QString& qstrName)
{
    // The title holds the name, so a cached file's bytes show which route filled it. A file
    // written under another picture's name would not compare equal to svgNamed of its own name.
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><title>)" +
           qstrName.toStdString() + "</title></svg>";
}

// Every element gets the same variant address, which is an empty string when qstrHk is omitted,
// and the same jump address. The element order follows urls.
Json::Value images(const QStringList& urls, const QString& qstrHk = QString())
{
    // arrayValue makes an empty urls list give [] rather than a null value.
    Json::Value array(Json::arrayValue);
    for (const QString& qstrUrl : urls) {
        Json::Value element;
        element["img_url"] = qstrUrl.toStdString();
        element["img_url_hk"] = qstrHk.toStdString();
        element["jump_url"] = "https:x";
        array.append(element);
    }
    return array;
}

} // namespace

class tst_CarouselPictures : public QObject
{
    Q_OBJECT

private:
    // Holds the pictures the service is started with through --files. verifyFetched compares
    // cached copies against its alpha.png.
    QTemporaryDir m_files;
    SandboxService m_service;
    // Created in initTestCase only after the service has started, and released in cleanupTestCase
    // after the singletons are deleted.
    std::unique_ptr<GlobleParam> m_param;
    std::unique_ptr<CountingInterfaceRecv> m_recv;

    QString fileUrl(const QString& qstrName) const
    {
        return m_service.resUrl() + "/files/" + qstrName;
    }

    // The bool from the comparison adds 0 or 1 per log entry. Two logged requests for
    // "/files/alpha.png" give 2.
    int fetchesOf(const QString& qstrPath)
    {
        int nCount = 0;
        for (const Json::Value& entry : m_service.log())
            nCount += JsonRead::getString(entry, "path") == qstrPath.toStdString();
        return nCount;
    }

    // QVERIFY inside a void helper only returns from this helper on failure. The calling test goes
    // on, although the failure is still recorded.
    void writeFile(const QString& qstrName, const QByteArray& bytes)
    {
        QFile file(m_files.filePath(qstrName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Parses the carousel and waits until every request it started has ended: an entry
    // whose file another request is fetching ends only after a retry.
    void parseCarousel(const Json::Value& array)
    {
        // The JSON is set first: the later parse consumes it, and a second begin call with nothing
        // set yields no entries.
        SearchManager::GetInstance()->setCarouselDataJson(array);
        SearchManager::GetInstance()->beginRarseCarouselData();
        // settle must see every request the parse started end, including an entry that waits on
        // another request's file and ends only after its retry.
        QVERIFY(m_recv->settle(kWaitMs));
    }

    // Hands the carousel pictures of these names, each held by the service the time given,
    // to the screens and waits until they are fetched.
    bool fetchCarousel(const QStringList& names, const QList<int>& delaysMs)
    {
        // Stops at the first route the service refuses and returns false without parsing anything.
        // The caller's QVERIFY then reports it.
        QStringList urls;
        for (int n = 0; n < names.size(); ++n) {
            Json::Value picture;
            picture["route"] = "/pictures/" + names[n].toStdString();
            picture["mode"] = "body";
            picture["body"] = svgNamed(names[n]);
            // delaysMs.value(n) gives 0 when the list is shorter than names. A name listed twice
            // scripts its route twice, once per request.
            picture["delay_ms"] = delaysMs.value(n);
            if (!m_service.script(picture))
                return false;
            urls.append(m_service.resUrl() + "/pictures/" + names[n]);
        }
        SearchManager::GetInstance()->setCarouselDataJson(images(urls));
        SearchManager::GetInstance()->beginRarseCarouselData();
        return m_recv->settle(kWaitMs);
    }

    // Hands the pictures at `urls` to the screens of the folder's kind; the activity
    // picture takes the second as its variant.
    void showPictures(const QString& qstrFolder, const QStringList& urls)
    {
        // Dispatches on the cache folder's name. Any name other than the three listed, for example
        // "column", takes the side-bar branch.
        if (qstrFolder == "carousel") {
            SearchManager::GetInstance()->setCarouselDataJson(images(urls));
            SearchManager::GetInstance()->beginRarseCarouselData();
        } else if (qstrFolder == "loginview") {
            SearchManager::GetInstance()->setLoginImgDataJson(images(urls));
            SearchManager::GetInstance()->beginParseLoginImgData();
        } else if (qstrFolder == "activity") {
            Json::Value retData;
            // urls.value gives an empty string for a missing entry, so a single url leaves the
            // variant address empty.
            retData["middle_img"]["img"] = urls.value(0).toStdString();
            retData["middle_img_hk"]["img"] = urls.value(1).toStdString();
            DownloadManager::GetInstance()->addMiddleImgByJson(retData);
        } else {
            // Builds a side-bar answer with code 0 and one pos 2 entry per url, then hands it
            // straight to slotGetColumn. The side-bar path is driven this way without sending a
            // request.
            HTTPEvent_KX answer(COLUMN_RESULT);
            answer.m_jsValue["code"] = 0;
            for (const QString& qstrUrl : urls) {
                Json::Value entry;
                entry["pos"] = 2;
                entry["left_img_url"] = qstrUrl.toStdString();
                answer.m_jsValue["ret_data"].append(entry);
            }
            m_recv->slotGetColumn(&answer);
        }
    }

    // Every caller fetched alpha.png, so the cached file must equal the source byte for byte.
    void verifyFetched(const QString& qstrCached)
    {
        QFile cached(qstrCached);
        QFile source(m_files.filePath("alpha.png"));
        QVERIFY(cached.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QCOMPARE(cached.readAll(), source.readAll());
    }

private slots:
    void initTestCase()
    {
        // An 8x8 semi-transparent image gives a real PNG for the "good picture" cases.
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(QColor(200, 20, 20, 120));
        QVERIFY(picture.save(m_files.filePath("alpha.png")));
        writeFile("text.png", "this is not a picture");
        // big.png is 9 MiB of zeros with alpha.png's bytes at its start. It begins like an image
        // but is larger than the picture bound.
        QByteArray big(9 * 1024 * 1024, '\0');
        QFile png(m_files.filePath("alpha.png"));
        QVERIFY(png.open(QIODevice::ReadOnly));
        // Replacing png.size() bytes at offset 0 keeps the array at exactly 9 MiB.
        big.replace(0, int(png.size()), png.readAll()); // an image header, over the bound
        writeFile("big.png", big);
        // The files must exist before the service starts, since it is pointed at this folder.
        QVERIFY(m_service.start({"--files", m_files.path()}));
        m_param.reset(new GlobleParam);
        m_recv.reset(new CountingInterfaceRecv);
    }

    void init()
    {
        // Removed before each test and each data row, so any cache file seen afterwards was
        // written by that test.
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
        m_service.reset();
    }

    // Deletes the SearchManager and DownloadManager singletons before m_recv is released.
    void cleanupTestCase()
    {
        delete SearchManager::GetInstance();
        delete DownloadManager::GetInstance();
        m_recv.reset();
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
    }

    void carouselEntriesShowCachedFiles()
    {
        // Two elements share a file name and the variant equals the main address.
        parseCarousel(images({fileUrl("alpha.png"), fileUrl("alpha.png")}, fileUrl("alpha.png")));
        // One entry per array element, even though both elements name the same file.
        const QList<QObject*> entries = SearchManager::GetInstance()->getCarouseData();
        QCOMPARE(entries.size(), 2);
        const QString qstrCached = cacheDir("carousel") + "/alpha.png";
        for (QObject* pObject : entries) {
            auto* pEntry = static_cast<CarouseData*>(pObject);
            QCOMPARE(pEntry->getDataType(), int(Data_CarouseData));
            // Both the main and the variant path are file URLs of the single cached alpha.png,
            // because the variant address equals the main one.
            QCOMPARE(pEntry->getLocalPath(), QUrl::fromLocalFile(qstrCached).toString());
            QCOMPARE(pEntry->getLocalHkPath(), QUrl::fromLocalFile(qstrCached).toString());
        }
        QVERIFY(QFile::exists(qstrCached));
        // Two elements and a variant all name alpha.png, yet only one request reached the service.
        QCOMPARE(fetchesOf("/files/alpha.png"), 1);
        QFile cached(qstrCached);
        QFile source(m_files.filePath("alpha.png"));
        QVERIFY(cached.open(QIODevice::ReadOnly) && source.open(QIODevice::ReadOnly));
        QCOMPARE(cached.readAll(), source.readAll());

        // Present: not fetched again; the array was used up by the parse.
        SearchManager::GetInstance()->beginRarseCarouselData();
        // With no array set again, a second parse yields no entries.
        QVERIFY(SearchManager::GetInstance()->getCarouseData().isEmpty());
        // The sign-in pictures use their own cache folder, so this fetches alpha.png a second
        // time. Waiting for its file ensures that the fetch ended before the next parse.
        SearchManager::GetInstance()->setLoginImgDataJson(images({fileUrl("alpha.png")}));
        SearchManager::GetInstance()->beginParseLoginImgData();
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(cacheDir("loginview") + "/alpha.png"), kWaitMs);
        parseCarousel(images({fileUrl("alpha.png")}));
        // The count stays at 2 because the carousel copy is already present and is not requested.
        QCOMPARE(fetchesOf("/files/alpha.png"), 2); // the sign-in copy only
    }

    void badPicturesLeaveNothing_data()
    {
        // "files/" rows are placed under the service's address. "fetches" counts requests that
        // m_recv sees finish: 0 means the address never starts a request.
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("fetches");
        QTest::newRow("404") << "files/missing.png" << 1;
        QTest::newRow("not an image") << "files/text.png" << 1;
        QTest::newRow("over the bound") << "files/big.png" << 1;
        QTest::newRow("over the bound, no length") << "files/big.png?chunked=1" << 1;
        QTest::newRow("file address") << "file:/etc/hostname" << 0;
        QTest::newRow("ftp address") << "ftp:x/a.png" << 0;
        QTest::newRow("dot name") << "files/.." << 0;
    }

    void badPicturesLeaveNothing()
    {
        QFETCH(QString, url);
        QFETCH(int, fetches);
        const QString qstrUrl =
            url.startsWith("files/") ? m_service.resUrl() + "/" + url : url.replace("x/", "//x/");
        // Taking the count first isolates the requests this parse adds.
        const int nBefore = m_recv->finished();
        parseCarousel(images({qstrUrl}));
        QCOMPARE(m_recv->finished(), nBefore + fetches);
        QDir cache(cacheDir("carousel"));
        // QDir::Hidden also lists dot files, so a leftover hidden partial download would fail the
        // comparison.
        QCOMPARE(cache.entryList(QDir::Files | QDir::Hidden), QStringList());
    }

    // A slide whose picture is not in the cache would be blank: an address naming no file, a
    // failed download, a variant missing in the language.
    void slidesHaveCachedPictures_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("lang");       // switched to once the downloads ended
        QTest::addColumn<QStringList>("slides"); // their click addresses
        QTest::newRow("carousel") << "carousel"
                                  << "_en" << QStringList{"e0", "e3"};
        QTest::newRow("sign-in") << "loginview"
                                 << "_en" << QStringList{"e0", "e3"};
        QTest::newRow("carousel, Hong Kong") << "carousel"
                                             << "_zh_hk" << QStringList{"e0"};
    }

    // The four elements are a good picture, an address ending in "/files/" with no name, a missing
    // file, and a good picture whose variant is missing. The _en rows expect e0 and e3, and the
    // Hong Kong row drops e3 as well.
    void slidesHaveCachedPictures()
    {
        QFETCH(QString, folder);
        QFETCH(QString, lang);
        QFETCH(QStringList, slides);
        const QString qstrGood = fileUrl("alpha.png");
        const QString qstrNoName = m_service.resUrl() + "/files/";
        const QString qstrFailed = fileUrl("missing.png");
        const QList<QStringList> pictures{{qstrGood, qstrGood},
                                          {qstrNoName, qstrNoName},
                                          {qstrFailed, qstrFailed},
                                          {qstrGood, fileUrl("missing-hk.png")}};
        Json::Value array(Json::arrayValue);
        for (const QStringList& picture : pictures) {
            Json::Value element;
            element["img_url"] = picture[0].toStdString();
            element["img_url_hk"] = picture[1].toStdString();
            // array.size() is read before append, so the jump codes run "e0" to "e3".
            element["jump_url"] = "e" + std::to_string(array.size());
            array.append(element);
        }
        SearchManager* pSearch = SearchManager::GetInstance();
        const bool bCarousel = folder == "carousel";
        // The language is saved here and restored before the comparison, so a failed check does
        // not leave later tests in another language.
        const QString qstrLang = m_param->getLangCode();
        m_param->setLangCode("_en");
        if (bCarousel) {
            pSearch->setCarouselDataJson(array);
            pSearch->beginRarseCarouselData();
        } else {
            pSearch->setLoginImgDataJson(array);
            pSearch->beginParseLoginImgData();
        }
        // The lambda reads the list at each call, so it reflects the language in force when it is
        // called.
        const auto shown = [&]() {
            QStringList codes;
            for (QObject* pObject :
                 bCarousel ? pSearch->getCarouseData() : pSearch->getLoginImgData())
                codes.append(static_cast<CarouseData*>(pObject)->getCode());
            return codes;
        };
        // The language is switched only after settle, so the filter applies to finished downloads.
        QVERIFY(m_recv->settle(kWaitMs));
        m_param->setLangCode(lang);
        const QStringList after = shown();
        m_param->setLangCode(qstrLang);
        QCOMPARE(after, slides);
    }

    void middlePicture()
    {
        DownloadManager* pManager = DownloadManager::GetInstance();
        // Nothing has been added yet, so index 0 gives an empty string.
        QCOMPARE(pManager->getMiddleParam(0), QString());
        Json::Value retData;
        retData["middle_img"]["url"] = "https:jump";
        retData["middle_img"]["img"] = fileUrl("alpha.png").toStdString();
        pManager->addMiddleImgByJson(retData);
        const QString qstrCached = cacheDir("activity") + "/alpha.png";
        // The local path is returned at once, before the download ends, which is why the file is
        // then waited for.
        QCOMPARE(pManager->getMiddleParam(0), QUrl::fromLocalFile(qstrCached).toString());
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(qstrCached), kWaitMs);
        QVERIFY(pManager->getQmlObjByKey("middle_img", 1));
        QVERIFY(!pManager->getQmlObjByKey("middle_img", 2));

        // An empty object keeps the earlier data: index 1 still holds the remote picture address
        // given before.
        pManager->addMiddleImgByJson(Json::Value(Json::objectValue)); // kept as it was
        QCOMPARE(pManager->getMiddleParam(1), fileUrl("alpha.png"));
    }

    // What stands at a picture's name and is not a picture file of ours within the download
    // cap is gone before the screens get its address, and the picture is fetched: a FIFO
    // stops whoever opens it, a folder would stop every download. One just at the cap is kept.
    void plantedEntryIsReplaced_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("planted");
        // Each row plants one kind of entry at the cache name alpha.png in the named folder before
        // the picture is shown.
        QTest::newRow("carousel, FIFO") << "carousel"
                                        << "fifo";
        QTest::newRow("carousel, folder") << "carousel"
                                          << "folder";
        QTest::newRow("carousel, another user's file") << "carousel"
                                                       << "owner";
        QTest::newRow("carousel, over the download cap") << "carousel"
                                                         << "large";
        QTest::newRow("carousel, at the download cap") << "carousel"
                                                       << "at the cap";
        QTest::newRow("activity, FIFO") << "activity"
                                        << "fifo";
        QTest::newRow("side bar, FIFO") << "column"
                                        << "fifo";
        QTest::newRow("side bar, folder") << "column"
                                          << "folder";
        QTest::newRow("carousel, link to a file of the user") << "carousel"
                                                              << "link";
        QTest::newRow("side bar, link to a file of the user") << "column"
                                                              << "link";
    }

    void plantedEntryIsReplaced()
    {
        QFETCH(QString, folder);
        QFETCH(QString, planted);
        const QString qstrCached = cacheDir(qPrintable(folder)) + "/alpha.png";
        const QByteArray path = QFile::encodeName(qstrCached);
        // For "folder", alpha.png is made a directory with a child, so it is not empty. The other
        // rows only create the cache folder.
        QVERIFY(QDir().mkpath(planted == "folder" ? qstrCached + "/inside"
                                                  : cacheDir(qPrintable(folder))));
        if (planted == "fifo")
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        else if (planted == "owner")
            QVERIFY(WebRecv::writeFileAtomically(qstrCached, "x"));
        else if (planted == "large" || planted == "at the cap")
            QVERIFY(WebRecv::writeFileAtomically(
                qstrCached,
                QByteArray(int(WebRecv::kPictureMaxBytes + (planted == "large")), 'x')));
        // The user's file lies outside the cache, so a write through the link would be seen in it
        // later.
        QTemporaryDir user;
        const QString qstrUserFile = user.filePath("letter.png");
        if (planted == "link") {
            QFile letter(qstrUserFile);
            QVERIFY(letter.open(QIODevice::WriteOnly) && letter.write("the user's") > 0);
            QVERIFY(QFile::link(qstrUserFile, qstrCached));
        }

        // Another user's: the test's own file counts as another's.
        const uid_t nUser = ::getuid();
        CacheFolder::expectOwners(planted == "owner" ? nUser + 1 : nUser, nUser);
        showPictures(folder, {fileUrl("alpha.png")});
        // Restored right after showPictures, so only that call sees the shifted owner and later
        // rows use the real uid.
        CacheFolder::expectOwners(nUser, nUser);
        // Checked before settle, so the planted entry must be gone by the time the screens get the
        // address. lstat does not follow a link, so a planted link itself fails the S_ISREG test.
        struct stat info;
        QVERIFY(::lstat(path.constData(), &info) != 0 ||
                (S_ISREG(info.st_mode) && info.st_uid == nUser));
        QVERIFY(m_recv->settle(kWaitMs));
        // The at-the-cap file is kept untouched, so its size is still kPictureMaxBytes. Every
        // other row must hold a freshly fetched alpha.png.
        if (planted == "at the cap")
            QCOMPARE(QFileInfo(qstrCached).size(), WebRecv::kPictureMaxBytes);
        else
            verifyFetched(qstrCached);
        // The link's target keeps its text, so nothing was written through the link.
        if (planted == "link")
            QCOMPARE(readAll(qstrUserFile), QByteArray("the user's"));
    }

    // A name as long as the system allows (255 bytes) is fetched.
    void longestNamesAreFetched()
    {
        const QString qstrName = QString(251, 'n') + ".png";
        QVERIFY(fetchCarousel({qstrName}, {0}));
        QCOMPARE(readAll(cacheDir("carousel") + "/" + qstrName),
                 QByteArray::fromStdString(svgNamed(qstrName)));
        // Exactly one entry with the long name: no partial or temporary file is left beside it.
        QCOMPARE(QDir(cacheDir("carousel")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{qstrName});
    }

    // Pictures of one answer fetched at once share no file, nor does a picture fetched beside
    // one cached before, whatever their names: each is cached holding its own bytes, and no
    // part file is left. A download left to the one writing its file is no failed request:
    // it leaves no error file.
    void picturesFetchedAtOnceShareNoFile_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<int>>("delaysMs");
        QTest::addColumn<QStringList>("before"); // cached before the answer
        QTest::newRow("one named as the other's part file")
            << QStringList{"a.png", "a.png.part"} << QList<int>{800, 300} << QStringList();
        QTest::newRow("one picture twice")
            << QStringList{"a.png", "a.png"} << QList<int>{1500, 1500} << QStringList();
        QTest::newRow("one cached, named as the other's part file")
            << QStringList{"a.png"} << QList<int>{300} << QStringList{"a.png.part"};
        const QString qstrLongest = QString(251, 'n') + ".png";
        // The SHA-256 hex digest of the longest name plus ".partial" is planted as a cached file,
        // so it sits beside the fetch of that name.
        const QByteArray digest =
            QCryptographicHash::hash(qstrLongest.toUtf8(), QCryptographicHash::Sha256).toHex();
        QTest::newRow("the longest name, one cached named by its digest")
            << QStringList{qstrLongest} << QList<int>{300} << QStringList{digest + ".partial"};
    }

    void picturesFetchedAtOnceShareNoFile()
    {
        QFETCH(QStringList, names);
        QFETCH(QList<int>, delaysMs);
        QFETCH(QStringList, before);
        QVERIFY(QDir().mkpath(cacheDir("carousel")));
        for (const QString& qstrName : before)
            QVERIFY(WebRecv::writeFileAtomically(cacheDir("carousel") + "/" + qstrName,
                                                 QByteArray::fromStdString(svgNamed(qstrName))));
        QVERIFY(fetchCarousel(names, delaysMs));
        // The expected listing is the fetched names plus the planted ones, deduplicated: "one
        // picture twice" expects a single a.png.
        QStringList all = names + before;
        all.removeDuplicates();
        all.sort();
        QCOMPARE(QDir(cacheDir("carousel")).entryList(QDir::Files | QDir::Hidden), all);
        // The sibling "carousel.parts" folder must hold no leftover part files.
        QCOMPARE(QDir(cacheDir("carousel") + ".parts").entryList(QDir::Files | QDir::Hidden),
                 QStringList());
        for (const QString& qstrName : all)
            QCOMPARE(readAll(cacheDir("carousel") + "/" + qstrName),
                     QByteArray::fromStdString(svgNamed(qstrName)));
        // An error file matching *_pictures_*.error in the program folder would mean a download
        // left to another writer was counted as a failure.
        QCOMPARE(QDir(QCoreApplication::applicationDirPath()).entryList({"*_pictures_*.error"}),
                 QStringList());
    }

    // An address whose name is empty, "." or ".." names a cache folder or the one above it:
    // it fetches and removes nothing, and the good picture beside it is fetched. A link
    // planted as the cache folder leads nowhere, and neither it nor another user's folder
    // is written in: a folder of ours takes its place.
    void folderAddressRemovesNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("ending");  // of the bad address; none when empty
        QTest::addColumn<QString>("planted"); // as temp/<folder>: a link outside, a folder
                                              // of another user, or nothing
        for (const char* szFolder : {"carousel", "loginview", "activity"})
            for (const char* szEnding : {"/", "/.", "/.."})
                QTest::addRow("%s, %s", szFolder, szEnding) << szFolder << szEnding << "";
        // An empty ending adds no bad address, so that row fetches only the good picture.
        for (const char* szEnding : {"/..", "/", ""})
            QTest::addRow("carousel a link, %s", *szEnding ? szEnding : "good only")
                << "carousel" << szEnding << "link";
        QTest::newRow("carousel another user's, good only")
            << QString("carousel") << QString() << QString("owner");
    }

    void folderAddressRemovesNothing()
    {
        QFETCH(QString, folder);
        QFETCH(QString, ending);
        QFETCH(QString, planted);
        // chown to another owner needs root, so the row is skipped for other users.
        if (planted == "owner" && ::getuid() != 0)
            QSKIP("only root can give a folder to another user");
        // Files in every cache folder and beyond; each must still read "kept" unless its folder
        // was the planted one.
        const QStringList kept{"column/a.png",      "column/columnArray.ini", "carousel/old.png",
                               "loginview/old.png", "activity/old.png",       "exe/updatepack.exe",
                               "data/catalogue.bi"};
        for (const QString& qstrName : kept) {
            QVERIFY(QDir().mkpath(QFileInfo(cacheDir(qPrintable(qstrName))).path()));
            QVERIFY(WebRecv::writeFileAtomically(cacheDir(qPrintable(qstrName)), "kept"));
        }
        // The link row points the cache folder at outside/target, so old.png there shows whether
        // anything was written or removed through the link.
        QTemporaryDir outside;
        const QStringList outsideFiles{"doc.txt", "target/old.png"};
        for (const QString& qstrName : outsideFiles) {
            QVERIFY(QDir().mkpath(QFileInfo(outside.filePath(qstrName)).path()));
            QVERIFY(WebRecv::writeFileAtomically(outside.filePath(qstrName), "kept"));
        }
        const QString qstrFolder = cacheDir(qPrintable(folder));
        if (planted == "link")
            QVERIFY(QDir(qstrFolder).removeRecursively() &&
                    QFile::link(outside.filePath("target"), qstrFolder));
        else if (planted == "owner")
            QCOMPARE(::chown(QFile::encodeName(qstrFolder).constData(), kNobody, kNobody), 0);

        // The bad address is prepended, so it is handled before the good picture and must not stop
        // it.
        QStringList urls{fileUrl("alpha.png")};
        if (!ending.isEmpty())
            urls.prepend(m_service.resUrl() + "/files" + ending);
        showPictures(folder, urls);
        QVERIFY(m_recv->settle(kWaitMs));
        // When a folder is planted, that folder's own file is skipped, because the folder itself
        // is replaced.
        for (const QString& qstrName : kept)
            if (planted.isEmpty() || !qstrName.startsWith(folder))
                QVERIFY2(readAll(cacheDir(qPrintable(qstrName))) == "kept", qPrintable(qstrName));
        // The link's target still holds only old.png: nothing was fetched into it.
        QCOMPARE(QDir(outside.filePath("target")).entryList(QDir::Files), QStringList{"old.png"});
        for (const QString& qstrName : outsideFiles)
            QVERIFY2(readAll(outside.filePath(qstrName)) == "kept", qPrintable(qstrName));
        // The cache folder is now a real directory owned by the test's user, and it holds the
        // fetched alpha.png.
        QVERIFY(!QFileInfo(qstrFolder).isSymLink());
        QCOMPARE(QFileInfo(qstrFolder).ownerId(), ::getuid());
        verifyFetched(qstrFolder + "/alpha.png");
    }
};

// Runs the tests without a GUI application; the moc include below supplies the Q_OBJECT code for
// this class.
QTEST_GUILESS_MAIN(tst_CarouselPictures)
#include "tst_CarouselPictures.moc"
