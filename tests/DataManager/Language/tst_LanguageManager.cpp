/*
 * Tests the language list that LanguageManager reads from Language.trs, its lookups by code and
 * changeLanguage's translator and signals, against the six-entry kFixture that init writes before
 * every test. The fixture holds traps on purpose: a second "_de" entry, a second "French" name, a
 * code with no translation file and an entry with no name. initTestCase copies the built .qm files
 * and fetches the singleton once; the last test deletes it, so it must stay last.
 */
#include "DataManager/Language/LanguageManager.h"
#include "DataManager/Language/LanguageObject.h"
#include "Interface/GlobleParam.h"
#include "StubWebRecv.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

class tst_LanguageManager : public QObject
{
    Q_OBJECT

private:
    LanguageManager* m_manager = nullptr;

    // QVERIFY inside this void helper only returns from the helper, so a failed open records the
    // failure and skips the write.
    static void writeLanguageFile(const QByteArray& content)
    {
        QFile file(LanguageManager::translationDir() + "Language.trs");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    static QString shown(QObject* entry) { return entry->property("qstrLanguageName").toString(); }

    static const QByteArray kFixture;

private slots:
    void initTestCase()
    {
        const QDir built(QStringLiteral(QEL_BIN_DIR) + "/translation");
        QDir().mkpath(LanguageManager::translationDir());
        for (const QString& qm : built.entryList({"*.qm"})) {
            QFile::remove(LanguageManager::translationDir() + qm);
            QVERIFY(QFile::copy(built.filePath(qm), LanguageManager::translationDir() + qm));
        }
        m_manager = LanguageManager::GetInstance();
        QCOMPARE(LanguageManager::GetInstance(), m_manager);
    }

    // Several tests delete or corrupt the file, so each test starts again from the fixture.
    void init() { writeLanguageFile(kFixture); }

    void missingOrMalformedFileGivesAnEmptyList()
    {
        QFile::remove(LanguageManager::translationDir() + "Language.trs");
        QVERIFY(m_manager->getLanguageList().isEmpty());
        writeLanguageFile("[{\"la\": \"English\",");
        QVERIFY(m_manager->getLanguageList().isEmpty());
        writeLanguageFile("{\"la\": \"English\", \"name\": \"English\", \"code\": \"_en\"}");
        QVERIFY(m_manager->getLanguageList().isEmpty());
        // Non-object items are skipped and an object whose "la" is a number is kept, so one entry
        // remains, with an empty shown name, and "name" still resolves by code.
        writeLanguageFile(
            "[\"English\", 3, {\"la\": 5, \"name\": \"English\", \"code\": \"_en\"}]");
        const QList<QObject*> list = m_manager->getLanguageList();
        QCOMPARE(list.size(), 1);
        QCOMPARE(shown(list[0]), QString());
        QCOMPARE(m_manager->getLanguageNameByCode("_en"), QString("English"));
    }

    void listFollowsTheFileAndOldEntriesSurvive()
    {
        const QList<QObject*> first = m_manager->getLanguageList();
        // All six fixture entries appear, duplicates and the nameless one included.
        QCOMPARE(first.size(), 6);
        auto* german = qobject_cast<LanguageObject*>(first[1]);
        QVERIFY(german);
        QCOMPARE(german->getLanguageName(), QString("Deutsch"));
        QCOMPARE(german->getFileName(), QString("German"));
        // The flag path is built from "name": "German" becomes qrc:/flag/German.png.
        QCOMPARE(german->getFilePath(), QString("qrc:/flag/German.png"));
        QCOMPARE(german->getLanguageCode(), QString("_de"));
        // The literal is split because a hex escape swallows every following hex digit, and "a" is
        // one.
        QCOMPARE(shown(first[2]), QString::fromUtf8("Fran\xc3\xa7"
                                                    "ais"));

        // Each reading builds new objects but leaves the old ones alive, which the QPointer check
        // proves after the second call.
        QPointer<QObject> kept = first[0];
        const QList<QObject*> second = m_manager->getLanguageList();
        QCOMPARE(second.size(), first.size());
        for (int i = 0; i < first.size(); ++i) {
            QVERIFY(second[i] != first[i]);
            QCOMPARE(shown(second[i]), shown(first[i]));
        }
        QVERIFY(kept);
    }

    void lookupsUseTheFirstExactCode()
    {
        m_manager->getLanguageList();
        // The earlier "_de" entry wins over "Deutsch (again)", and matching is case sensitive, so
        // "_DE" finds nothing.
        QCOMPARE(m_manager->getLanguageShowByCode("_de"), QString("Deutsch"));
        QCOMPARE(m_manager->getLanguageNameByCode("_de"), QString("German"));
        QCOMPARE(m_manager->getLanguageFlagByCode("_de"), QString("qrc:/flag/German.png"));
        QCOMPARE(m_manager->getLanguageShowByCode("_DE"), QString());
        // An entry without "name" still yields a flag path, with an empty file part.
        QCOMPARE(m_manager->getLanguageFlagByCode("_none"), QString("qrc:/flag/.png"));
        QCOMPARE(m_manager->getLanguageNameByCode("_xx"), QString());
    }

    void switchingInstallsAndAnnouncesTheLanguage()
    {
        StubWebRecv client;
        GlobleParam param;
        m_manager->getLanguageList();
        QSignalSpy codeSpy(&param, &GlobleParam::qstrLangCodeChanged);
        QSignalSpy languageSpy(&param, &GlobleParam::languageChanged);
        QSignalSpy columnSpy(&param, &GlobleParam::jsonSideBarColumnChanged);

        m_manager->changeLanguage("_de");
        QCOMPARE(QCoreApplication::translate("main", "Exit"), QString("Beenden"));
        QCOMPARE(QString::fromStdString(client.GetLanguage()), QString("_de"));
        QCOMPARE(param.getLangCode(), QString("_de"));
        QCOMPARE(m_manager->getCurrentLanguageShow(), QString("Deutsch"));
        QCOMPARE(m_manager->getCurrentLanguageImg(), QString("qrc:/flag/German.png"));
        QCOMPARE(codeSpy.count(), 1);
        QCOMPARE(languageSpy.count(), 1);
        QCOMPARE(columnSpy.count(), 1);
        QVERIFY(columnSpy[0][0].toJsonArray().isEmpty());

        // The same code again still re-evaluates the texts but is no new code.
        m_manager->changeLanguage("_de");
        QCOMPARE(codeSpy.count(), 1);
        QCOMPARE(languageSpy.count(), 2);
        QCOMPARE(columnSpy.count(), 2);

        // Each switch replaces the translator before: one is kept, whatever the switches.
        m_manager->changeLanguage("_fa");
        // "_fa" is named French in the fixture, so the French translation is installed.
        QCOMPARE(QCoreApplication::translate("main", "Exit"), QString("Quitter"));
        m_manager->changeLanguage("_en");
        QCOMPARE(QCoreApplication::translate("main", "Exit"), QString("Exit"));
        QCOMPARE(m_manager->findChildren<QTranslator*>().size(), 1);
    }

    void unknownCodesAndMissingFilesChangeNothing()
    {
        StubWebRecv client;
        GlobleParam param;
        m_manager->getLanguageList();
        m_manager->changeLanguage("_de");
        QSignalSpy languageSpy(&param, &GlobleParam::languageChanged);

        // Unknown, differently cased, nameless and empty codes, and "_tlh", whose entry exists but
        // which has no translation file, all must leave the earlier German switch in place.
        for (const char* code : {"_xx", "_DE", "_tlh", "_none", ""})
            m_manager->changeLanguage(code);
        QCOMPARE(languageSpy.count(), 0);
        QCOMPARE(param.getLangCode(), QString("_de"));
        QCOMPARE(QString::fromStdString(client.GetLanguage()), QString("_de"));
        QCOMPARE(QCoreApplication::translate("main", "Exit"), QString("Beenden"));
    }

    void switchingWithoutServiceObjectOrParameters()
    {
        m_manager->getLanguageList();
        m_manager->changeLanguage("_fa");
        QCOMPARE(QCoreApplication::translate("main", "Exit"), QString("Quitter"));
        // No StubWebRecv or GlobleParam is alive here, yet the translator still changes; the shown
        // name is expected to be empty.
        QCOMPARE(m_manager->getCurrentLanguageShow(), QString());
    }

    void emptyListBeforeReadingFindsNothing()
    {
        QFile::remove(LanguageManager::translationDir() + "Language.trs");
        m_manager->getLanguageList();
        GlobleParam param;
        param.setLangCode("_de");
        QSignalSpy languageSpy(&param, &GlobleParam::languageChanged);
        // With an empty list even a valid code matches nothing, so no languageChanged is sent
        // although the param already holds "_de".
        m_manager->changeLanguage("_de");
        QCOMPARE(languageSpy.count(), 0);
        QCOMPARE(m_manager->getCurrentLanguageShow(), QString());
    }

    // The QML engine deletes the singleton it was given; the next use builds a new one.
    void deletedInstanceIsNotHandedOutAgain()
    {
        delete m_manager;
        // GetInstance must not return the deleted object; the new one reads the file again before
        // lookups work.
        m_manager = LanguageManager::GetInstance();
        QVERIFY(m_manager);
        m_manager->getLanguageList();
        QCOMPARE(m_manager->getLanguageShowByCode("_en"), QString("English"));
    }
};

const QByteArray tst_LanguageManager::kFixture = R"json([
    {"la": "English", "name": "English", "code": "_en"},
    {"la": "Deutsch", "name": "German", "code": "_de"},
    {"la": "Français", "name": "French", "code": "_fa", "extra": true},
    {"la": "Klingon", "name": "Klingon", "code": "_tlh"},
    {"la": "Deutsch (again)", "name": "French", "code": "_de"},
    {"la": "No name", "code": "_none"}
])json";

QTEST_MAIN(tst_LanguageManager)
#include "tst_LanguageManager.moc"
