/*
 * Tests UiConfig in reload mode, both on its own and inside the UiConfigDefault QML component,
 * against a JSON file kept under translation/ beside the test binary. main passes "--uireload" to
 * the application before any test runs. Each test writes the file, and cleanup deletes it after
 * each function and each data row. The tests count cplusSignalUpdateData emissions and "json
 * error!" messages to show that a file is parsed and reported once per change. Values are read
 * back through the component's getProperty.
 */
#include "PublicModule/Config/UiConfig.h"
#include "PublicModule/HttpCurl/registerBase/RegisterBase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

// Reload mode, through the UiConfigDefault component and its one-second timer.
class tst_UiConfigReload : public QObject
{
    Q_OBJECT

private:
    const QString m_qstrFileName = QStringLiteral("tst_reload.json");
    QQmlEngine m_engine;

    QString configPath() const
    {
        // The config lives beside the binary, not the source tree; the file name alone is what
        // UiConfig receives.
        return QCoreApplication::applicationDirPath() + "/translation/" + m_qstrFileName;
    }

    void writeConfig(const QByteArray& content)
    {
        // mkpath creates translation/ on the first write; Truncate keeps the tail of a longer old
        // file from surviving a shorter new one.
        QDir().mkpath(QFileInfo(configPath()).path());
        QFile file(configPath());
        // A failed QVERIFY here returns only from this helper; the calling test goes on and fails
        // on its own checks.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    std::unique_ptr<QObject> createDefault()
    {
        QQmlComponent component(&m_engine,
                                QUrl::fromLocalFile(QStringLiteral(QEL_SOURCE_DIR) +
                                                    "/src/qml/Config/UiConfigDefault.qml"));
        // Passing strFileName as an initial property sets it before the component completes. The
        // caller owns the object. On a load error the errors are logged and a null pointer is
        // returned, which the caller's QVERIFY(view) catches.
        std::unique_ptr<QObject> object(
            component.createWithInitialProperties({{"strFileName", m_qstrFileName}}));
        if (!object)
            qWarning() << component.errors();
        return object;
    }

    // Static because a message handler is a plain function pointer and cannot capture the test
    // object.
    static int s_failedParses;
    static void countFailedParses(QtMsgType, const QMessageLogContext&, const QString& qstrMsg)
    {
        if (qstrMsg == QLatin1String("json error!"))
            ++s_failedParses;
    }

    // Calls the component's QML getProperty by name. An absent key, or a failed invoke, leaves the
    // QVariant invalid. With findType 1, the test expects "one.png" to come back as a file URL
    // under image/image/ in the program directory.
    static QVariant property(QObject* object, const char* group, const char* key, int findType)
    {
        QVariant result;
        QMetaObject::invokeMethod(object, "getProperty", Q_RETURN_ARG(QVariant, result),
                                  Q_ARG(QVariant, group), Q_ARG(QVariant, key),
                                  Q_ARG(QVariant, findType));
        return result;
    }

private slots:
    // Registers the QML types before any component is created.
    void initTestCase() { CRegisterBase().RegisterQml(); }
    void cleanup() { QFile::remove(configPath()); }

    void missingFileStillStartsTheTimer()
    {
        // Constructed with no QML; isUiReload is true only because main added "--uireload".
        UiConfig config;
        QVERIFY(config.isUiReload());
        config.setFileName("absent.json");
        QSignalSpy timers(&config, &UiConfig::cplusSignalTimer);
        QSignalSpy reloads(&config, &UiConfig::cplusSignalUiReload);
        // Even with the file absent, exactly one cplusSignalTimer with argument 1 is expected, and
        // no reload.
        config.initConfig();
        QCOMPARE(timers.count(), 1);
        QCOMPARE(timers[0][0].toInt(), 1);
        QCOMPARE(reloads.count(), 0);
    }

    // A parse that fails says so, which makes the parses of an unchanged file countable.
    void unchangedFileIsParsedAndReportedOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("reports");
        QTest::addColumn<int>("failedParses");
        // The malformed row lacks its closing brace, so it yields no update and one failed parse.
        // initConfig plus two loadUiConfig calls still add up to one parse of an unchanged file.
        QTest::newRow("valid") << QByteArray(R"({"a": {"x": 1}})") << 1 << 0;
        QTest::newRow("malformed") << QByteArray(R"({"a": {"x": 1})") << 0 << 1;
    }
    void unchangedFileIsParsedAndReportedOnce()
    {
        QFETCH(QByteArray, content);
        writeConfig(content);
        UiConfig config;
        config.setFileName(m_qstrFileName);
        QSignalSpy updates(&config, &UiConfig::cplusSignalUpdateData);
        s_failedParses = 0;
        // Installed only around the loads and then restored, so messages from other tests are not
        // counted.
        const QtMessageHandler previous = qInstallMessageHandler(countFailedParses);
        config.initConfig();
        config.loadUiConfig();
        config.loadUiConfig();
        qInstallMessageHandler(previous);
        QTEST(updates.count(), "reports");
        QTEST(s_failedParses, "failedParses");
    }

    void oneEditChangingTwoValuesReachesBothHolders()
    {
        writeConfig(R"({"a": {"x": 1, "y": 2, "label": "one"}, "b": {"img": "one.png"}})");
        auto view = createDefault();
        QVERIFY(view);
        auto* config = view->findChild<UiConfig*>();
        QVERIFY(config);
        const QString qstrFolder = QCoreApplication::applicationDirPath() + "/image/image/";

        // JSON numbers come back as doubles, so 1 is compared as 1.0.
        QCOMPARE(property(view.get(), "a", "x", 0), QVariant(1.0));
        QCOMPARE(property(view.get(), "a", "y", 0), QVariant(2.0));
        QCOMPARE(property(view.get(), "a", "label", 0).toString(), QString("one"));
        QCOMPARE(property(view.get(), "b", "img", 1).toString(),
                 QUrl::fromLocalFile(qstrFolder + "one.png").toString());
        QVERIFY(!property(view.get(), "a", "absent", 0).isValid());

        QSignalSpy updates(config, &UiConfig::cplusSignalUpdateData);
        writeConfig(R"({"a": {"x": 10, "y": 20, "label": "one"}, "b": {"img": "two.png"}})");
        // x, y and img change while label stays the same, which gives three updates, one per
        // changed value. 1600 ms leaves room for one pass of the one-second timer.
        QTRY_VERIFY_WITH_TIMEOUT(updates.count() == 3, scaledMs(1600));
        QCOMPARE(property(view.get(), "a", "x", 0), QVariant(10.0));
        QCOMPARE(property(view.get(), "a", "y", 0), QVariant(20.0));
        QCOMPARE(property(view.get(), "b", "img", 1).toString(),
                 QUrl::fromLocalFile(qstrFolder + "two.png").toString());

        // The next ticks see the same contents and stay quiet.
        QTest::qWait(1200);
        // The 1200 ms wait covers at least one more tick, which must add no update.
        QCOMPARE(updates.count(), 3);
    }
};

int tst_UiConfigReload::s_failedParses = 0;

// Reload mode is read from the command line, so the application gets "--uireload" while
// the test runner sees only its own options.
int main(int argc, char** argv)
{
    // Copies the argv pointers so the option can be added without touching the runner's own list.
    QVector<char*> appArgs(argv, argv + argc);
    // A writable array, because QGuiApplication takes char**.
    char reloadOption[] = "--uireload";
    appArgs.append(reloadOption);
    // QGuiApplication keeps a reference to the count, so it must outlive app; it does, as a local
    // of main.
    int nAppArgs = appArgs.size();
    QGuiApplication app(nAppArgs, appArgs.data());
    tst_UiConfigReload test;
    // The unmodified argc and argv go to qExec, so the runner never sees "--uireload".
    return QTest::qExec(&test, argc, argv);
}

#include "tst_UiConfigReload.moc"
