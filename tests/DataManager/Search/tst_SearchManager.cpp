/*
 * Tests SearchManager and CatalogueFile, which read encoded location catalogues from the
 * application's temp/data folder and build country, state, city, operator and postal sets by plan.
 * Each test writes its files, runs load on the job pool and waits for its messages, then forces a
 * rebuild before reading sizes or entries. init wipes the folder, sets plan 1 and makes
 * CacheFolder expect the test's user as owner of file and folder, and cleanup deletes the
 * singleton. Further tests check that a read split into runs on several threads matches one whole
 * parse, and that a bad or foreign file keeps the earlier catalogue. Others cover value bounds
 * measured by page faults, folded search, code cascades, defaults, rebuilding after deletion and
 * image arrays replaced while read.
 */
#include "CountingInterfaceRecv.h"
#include "RunsAgainstWhole.h"

#include "DataManager/Search/SearchManager.h"
#include "Interface/GlobleParam.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <thread>

namespace {

// Ten seconds, scaled by QEL_TIME_FACTOR, bounds each wait for the job pool or a request.
constexpr int kWaitMs = 10000 * QEL_TIME_FACTOR;

// The page faults this thread takes to use again 16 MiB of small blocks it freed before
// `work`: few while its heap still holds them, one a page once they were given back.
long refaultsAfter(const std::function<void()>& work)
{
    // 65,536 blocks of 256 bytes make the 16 MiB, which is 4,096 pages of 4 KiB.
    std::vector<void*> blocks(64 * 1024);
    for (void*& pBlock : blocks)
        pBlock = std::malloc(256);
    // Keeps the freed blocks below the top of the heap, which a free gives back by itself.
    void* pAbove = std::malloc(256);
    for (void* pBlock : blocks)
        std::free(pBlock);
    // The measured work runs between the freeing and the reuse, so whatever it does to the heap
    // shows in the faults that follow.
    work();
    rusage before{};
    // RUSAGE_THREAD counts this thread's faults only, so faults taken by other threads never enter
    // the figure.
    getrusage(RUSAGE_THREAD, &before);
    for (void*& pBlock : blocks)
        *static_cast<char*>(pBlock = std::malloc(256)) = 1;
    rusage after{};
    getrusage(RUSAGE_THREAD, &after);
    for (void* pBlock : blocks)
        std::free(pBlock);
    std::free(pAbove);
    // Minor faults taken by the reuse alone: near zero when the heap kept its room, near one per
    // page when the room was given back.
    return after.ru_minflt - before.ru_minflt;
}

QString dataPath(const QString& qstrName)
{
    // Under the application folder, so init's removal of temp wipes every catalogue between tests.
    return QCoreApplication::applicationDirPath() + "/temp/data/" + qstrName;
}

void writeRaw(const QString& qstrName, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(dataPath(qstrName)).path());
    // Removes any existing entry, so the write creates a fresh file rather than opening what was
    // there.
    QFile::remove(dataPath(qstrName));
    QFile file(dataPath(qstrName));
    // A failed QVERIFY returns from this helper only; the failure is still recorded against the
    // test.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray encoded(const QByteArray& json)
{
    return QByteArray::fromStdString(Encryption::GetInstance()->encode(json.toStdString()));
}

void writeEncoded(const QString& qstrName, const QByteArray& json)
{
    writeRaw(qstrName, encoded(json));
}

// Two countries of the plain set, one of the static set.
const QByteArray kCountries = R"([
 {"code": "US", "name": "United States", "isp_list": ["Comcast", "AT&T"],
  "zip_list": ["90001", "10001"],
  "state_list": [
   {"code": "CA", "name": "California",
    "city_list": [{"code": "LA", "name": "Los Angeles"}, {"code": "SF", "name": "San Francisco"}]},
   {"code": "NY", "name": "New York", "city_list": [{"code": "NYC", "name": "New York City"}]}]},
 {"code": "FR", "name": "France", "isp_list": ["Orange"],
  "state_list": [{"code": "IDF", "name": "\u00CEle-de-France",
                  "city_list": [{"code": "PAR", "name": "Paris"}]}]}])";

// Casts each entry to SearchDataBase and lists the names in the order given.
QStringList names(const QList<QObject*>& entries)
{
    QStringList result;
    for (QObject* pEntry : entries)
        result.append(static_cast<SearchDataBase*>(pEntry)->getName());
    return result;
}

} // namespace

// The location choices' defaults and change signals, a catalogue that its owner deleted,
// and the image arrays written by one thread while another reads them.
class tst_SearchManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<GlobleParam> m_pParam;
    std::unique_ptr<CountingInterfaceRecv> m_pRecv;

    static void writeCatalogue()
    {
        // The plain files give 2 countries, 3 states (CA, NY, IDF), 4 cities, 3 operators and 1
        // postal code. The static files give 1 country with no states, 1 operator and 2 postal
        // codes. These are the counts plansBuildTheirSets expects.
        writeEncoded("country.json", kCountries);
        writeEncoded("country_static.json", R"([{"code": "DE", "name": "Germany"}])");
        writeEncoded("isp.json", R"(["Comcast", "AT&T", "Orange"])");
        writeEncoded("isp_static.json", R"(["Telekom"])");
        writeEncoded("zip.json", R"(["90001"])");
        writeEncoded("zip_static.json", R"(["10115", "10117"])");
    }

    // Reads the files on the job pool and waits for the last level's message.
    void load()
    {
        // The spy exists before initAllData starts, so no message is missed; load ends when the
        // last message's first value is 112 and exactly three have come in.
        QSignalSpy ui(m_pRecv.get(), &InterfaceRecv::signal_SetUiData);
        SearchManager::GetInstance()->initAllData();
        QTRY_VERIFY_WITH_TIMEOUT(!ui.isEmpty() && ui.last().at(0).toInt() == 112, kWaitMs);
        QCOMPARE(ui.count(), 3);
    }

    static QList<int> sizes()
    {
        // One count per level from Data_Country to Data_Postal, in that order.
        SearchManager* pSearch = SearchManager::GetInstance();
        QList<int> result;
        for (int level = Data_Country; level <= Data_Postal; ++level)
            result.append(pSearch->getDataSizeByType(level));
        return result;
    }

    static void rebuildList()
    {
        // Passing true forces each build, so a plan changed after load takes effect;
        // entriesKeepTheirChain shows that an unforced call keeps what was built.
        SearchManager* pSearch = SearchManager::GetInstance();
        pSearch->beginRarseAreaData(true);
        pSearch->beginRarseIspData(true);
        pSearch->beginRarseZipData(true);
    }

private slots:
    void initTestCase()
    {
        m_pParam = std::make_unique<GlobleParam>();
        m_pRecv = std::make_unique<CountingInterfaceRecv>();
    }

    void init()
    {
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
        m_pParam->setMealType(1);
        // Both owners expected are the test's own user, so the files it writes count as that
        // user's.
        CacheFolder::expectOwners(::getuid(), ::getuid());
    }

    void cleanup() { delete SearchManager::GetInstance(); }

    void cleanupTestCase()
    {
        QDir(QCoreApplication::applicationDirPath() + "/temp").removeRecursively();
    }

    // Counts of countries, states, cities, operators and postal codes by plan.
    void plansBuildTheirSets_data()
    {
        QTest::addColumn<int>("nPlan");
        QTest::addColumn<QList<int>>("expected");
        // Plan 1 takes the plain set, plans 3 and 6 the static one, and plan 12 neither, leaving
        // every level empty.
        QTest::newRow("plain") << 1 << QList<int>{2, 3, 4, 3, 1};
        QTest::newRow("24-hour") << 3 << QList<int>{1, 0, 0, 1, 2};
        QTest::newRow("static") << 6 << QList<int>{1, 0, 0, 1, 2};
        QTest::newRow("no set") << 12 << QList<int>{0, 0, 0, 0, 0};
    }

    void plansBuildTheirSets()
    {
        QFETCH(int, nPlan);
        QFETCH(QList<int>, expected);
        writeCatalogue();
        load();
        // The files are loaded under plan 1 from init; only then is the plan switched and the sets
        // rebuilt.
        m_pParam->setMealType(nPlan);
        rebuildList();
        QCOMPARE(sizes(), expected);
    }

    void entriesKeepTheirChain()
    {
        writeCatalogue();
        load();
        rebuildList();
        SearchManager* pSearch = SearchManager::GetInstance();
        SearchDataBase* pCity = pSearch->getDataByKey("SF", Data_City);
        QVERIFY(pCity);
        // SF leads up through CA to US.
        QCOMPARE(pCity->parentEntry()->getCode(), QString("CA"));
        QCOMPARE(pCity->parentEntry()->parentEntry()->getCode(), QString("US"));
        auto* pCountry = qobject_cast<CountryData*>(pSearch->getDataByKey("US", Data_Country));
        QVERIFY(pCountry);
        // The country holds its zip_list as given, two codes long.
        QCOMPARE(pCountry->getZipArray().size(), 2u);
        // Codes match case-sensitively, so "us" finds nothing.
        QCOMPARE(pSearch->getDataByKey("us", Data_Country), nullptr);

        // Not forced: kept as built.
        m_pParam->setMealType(3);
        pSearch->beginRarseAreaData();
        QCOMPARE(pSearch->getDataByKey("US", Data_Country), pCountry);

        // Plan 1 gives the two status names in order; plan 11 gives two countries and no line
        // status list.
        pSearch->beginRarseDeviceCountryData(1, true);
        QCOMPARE(names(pSearch->getDeviceDataByKeyAndType("", Data_DeviceStatus)),
                 QStringList({"Online", "Offline"}));
        pSearch->beginRarseDeviceCountryData(11, true);
        QCOMPARE(pSearch->getDeviceDataByKeyAndType("", Data_Country).size(), 2);
        QVERIFY(pSearch->getDeviceDataByKeyAndType("", Data_DeviceLineStatus).isEmpty());

        // A built country keeps the arrays it shares with a raw array replaced since.
        pSearch->setAreaDataJson(Json::Value(Json::arrayValue), 1);
        QCOMPARE(pCountry->getZipArray()[1].asString(), std::string("10001"));
    }

    // Also read as bad: a FIFO, which must not be waited on, and what is not the user's own
    // file or lies in another user's folder.
    void badFileKeepsEarlierCatalogue_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("planted"); // at the file or its folder, or nothing
        // why is the reason text the debug message must name together with the file.
        QTest::addColumn<QString>("why");
        // The first 200 bytes of the encoded catalogue.
        QTest::newRow("truncated") << encoded(kCountries).left(200) << ""
                                   << "does not decode or parse";
        QTest::newRow("object") << encoded(R"({"code": "US"})") << "" << "not an array";
        QTest::newRow("empty") << QByteArray() << "" << "empty";
        QTest::newRow("fifo") << QByteArray() << "fifo" << "not a regular file";
        const QByteArray other = encoded(R"([{"code": "DE", "name": "Germany"}])");
        QTest::newRow("link to a file of the user") << other << "link" << "not a regular file";
        QTest::newRow("another user's file") << other << "owner" << "not a regular file";
        QTest::newRow("another user's folder") << other << "folder owner" << "missing";
    }

    void badFileKeepsEarlierCatalogue()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, planted);
        QFETCH(QString, why);
        writeCatalogue();
        load();
        const QByteArray path = QFile::encodeName(dataPath("country.json"));
        // Holds the link's target, outside the data folder.
        QTemporaryDir outside;
        if (planted == "fifo") {
            QFile::remove(dataPath("country.json"));
            // A FIFO in place of the file, readable and writable by its owner only.
            QCOMPARE(::mkfifo(path.constData(), 0600), 0);
        } else if (planted == "link") {
            QFile::remove(dataPath("country.json"));
            QFile file(outside.filePath("country.json"));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            QVERIFY(QFile::link(file.fileName(), dataPath("country.json")));
        } else {
            writeRaw("country.json", bytes);
        }
        // A debug message naming country.json and the row's reason must appear, or the test fails.
        QTest::ignoreMessage(
            QtDebugMsg, QRegularExpression("country\\.json.*" + QRegularExpression::escape(why)));
        // Another user's: the test's own file or folders count as another's.
        const uid_t nUser = ::getuid();
        CacheFolder::expectOwners(planted == "owner" ? nUser + 1 : nUser,
                                  planted == "folder owner" ? nUser + 1 : nUser);
        // The second load reads the bad file over the good catalogue from the first.
        load();
        rebuildList();
        // The plain counts from the first load still stand.
        QCOMPARE(sizes(), QList<int>({2, 3, 4, 3, 1}));
    }

    // A file large enough to be parsed in runs on several threads reads as the whole parse
    // does: names with quotes, brackets and backslashes (one at their end), a bad element in
    // the last run, the array closed by a brace, an empty element, and white space JSON does
    // not allow.
    void largeFileReadsAsParsedWhole_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("whole") << QByteArray() << QByteArray("]");
        // The broken literal "tru" sits in the last element, where only the final run meets it.
        QTest::newRow("bad last element") << QByteArray() << QByteArray(",{\"code\": tru}]");
        QTest::newRow("closed by a brace, then junk") << QByteArray() << QByteArray("}, junk]");
        // Blanks longer than a run put a cut on the empty element's second comma, or, with
        // blanks before it too, on both its commas.
        const QByteArray blanks(1 << 20, ' ');
        // A MiB of blanks, longer than a run.
        QTest::newRow("empty element on a cut") << QByteArray() << "," + blanks + ",{}]";
        QTest::newRow("empty element between cuts")
            << QByteArray() << blanks + "," + blanks + ",{}]";
        QTest::newRow("form feed before") << QByteArray(" \f") << QByteArray("]");
        QTest::newRow("vertical tab before") << QByteArray("\v") << QByteArray("]");
    }

    void largeFileReadsAsParsedWhole()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, tail);
        // 100 countries of 500 cities each, every name full of quotes, backslashes, commas and
        // brackets that a cut must not take for structure.
        Json::Value countries(Json::arrayValue);
        for (int nCountry = 0; nCountry < 100; ++nCountry) {
            Json::Value country;
            country["code"] = "C" + std::to_string(nCountry);
            country["name"] = "Land \"" + std::to_string(nCountry) + "\" \\,]}[{\\";
            Json::Value& cities = country["state_list"][0]["city_list"];
            for (int nCity = 0; nCity < 500; ++nCity)
                cities.append(Json::Value("Stadt \\\" " + std::to_string(nCity) + " \u00e9,]"));
            countries.append(country);
        }
        QByteArray text =
            QByteArray::fromStdString(Json::writeString(Json::StreamWriterBuilder(), countries));
        // Chops from the last ']' to the end, so the row's tail supplies the array's close.
        text.chop(text.size() - text.lastIndexOf(']'));
        text = head + text + tail;
        writeEncoded("country.json", text);

        Json::Value expected;
        // The whole parse fixes the expected outcome for this exact text.
        const bool bExpected = JsonRead::parse(text.toStdString(), expected, false);
        Json::Value read;
        QString qstrWhy;
        // read must agree with that parse on success and on value, and leave a null value when it
        // fails.
        QCOMPARE(CatalogueFile::read(dataPath("country.json"), read, qstrWhy), bExpected);
        QVERIFY(read == (bExpected ? expected : Json::Value()));
        // Only the row with no head and a plain "]" tail parses at all.
        QCOMPARE(bExpected, tail == "]" && head.isEmpty());
    }

    // Generated arrays, cut at each separator and at their ends, read in runs as the whole
    // parse reads them, as a file (level 1) and as an answer's list (level 2): comments
    // holding commas next to the cut, escapes, names ending in a backslash, empty elements,
    // trailing commas, elements the parse refuses, and one nested as deep as a file may be.
    void runsReadAsParsedWhole_data()
    {
        QTest::addColumn<bool>("bComments");
        QTest::addColumn<int>("nLevel");
        QTest::newRow("comments allowed") << true << 1;
        QTest::newRow("no comments") << false << 1;
        QTest::newRow("comments allowed, level 2") << true << 2;
        QTest::newRow("no comments, level 2") << false << 2;
    }

    void runsReadAsParsedWhole()
    {
        QFETCH(bool, bComments);
        QFETCH(int, nLevel);
        // 63 opening brackets followed by 63 closing ones.
        const std::string deepest = std::string(63, '[') + std::string(63, ']');
        const char* const elements[] = {deepest.c_str(),
                                        "\"a\"",
                                        "\"a\\\\\"",
                                        "\"\\\"\"",
                                        "\"a,]\"",
                                        "1",
                                        "-2.5e3",
                                        "null",
                                        "[]",
                                        "{}",
                                        "[1,\"x\\\\\"]",
                                        "{\"k\":\"v\\\\\",\"l\":[{}]}",
                                        "tru",
                                        "\"open",
                                        "}",
                                        "\f1",
                                        ""};
        // Separators mixing blanks, line and block comments holding commas, a CRLF and a doubled
        // comma.
        const char* const separators[] = {",",      " , ",    " #c,\n,", "#c\n,", "/*,*/,",
                                          ",/*c*/", ",#c,\n", "\r\n,",   ",,"};
        // Tails ending the array plainly, after a trailing comma or comment, with junk after it,
        // or with a brace.
        const char* const tails[] = {"]", ",]", ", ]", ",/*c*/]", " #c,\n]", "#c]", "]junk", "}"};
        // Enough to have the text read in runs, cut at the first top-level comma after it.
        const std::string padding(512 * 1024, ' ');
        // A fixed seed gives the same 120 inputs on every run.
        std::mt19937 random(50);
        // '#' stands for the two slashes of a line comment: moc takes them in a string for one.
        const auto pick = [&random](const auto& choices) {
            std::string text = choices[random() % std::size(choices)];
            const std::size_t nHash = text.find('#');
            // No choice holds more than one '#', so replacing the first is enough.
            return nHash == std::string::npos ? text : text.replace(nHash, 1, std::string(2, '/'));
        };
        for (int nInput = 0; nInput < 120; ++nInput) {
            // One input in four opens with a block comment holding a comma.
            std::string text = random() % 4 ? "[" : "[/*,*/";
            // Cuts lie just after the opening text and after each element, before its separator or
            // tail.
            std::vector<std::size_t> cuts{text.size()};
            // One to four elements; the last is followed by a tail, the others by a separator.
            for (int i = 1 + int(random() % 4); i > 0; --i) {
                text += pick(elements);
                cuts.push_back(text.size());
                text += i > 1 ? pick(separators) : pick(tails);
            }
            for (const std::size_t nCut : cuts) {
                std::string padded = text;
                padded.insert(nCut, padding);
                // On failure the unpadded text is printed.
                QVERIFY2(RunsAgainstWhole::agree(RunsAgainstWhole::asFound(padded, nLevel), nLevel,
                                                 bComments),
                         text.c_str());
            }
        }
    }

    // The values an element may hold are counted for each element, not for the whole file;
    // an element, or a file, just at its bound is read, one past it refused. The parsing
    // threads' heaps are given back after a read whose trees held more than a thread's share
    // of the bound at once; after a lighter one, or none, the calling thread keeps its free
    // room (rows that may hold either way by how the threads take turns check neither).
    void fileBounds_data()
    {
        QTest::addColumn<int>("nLevel");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("why"); // empty when read
        QTest::addColumn<QString>("heaps");
        // nCount copies of element joined by commas inside brackets, e.g. list("0", 3) gives
        // "[0,0,0]".
        const auto list = [](const QByteArray& element, int nCount) {
            return "[" + (element + ",").repeated(nCount - 1) + element + "]";
        };
        const int nMaxValues = int(CatalogueFile::kMaxElementValues);
        // 250,000 small elements whose values add up past the element bound are still read, since
        // the bound applies to each element.
        QTest::newRow("values adding up past the element bound")
            << int(CatalogueFile::Area) << list("[0,0,0,0,0,0,0,0,0]", 250000) << QString()
            << QString();
        // Two elements exactly at the bound are read, and their trees outgrow a thread's share, so
        // the heaps are given back.
        QTest::newRow("an element at the value bound")
            << int(CatalogueFile::Area) << list(list("0", nMaxValues), 2) << QString()
            << QString("given back");
        // One value more is refused with a reason naming the bound, and the calling thread keeps
        // its free room.
        QTest::newRow("an element past the value bound")
            << int(CatalogueFile::Area) << list(list("0", nMaxValues + 1), 2)
            << QString("an element of over %1 values").arg(nMaxValues) << QString("kept");
        QTest::newRow("entries at the bound")
            << int(CatalogueFile::Isp) << list("\"a\"", CatalogueFile::kMaxEntries) << QString()
            << QString();
        QTest::newRow("entries past the bound")
            << int(CatalogueFile::Isp) << list("\"a\"", CatalogueFile::kMaxEntries + 1)
            << QString("over %1 entries").arg(CatalogueFile::kMaxEntries) << QString();
        // A parse runs on at most six threads, each with a sixth of the bound.
        QTest::newRow("elements just past a thread's share")
            << int(CatalogueFile::Area) << list(list("0", nMaxValues / 6), 2) << QString()
            << QString("given back");
        // Two thousand names of 1,000 letters make large text but few values, so the calling
        // thread keeps its room.
        QTest::newRow("long names, few values in runs")
            << int(CatalogueFile::Isp) << list('"' + QByteArray(1000, 'a') + '"', 2000)
            << QString() << QString("kept");
    }

    void fileBounds()
    {
        QFETCH(int, nLevel);
        QFETCH(QByteArray, text);
        QFETCH(QString, why);
        QFETCH(QString, heaps);
        writeEncoded("country.json", text);
        // Drops the test's own copy of the text before the measured load.
        text.clear();
        // The table is built as an area table only for the Area level.
        CatalogueTable table(nLevel == CatalogueFile::Area);
        QString qstrWhy;
        bool bLoaded = false;
        // The load runs inside refaultsAfter, between the freeing and the reuse of its blocks.
        const long nFaults = refaultsAfter([&] {
            bLoaded = CatalogueFile::load(dataPath("country.json"), CatalogueFile::Level(nLevel),
                                          table, qstrWhy);
        });
        QCOMPARE(bLoaded, why.isEmpty());
        QCOMPARE(qstrWhy, why);
#ifndef __SANITIZE_ADDRESS__ // its allocator keeps freed blocks aside, and ignores a trim
        // Of the 4,096 pages.
        if (!heaps.isEmpty())
            QVERIFY2(heaps == "kept" ? nFaults < 1024 : nFaults > 2048,
                     qPrintable(QString::number(nFaults) + " faults"));
#endif
    }

    void wrongMemberTypesReadAsMissing()
    {
        // Every member of the first country has the wrong type, the string element is no country,
        // and France's only state is a number.
        writeEncoded("country.json", R"([{"code": 5, "name": ["x"], "state_list": "CA",
                                          "isp_list": "Comcast"}, "not an object",
                                         {"code": "FR", "name": "France", "state_list": [7]}])");
        // Only "Comcast" in the operator file is a string.
        writeEncoded("isp.json", R"(["Comcast", 3, null])");
        load();
        rebuildList();
        // Two countries, no states or cities, one operator, and no postal code since no zip file
        // was written.
        QCOMPARE(sizes(), QList<int>({2, 0, 0, 1, 0}));
        SearchManager* pSearch = SearchManager::GetInstance();
        auto* pFirst = qobject_cast<CountryData*>(pSearch->findDataByKeyAndType("", 1).first());
        QCOMPARE(pFirst->getCode(), QString());
        QCOMPARE(pFirst->getName(), QString());
        // A wrong-typed isp_list reads as an empty object.
        QVERIFY(pFirst->getIspArray().isObject() && pFirst->getIspArray().empty());
    }

    void searchByNameAndParent_data()
    {
        QTest::addColumn<QString>("country");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        // Each row sets the current country first; "CAL" finds California regardless of case.
        QTest::newRow("case") << "random" << 2 << "CAL" << QStringList{"California"};
        // "an" finds any name containing it, wherever it falls.
        QTest::newRow("position") << "random" << 3 << "an"
                                  << QStringList{"Los Angeles", "San Francisco"};
        // Case folds but accents stay: "île" finds "Île-de-France".
        QTest::newRow("accent kept")
            << "random" << 2 << "\u00EEle" << QStringList{"\u00CEle-de-France"};
        // With FR current, an empty key lists only its cities, while level 1 lists every country.
        QTest::newRow("parent") << "FR" << 3 << "" << QStringList{"Paris"};
        QTest::newRow("all countries") << "FR" << 1 << "" << QStringList{"United States", "France"};
    }

    void searchByNameAndParent()
    {
        QFETCH(QString, country);
        QFETCH(int, level);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        writeCatalogue();
        load();
        rebuildList();
        SearchManager* pSearch = SearchManager::GetInstance();
        pSearch->setCurrentCountryCode(country);
        QCOMPARE(names(pSearch->findDataByKeyAndType(key, level, 1)), expected);
    }

    // Names folded at load find what a case-insensitive contains finds, in the same order,
    // also for letters whose folding is not plain lower case (final sigma, dotted and
    // dotless i, Kelvin and Angstrom signs, title-case digraphs, a surrogate pair).
    void foldedSearchEqualsContains()
    {
        // Letters whose case folding is not plain lower case, beside ordinary letters, a hyphen
        // and a blank.
        const QStringList parts = {
            "\u00C9", "\u00E9",     "\u00DF",     "\u0130", "\u0131", "i",      "I",      "\u03A3",
            "\u03C3", "\u03C2",     "\u212A",     "k",      "\u212B", "\u00E5", "\u01C4", "\u01C5",
            "\u01C6", "\U00010400", "\U00010428", "a",      "B",      "-",      " "};
        // A fixed seed gives the same 400 names and 60 keys on every run.
        QRandomGenerator random(11);
        QStringList cities;
        Json::Value cityList(Json::arrayValue);
        for (int i = 0; i < 400; ++i) {
            QString qstrName;
            // Each name joins one to six random parts.
            for (int n = 1 + random.bounded(6); n > 0; --n)
                qstrName += parts[random.bounded(parts.size())];
            cities.append(qstrName);
            Json::Value city;
            city["code"] = "C" + std::to_string(i);
            city["name"] = qstrName.toStdString();
            cityList.append(city);
        }
        Json::Value state;
        state["code"] = "S";
        state["name"] = "State";
        state["city_list"] = cityList;
        Json::Value country;
        country["code"] = "XX";
        country["name"] = "Country";
        country["state_list"].append(state);
        Json::Value countries(Json::arrayValue);
        countries.append(country);

        SearchManager* pSearch = SearchManager::GetInstance();
        // The catalogue is set from memory, with no file, and then built with force.
        pSearch->setAreaDataJson(countries, 1);
        pSearch->beginRarseAreaData(true);
        for (int i = 0; i < 60; ++i) {
            // Keys of one part on even turns and of two on odd ones.
            const QString key = parts[random.bounded(parts.size())] +
                                (i % 2 ? parts[random.bounded(parts.size())] : QString());
            // The reference result: QString::contains ignoring case, in list order.
            QStringList expected;
            for (const QString& qstrName : cities)
                if (qstrName.contains(key, Qt::CaseInsensitive))
                    expected.append(qstrName);
            QCOMPARE(names(pSearch->findDataByKeyAndType(key, Data_City, 1)), expected);
        }
        // A name changed after the load is found under its new text only.
        auto* pCity = static_cast<SearchDataBase*>(
            pSearch->findDataByKeyAndType(QString(), Data_City, 1).first());
        const QString qstrOld = pCity->getName();
        // Renamed after the load, so the search must read the current name.
        pCity->setName(QStringLiteral("Zzq"));
        QCOMPARE(names(pSearch->findDataByKeyAndType("zZQ", Data_City, 1)), QStringList{"Zzq"});
        QVERIFY(!pSearch->findDataByKeyAndType(qstrOld, Data_City, 1).contains(pCity));
    }

    // One pick per catalogue: the messages sent, the chain of codes it leaves, and the
    // page's operator and postal choices of the chain's country.
    void cascade_data()
    {
        QTest::addColumn<QString>("catalogue");
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("level");
        // origin is passed with each pick and comes back as the last value of every message it
        // sends.
        QTest::addColumn<int>("origin");
        // Each message is written as its first value, its text and its last value, in the order
        // sent.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("chain");
        QTest::addColumn<QStringList>("choices");
        // Picking a city fills in its state and country and reports each one's name and code.
        QTest::newRow("list city")
            << "list"
            << "SF" << 3 << 1
            << QStringList{"117 California 1", "119 CA 1", "116 United States 1", "118 US 1"}
            << QStringList{"US", "CA", "SF"} << QStringList{"Comcast", "AT&T", "90001", "10001"};
        // With origin 0 nothing is sent; only the state changes, and the city chosen before stays.
        QTest::newRow("list state, stored only")
            << "list"
            << "NY" << 2 << 0 << QStringList() << QStringList{"random", "NY", "LA"}
            << QStringList{"Comcast", "AT&T", "Orange", "90001"};
        // A new country resets state and city to "random".
        QTest::newRow("list new country")
            << "list"
            << "FR" << 1 << 1 << QStringList{"122  1"} << QStringList{"FR", "random", "random"}
            << QStringList{"Orange", "90001"};
        QTest::newRow("api city") << "api"
                                  << "PAR" << 3 << 4
                                  << QStringList{"117 \u00CEle-de-France 4", "119 IDF 4",
                                                 "116 France 4", "118 FR 4"}
                                  << QStringList{"FR", "IDF", "PAR"} << QStringList{"Orange"};
        // A country picked with origin 1 sends nothing and leaves state and city empty.
        QTest::newRow("api country, other page")
            << "api"
            << "FR" << 1 << 1 << QStringList() << QStringList{"FR", "", ""}
            << QStringList{"Orange"};
        // Equipment picks send nothing; the city fills in its state and country.
        QTest::newRow("equipment city")
            << "equipment"
            << "NYC" << 3 << 12 << QStringList() << QStringList{"US", "NY", "NYC"}
            << QStringList{"Comcast", "AT&T", "90001", "10001"};
        // Device level 8 sets the status code, leaving country and line status empty.
        QTest::newRow("device status")
            << "device"
            << "1" << 8 << 5 << QStringList{"188  5"} << QStringList{"", "1", ""} << QStringList();
    }

    void cascade()
    {
        QFETCH(QString, catalogue);
        QFETCH(QString, code);
        QFETCH(int, level);
        QFETCH(int, origin);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, chain);
        QFETCH(QStringList, choices);
        writeCatalogue();
        load();
        SearchManager* pSearch = SearchManager::GetInstance();
        rebuildList();
        // The api and equipment sets are built too, so every catalogue row has entries to pick.
        pSearch->beginParseApiAreaData(true);
        pSearch->beginRarseEquipmentAreaData(1, true);
        pSearch->beginRarseEquipmentZipData(1, true);

        // A preset state and city let the rows show whether a pick keeps or resets them.
        pSearch->setCurrentStateCode("CA");
        pSearch->setCurrentCityCode("LA");
        // The spy starts after the setup, so only the pick's messages are counted.
        QSignalSpy ui(m_pRecv.get(), &InterfaceRecv::signal_SetUiData);
        QStringList sent;
        QStringList codes;
        QStringList offered;
        if (catalogue == "list") {
            pSearch->setCurrentCode(code, level, origin);
            pSearch->setCurrentCode(pSearch->getCurrentCountryCode(), 1, origin); // same: silent
            codes = QStringList{pSearch->getCurrentCountryCode(), pSearch->getCurrentStateCode(),
                                pSearch->getCurrentCityCode()};
            pSearch->refreshIspByCountry(1);
            pSearch->refreshZipByCountry(1);
            offered = names(pSearch->findDataByKeyAndType("", 4, 1)) +
                      names(pSearch->findDataByKeyAndType("", 5, 1));
        } else if (catalogue == "api") {
            pSearch->setApiCurrentCode(code, level, origin);
            codes =
                QStringList{pSearch->getApiCurrentCountryCode(), pSearch->getApiCurrentStateCode(),
                            pSearch->getApiCurrentCityCode()};
            pSearch->refreshIspByCountry(4);
            pSearch->refreshZipByCountry(4);
            offered = names(pSearch->findApiDataByKeyAndType("", 4, 4)) +
                      names(pSearch->findApiDataByKeyAndType("", 5, 4));
        } else if (catalogue == "equipment") {
            pSearch->setEquipmentCurrentCode(code, level, origin);
            codes = QStringList{pSearch->getEquipmentCurrentCountryCode(),
                                pSearch->getEquipmentCurrentStateCode(),
                                pSearch->getEquipmentCurrentCityCode()};
            pSearch->refreshEquipmentIspByCountry(0);
            pSearch->refreshEquipmentZipByCountry(0);
            offered = names(pSearch->findEquipmentDataByKeyAndType("", 4)) +
                      names(pSearch->findEquipmentDataByKeyAndType("", 5));
        } else {
            pSearch->setDeviceCurrentCode(code, level, origin);
            codes = QStringList{pSearch->getDeviceCurrentCountryCode(),
                                pSearch->getDeviceCurrentStatusCode(),
                                pSearch->getDeviceCurrentLineStatusCode()};
        }
        for (const QList<QVariant>& args : ui)
            sent.append(QString("%1 %2 %3")
                            .arg(args.at(0).toInt())
                            .arg(args.at(1).toString())
                            .arg(args.at(2).toInt()));
        QCOMPARE(sent, messages);
        QCOMPARE(codes, chain);
        QCOMPARE(offered, choices);
    }

    void extractionTables()
    {
        SearchManager* pSearch = SearchManager::GetInstance();
        // Eleven rows; only the first four and the last are checked field by field.
        const QList<QObject*> rows = pSearch->getApiParameterData(5);
        QCOMPARE(rows.size(), 11);
        QStringList shown;
        for (QObject* pRow : rows) {
            auto* pParameter = static_cast<ApiParameter*>(pRow);
            shown.append(QString("%1 %2 %3 %4")
                             .arg(pParameter->getName())
                             .arg(pParameter->getShowType())
                             .arg(pParameter->getTranslateNum())
                             .arg(pParameter->getClickText()));
        }
        QCOMPARE(shown.mid(0, 4),
                 QStringList({"NAME 1 1 ", "NAME 1 1 ", "num 0 2 ", "country 0 3 country code"}));
        QCOMPARE(shown.last(), QString("port 0 10 "));
        // Asking with 0 returns the very same row objects as with 5.
        QCOMPARE(pSearch->getApiParameterData(0), rows);

        QStringList meals;
        for (QObject* pMeal : pSearch->getApiMealData())
            meals.append(static_cast<ApiMeal*>(pMeal)->getCode());
        // The meal table lists codes "1" and "3" in that order.
        QCOMPARE(meals, QStringList({"1", "3"}));
    }

    void choices()
    {
        SearchManager* pSearch = SearchManager::GetInstance();
        // Choices start at "random" and the search text starts empty.
        QCOMPARE(pSearch->getCurrentCountryCode(), QString("random"));
        QCOMPARE(pSearch->getIpSearch(), QString());
        QSignalSpy country(pSearch, &SearchManager::qstrCurrentCountryCodeChanged);
        QSignalSpy search(pSearch, &SearchManager::qstrIpSearchChanged);
        pSearch->setCurrentCountryCode("US");
        // Setting the same country twice signals only once.
        pSearch->setCurrentCountryCode("US");
        pSearch->setIpSearch("1.2");
        QCOMPARE(country.count(), 1);
        QCOMPARE(search.count(), 1);

        using Set = void (SearchManager::*)(const QString&);
        using Get = QString (SearchManager::*)();
        // Setter and getter pairs for the other four codes, each taken through the same checks.
        const QList<QPair<Set, Get>> codes{
            {&SearchManager::setCurrentStateCode, &SearchManager::getCurrentStateCode},
            {&SearchManager::setCurrentCityCode, &SearchManager::getCurrentCityCode},
            {&SearchManager::setCurrentOperatorCode, &SearchManager::getCurrentOperatorCode},
            {&SearchManager::setCurrentPostalCode, &SearchManager::getCurrentPostalCode}};
        for (const auto& code : codes) {
            QCOMPARE((pSearch->*code.second)(), QString("random"));
            (pSearch->*code.first)("CA");
            // A set code reads back as given; an empty one returns to "random".
            QCOMPARE((pSearch->*code.second)(), QString("CA"));
            (pSearch->*code.first)("");
            QCOMPARE((pSearch->*code.second)(), QString("random"));
        }
    }

    void deletedCatalogueIsBuiltAgain()
    {
        SearchManager* pFirst = SearchManager::GetInstance();
        pFirst->setCurrentCountryCode("US");
        // The test deletes the singleton itself, as its owner would.
        delete pFirst;
        SearchManager* pSecond = SearchManager::GetInstance();
        // The new instance starts from defaults, and the next call returns that same one.
        QCOMPARE(pSecond->getCurrentCountryCode(), QString("random"));
        QCOMPARE(SearchManager::GetInstance(), pSecond);
    }

    // Every read sees one whole array: n elements, each n.
    void imageArraysWrittenWhileRead()
    {
        SearchManager* pSearch = SearchManager::GetInstance();
        // Array n holds n copies of n, so a read that mixes two arrays shows an element that
        // differs from the size.
        std::thread writer([pSearch]() {
            for (int n = 1; n <= 300; ++n) {
                Json::Value images(Json::arrayValue);
                for (int i = 0; i < n; ++i)
                    images.append(n);
                pSearch->setCarouselDataJson(images, 0);
                pSearch->setLoginImgDataJson(images, 0);
            }
        });
        bool bWhole = true;
        // Up to 2,000 reads, stopping at the first mixed one; an empty array passes.
        for (int i = 0; i < 2000 && bWhole; ++i) {
            const Json::Value images = pSearch->getCarouselDataJson();
            for (const Json::Value& image : images)
                bWhole = bWhole && image.asUInt() == images.size();
        }
        writer.join();
        QVERIFY(bWhole);
        // Once the writer has ended, the login images hold its last, 300-element array.
        QCOMPARE(pSearch->getLoginImgDataJson().size(), 300u);
    }
};

QTEST_GUILESS_MAIN(tst_SearchManager)
#include "tst_SearchManager.moc"
