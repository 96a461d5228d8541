// The Qt Quick test runner: CTest runs it once per tst_*.qml file (-input FILE), each in a
// folder of its own. A test file asks for more with lines near its top:
//   //@mock <module> <Name>        registers tests/qml/mocks/<Name>.qml under that module
//                                  (as a singleton when the file says so), in place of
//                                  the native type
//   //@sandbox                     starts the stand-in web service for the file
// Any QML warning a test did not expect fails the CTest entry (see CMakeLists.txt).
#include "AppCustom.h"
#include "CountingInterfaceRecv.h"
#include "DataManager/Language/LanguageManager.h"
#include "DataManager/Proxy/ProxyManager.h"
#include "DataManager/Search/SearchManager.h"
#include "Interface/InterfaceRecv.h"
#include "PublicModule/HttpCurl/features/Encryption.h"
#include "PublicModule/HttpCurl/features/JsonRead.h"
#include "PublicModule/HttpCurl/features/NormalJson.h"
#include "PublicModule/HttpCurl/globleBase/PoolDrain.h"
#include "SandboxService.h"
#include "TsFile.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QtQuickTest>

namespace {

// Every test file's location catalogue, as its three files: three countries, two with their
// states, cities, operators and postal codes, one with operators only; every operator; every
// postal code (the last two are what the boxes offer while no country is chosen).
const char* const kCatalogueFiles[] = {
    R"([{"code": "US", "name": "United States", "isp_list": ["Comcast", "AT&T"],
         "zip_list": ["10001"], "state_list": [
            {"code": "CA", "name": "California", "city_list": [
                {"code": "LAX", "name": "Los Angeles"},
                {"code": "SFO", "name": "San Francisco"}]},
            {"code": "NY", "name": "New York", "city_list": [
                {"code": "NYC", "name": "New York City"}]}]},
        {"code": "FR", "name": "France", "isp_list": ["Orange"],
         "zip_list": ["75001"], "state_list": [
            {"code": "IDF", "name": "Île-de-France", "city_list": [
                {"code": "PAR", "name": "Paris"}]}]},
        {"code": "BR", "name": "Brasil", "isp_list": ["Vivo", "Tim"]}])",
    R"(["Comcast", "AT&T", "Orange", "SFR", "Vivo", "Tim"])",
    R"(["10001", "75001"])"};

void storeCatalogue(int nPlan)
{
    Json::Value files[3];
    for (int nFile = 0; nFile < 3; ++nFile)
        JsonRead::parse(kCatalogueFiles[nFile], files[nFile]);
    SearchManager* pSearch = SearchManager::GetInstance();
    pSearch->setAreaDataJson(files[0], nPlan);
    pSearch->setIspDataJson(files[1], nPlan);
    pSearch->setZipDataJson(files[2], nPlan);
}

} // namespace

// Fixtures a test file fills the real proxy store and its files with.
class ProxyFixture : public QObject
{
    Q_OBJECT

public:
    // Extraction records, as the engine's datagrams would leave them.
    Q_INVOKABLE void storeExtractionRecords(const QStringList& ips)
    {
        for (const QString& qstrIp : ips) {
            Json::Value record;
            record["ip"] = qstrIp.toStdString();
            record["ip_time_type"] = "1";
            ProxyManager::GetInstance()->appendApiTodayData(record);
        }
    }

    // Leaves a service answer of the rotating (1), static (10) or device line (12) exit list,
    // or of the device list (11), in its cache, as the list request's answer handler would.
    Q_INVOKABLE void storeLineList(const QString& qstrJson, int nListType)
    {
        Json::Value array;
        JsonRead::parse(qstrJson.toStdString(), array);
        ProxyManager* pManager = ProxyManager::GetInstance();
        if (nListType == 10)
            pManager->setStaticProxyListDataJson(array);
        else if (nListType == 12)
            pManager->setEquipmentLineListDataJson(array);
        else if (nListType == 11)
            pManager->setDataJsonByProxyType(array, nListType);
        else
            pManager->setProxyListDataJson(array);
    }

    // Leaves the test catalogue for a plan (3 and 6 have none at first), as the read of its
    // cache files would when they come late; a page learns of it by messages 110-112.
    Q_INVOKABLE void storeCatalogue(int nPlan) { ::storeCatalogue(nPlan); }

    // Leaves stored program-history (9) or device line history (13) rows, as the database's
    // load would; each line is an object with "ip", "country", "state" and "city".
    Q_INVOKABLE void storeHistory(const QVariantList& lines, int nListType)
    {
        Json::Value rows(Json::arrayValue);
        for (const QVariant& line : lines) {
            Json::Value record;
            JsonRead::parse(QJsonDocument::fromVariant(line).toJson().toStdString(), record);
            Json::Value row;
            row["session"] = "program-" + JsonRead::getString(record, "ip");
            row["line"] = Encryption::GetInstance()->encode(toNormalString(record));
            row["create_time"] = "1700000000";
            row["update_time"] = "1700000000";
            rows.append(row);
        }
        if (nListType == 13)
            ProxyManager::GetInstance()->setDataJsonByProxyType(rows, nListType);
        else
            ProxyManager::GetInstance()->setLocalProgramHistoryDataJson(rows);
    }

    // A small file under the run's own temporary folder (folders made as needed); its
    // absolute path. Executable files are shell scripts that end at once.
    Q_INVOKABLE QString writeFile(const QString& qstrName, bool bExecutable)
    {
        const QString qstrPath = m_folder.filePath(qstrName);
        QDir().mkpath(QFileInfo(qstrPath).absolutePath());
        QFile file(qstrPath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(bExecutable ? "#!/bin/sh\nexit 0\n" : "plain text\n");
        file.close();
        if (bExecutable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return qstrPath;
    }

private:
    QTemporaryDir m_folder;
};

// Stands in for the desktop's opener in every test file ("openedUrls"): what reached it, in
// order. No test starts a real browser.
class UrlFixture : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE QStringList opened() const { return m_opened; }
    Q_INVOKABLE void clear() { m_opened.clear(); }

public slots:
    void open(const QUrl& url) { m_opened.append(url.toString()); }

private:
    QStringList m_opened;
};

// The translation sources as QML sees them ("translations"): which texts a screen may show
// in each language, so that a test walking the screens needs no list of its own.
class TranslationFixture : public QObject
{
    Q_OBJECT

public:
    // The codes of the language list, in its order.
    Q_INVOKABLE QStringList codes()
    {
        load();
        return m_codes;
    }

    // What is wrong with a text shown in one language after another: "untranslated" (a
    // source text this language translates otherwise), "left over from CODE" (the previous
    // language's text, or another language's), or "" for a text this language shows or a
    // text of no source.
    Q_INVOKABLE QString fault(const QString& qstrText, const QString& qstrCode,
                              const QString& qstrPrevious)
    {
        load();
        if (m_shown.value(qstrCode).contains(qstrText))
            return QString();
        if (m_sources.contains(qstrText))
            return QStringLiteral("untranslated");
        for (const QString& qstrOther : QStringList{qstrPrevious} + m_codes) {
            if (m_shown.value(qstrOther).contains(qstrText))
                return QStringLiteral("left over from ") + qstrOther;
        }
        return QString();
    }

    // Removes the translator the language switches installed, as in a process just started,
    // so that a walk that starts over sees no earlier language.
    Q_INVOKABLE void uninstallTranslators()
    {
        for (QTranslator* pTranslator : LanguageManager::GetInstance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(pTranslator);
            delete pTranslator;
        }
    }

    // Whether the text is one this language shows for a source (a text of the screens, not
    // data).
    Q_INVOKABLE bool isUiText(const QString& qstrText, const QString& qstrCode)
    {
        load();
        return m_shown.value(qstrCode).contains(qstrText);
    }

private:
    void load()
    {
        if (!m_codes.isEmpty())
            return;
        QFile list(QStringLiteral(QEL_TRANSLATION_SOURCE_DIR "/Language.trs"));
        if (!list.open(QIODevice::ReadOnly))
            qFatal("the language list is missing");
        for (const QJsonValue& entry : QJsonDocument::fromJson(list.readAll()).array()) {
            const QString qstrCode = entry.toObject().value("code").toString();
            m_codes.append(qstrCode);
            readTs(qstrCode, entry.toObject().value("name").toString());
        }
    }

    // Each message adds its source, and what the language shows for it: a finished, non-empty
    // translation; an empty or unfinished one shows nothing of this language.
    void readTs(const QString& qstrCode, const QString& qstrName)
    {
        const QVector<TsMessage> messages =
            readTsFile(QStringLiteral(QEL_TRANSLATION_SOURCE_DIR "/") + qstrName + ".ts");
        if (messages.isEmpty())
            qFatal("a translation source is missing");
        QSet<QString>& shown = m_shown[qstrCode];
        for (const TsMessage& message : messages) {
            m_sources.insert(message.source);
            if (message.finished() && !message.translation.isEmpty())
                shown.insert(message.translation);
        }
    }

    QStringList m_codes;
    QHash<QString, QSet<QString>> m_shown;
    QSet<QString> m_sources;
};

// The stand-in web service as QML sees it ("sandbox"): its addresses, its request log,
// scripts and reset.
class SandboxFixture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString apiUrl READ apiUrl CONSTANT)
    Q_PROPERTY(QString resUrl READ resUrl CONSTANT)

public:
    bool start() { return m_service.start(); }
    void stop() { m_service.stop(); }
    QString apiUrl() const { return m_service.apiUrl(); }
    QString resUrl() const { return m_service.resUrl(); }

    // Points a service object at the stand-in; engine requests go to 127.0.0.1 as in the
    // client, at the port the test gives ProxyGoProxy.
    Q_INVOKABLE void attach(QObject* pRecv)
    {
        if (auto* pInterface = qobject_cast<InterfaceRecv*>(pRecv)) {
            pInterface->SetLoginDomian(apiUrl().toStdString());
            pInterface->SetVipDomian(resUrl().toStdString());
            pInterface->SetLocalDomian("127.0.0.1");
        }
    }
    // The logged requests in arrival order, as JSON text.
    Q_INVOKABLE QString log() { return QString::fromStdString(toNormalString(m_service.log())); }
    Q_INVOKABLE void reset() { m_service.reset(); }
    Q_INVOKABLE bool script(const QString& qstrScript)
    {
        Json::Value value;
        return JsonRead::parse(qstrScript.toStdString(), value) && m_service.script(value);
    }

private:
    SandboxService m_service;
};

// A listener that counts the connections made to it: a screen showing service text must
// make none, whatever address the text names.
class ConnectionCounter : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int port READ port CONSTANT)

public:
    ConnectionCounter()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* pSocket = m_server.nextPendingConnection()) {
                ++m_nCount;
                pSocket->abort();
                pSocket->deleteLater();
            }
        });
    }
    int port() const { return m_server.serverPort(); }
    Q_INVOKABLE int count() const { return m_nCount; }

private:
    QTcpServer m_server;
    int m_nCount = 0;
};

// The ink an item draws, from a grab of the item alone (a window's grab comes back empty on
// the offscreen platform).
class InkFixture : public QObject
{
    Q_OBJECT

public:
    // Each run of columns with ink between rows nTop and nBottom, left to right, as
    // { left, right, top, bottom } in the item's pixels; none when the grab did not come.
    Q_INVOKABLE QVariantList marks(QQuickItem* pItem, int nTop, int nBottom) const
    {
        const QImage image = grab(pItem);
        QVector<QRect> runs;
        bool bInRun = false;
        for (int x = 0; x < image.width(); ++x) {
            int nInkTop = image.height();
            int nInkBottom = -1;
            for (int y = qMax(nTop, 0); y < qMin(nBottom, image.height()); ++y) {
                if (qAlpha(image.pixel(x, y)) >= kInkAlpha) {
                    nInkTop = qMin(nInkTop, y);
                    nInkBottom = y;
                }
            }
            if (nInkBottom < 0) {
                bInRun = false;
                continue;
            }
            const QRect column(QPoint(x, nInkTop), QPoint(x, nInkBottom));
            if (bInRun)
                runs.last() |= column;
            else
                runs << column;
            bInRun = true;
        }
        QVariantList found;
        for (const QRect& run : qAsConst(runs))
            found << QVariantMap{{"left", run.left()},
                                 {"right", run.right()},
                                 {"top", run.top()},
                                 {"bottom", run.bottom()}};
        return found;
    }

private:
    // A pixel a glyph covers by a quarter or more.
    static constexpr int kInkAlpha = 64;

    static QImage grab(QQuickItem* pItem)
    {
        const QSharedPointer<QQuickItemGrabResult> result = pItem ? pItem->grabToImage() : nullptr;
        if (!result)
            return QImage();
        QEventLoop loop;
        connect(result.data(), &QQuickItemGrabResult::ready, &loop, &QEventLoop::quit);
        QTimer::singleShot(scaledMs(5000), &loop, &QEventLoop::quit);
        loop.exec();
        return result->image().convertToFormat(QImage::Format_ARGB32);
    }
};

namespace {

struct TestFileNeeds
{
    QList<QPair<QString, QString>> mocks; // module, singleton name
    bool bSandbox = false;
};

QString inputFile(const QStringList& args)
{
    const int nIndex = args.indexOf(QStringLiteral("-input"));
    return nIndex >= 0 && nIndex + 1 < args.size() ? args.at(nIndex + 1) : QString();
}

TestFileNeeds readNeeds(const QString& qstrFile)
{
    TestFileNeeds needs;
    QFile file(qstrFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return needs;
    const QRegularExpression mockLine(QStringLiteral("^//@mock\\s+(\\S+)\\s+(\\S+)"));
    while (!file.atEnd()) {
        const QString qstrLine = QString::fromUtf8(file.readLine()).trimmed();
        const QRegularExpressionMatch match = mockLine.match(qstrLine);
        if (match.hasMatch())
            needs.mocks.append({match.captured(1), match.captured(2)});
        else if (qstrLine == QLatin1String("//@sandbox"))
            needs.bSandbox = true;
    }
    return needs;
}

bool isSingletonFile(const QString& qstrFile)
{
    QFile file(qstrFile);
    return file.open(QIODevice::ReadOnly) && file.readAll().contains("pragma Singleton");
}

} // namespace

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    bool requestOutlived() const { return m_bRequestOutlived; }
    bool logRouted() const { return m_bLogRouted; }

    // Lets the requests still running end (bounded), and takes in what they logged; every file's
    // root calls it as its tests end.
    Q_INVOKABLE void drainRequests()
    {
        drainPools(scaledMs(kDrainMs));
        QelTestLog::takeInOtherThreadsMessages();
    }
    // Every file's root calls it as QtTest starts logging (TestThreadLog.h).
    Q_INVOKABLE void routeLog()
    {
        QelTestLog::routeOverQtTest();
        m_bLogRouted = true;
    }

    // Whether the item's window drew a frame within nBoundMs, its items synchronised after
    // the call and at least nGapMs after those of the frame this last waited for. TestCase's
    // waitForRendering sleeps 10 ms after each look at the window, so that its frames come
    // 20 ms apart; here a frame is asked for as late as the gap lets it come, and the wait
    // ends as it is shown.
    Q_INVOKABLE bool waitForFrame(QQuickItem* pItem, int nGapMs, int nBoundMs)
    {
        QQuickWindow* pWindow = pItem ? pItem->window() : nullptr;
        if (!pWindow)
            return false;
        const qint64 nEarliestMs = nGapMs > 0 ? m_nLastSyncMs + nGapMs : 0;
        QTimer ask;
        ask.setSingleShot(true);
        connect(&ask, &QTimer::timeout, pWindow, [pWindow] { pWindow->update(); });
        const auto askSoon = [&] {
            ask.start(int(qMax<qint64>(0, nEarliestMs - kFrameDelayMs - m_frameClock.elapsed())));
        };
        qint64 nSyncMs = -1;
        bool bShown = false;
        const QMetaObject::Connection synced = connect(
            pWindow, &QQuickWindow::beforeSynchronizing, this,
            [&] { nSyncMs = m_frameClock.elapsed(); }, Qt::DirectConnection);
        const QMetaObject::Connection shown =
            connect(pWindow, &QQuickWindow::frameSwapped, this, [&] {
                if (bShown)
                    return;
                if (nSyncMs >= nEarliestMs) {
                    bShown = true;
                    m_nLastSyncMs = nSyncMs;
                } else if (!ask.isActive()) {
                    askSoon();
                }
            });
        askSoon();
        QTimer bound; // wakes the wait at its bound
        bound.setSingleShot(true);
        bound.start(nBoundMs + int(qMax<qint64>(0, nEarliestMs - m_frameClock.elapsed())));
        while (!bShown && bound.isActive()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        disconnect(synced);
        disconnect(shown);
        return bShown;
    }

public slots:
    // Mocks last: the type registered last under a name is the one QML finds.
    void applicationAvailable()
    {
        m_frameClock.start();
        // Every run starts without the settings and the caches an earlier run left beside
        // the program.
        QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/QelProxy.ini"));
        QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/temp")).removeRecursively();
        m_needs = readNeeds(inputFile(QCoreApplication::arguments()));
        for (const char* szScheme : kOpenedSchemes)
            QDesktopServices::setUrlHandler(szScheme, &m_urlFixture, "open");
        CAppCustom().RegisterInit();
        for (const auto& mock : m_needs.mocks) {
            const QUrl url = QUrl::fromLocalFile(QStringLiteral(QUICK_TEST_SOURCE_DIR "/mocks/") +
                                                 mock.second + QStringLiteral(".qml"));
            const QByteArray uri = mock.first.toUtf8();
            const QByteArray name = mock.second.toUtf8();
            if (isSingletonFile(url.toLocalFile()))
                qmlRegisterSingletonType(url, uri.constData(), 1, 0, name.constData());
            else
                qmlRegisterType(url, uri.constData(), 1, 0, name.constData());
        }
        if (m_needs.bSandbox && !m_sandbox.start())
            qFatal("the stand-in web service did not start");
    }

    // Each test file's engine gets the fixtures and a catalogue of its own, the plain plan's.
    void qmlEngineAvailable(QQmlEngine* engine)
    {
        engine->rootContext()->setContextProperty("proxyFixture", &m_proxyFixture);
        engine->rootContext()->setContextProperty("openedUrls", &m_urlFixture);
        engine->rootContext()->setContextProperty("translations", &m_translations);
        engine->rootContext()->setContextProperty("connectionCounter", &m_connections);
        engine->rootContext()->setContextProperty("ink", &m_ink);
        engine->rootContext()->setContextProperty("timeFactor", QEL_TIME_FACTOR);
        engine->rootContext()->setContextProperty("testRunner", this);
        if (m_needs.bSandbox)
            engine->rootContext()->setContextProperty("sandbox", &m_sandbox);
        storeCatalogue(1);
        // Requests the tests left running use the file's objects, its service object among
        // them: they end before the view deletes those objects, as the program lets them end
        // before its engine goes. One still running then fails the file.
        connect(engine, &QObject::destroyed, this, [this] {
            if (CountingInterfaceRecv::poolsIdle())
                return;
            qCritical("a request was still running when the test file's objects went");
            m_bRequestOutlived = true;
        });
    }

    void cleanupTestCase()
    {
        m_sandbox.stop();
        for (const char* szScheme : kOpenedSchemes)
            QDesktopServices::unsetUrlHandler(szScheme);
    }

private:
    // A file address is caught too, so that a test sees one that got through.
    static constexpr const char* kOpenedSchemes[] = {"http", "https", "file"};
    static constexpr int kDrainMs = 10000;
    // How long after it is asked for a frame is drawn (an update request's delay on the
    // offscreen platform, QT_QPA_UPDATE_IDLE_TIME).
    static constexpr int kFrameDelayMs = 5;

    TestFileNeeds m_needs;
    bool m_bRequestOutlived = false;
    QElapsedTimer m_frameClock;
    qint64 m_nLastSyncMs = 0;
    bool m_bLogRouted = false;
    ProxyFixture m_proxyFixture;
    UrlFixture m_urlFixture;
    TranslationFixture m_translations;
    SandboxFixture m_sandbox;
    ConnectionCounter m_connections;
    InkFixture m_ink;
};

int main(int argc, char** argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    // The tray and its menu are widgets.
    QApplication app(argc, argv);
    QmlTestSetup setup;
    const int nStatus = quick_test_main_with_setup(argc, argv, "qml", QUICK_TEST_SOURCE_DIR, &setup);
    // What the last screens handed to deleteLater goes now: no event loop runs again, and the
    // leak check at exit would report it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (!setup.logRouted())
        qCritical("the file's root is no ScaledTestCase: other threads' messages reached QtTest's "
                  "handler from those threads");
    return nStatus != 0 ? nStatus : int(setup.requestOutlived() || !setup.logRouted());
}

#include "tst_qml.moc"
