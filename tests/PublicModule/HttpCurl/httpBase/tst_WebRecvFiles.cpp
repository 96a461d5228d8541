#include "StubWebRecv.h"

#include "PublicModule/HttpCurl/httpBase/CacheFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <atomic>
#include <climits>
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

// File helpers, each test in a fresh temporary folder.
class tst_WebRecvFiles : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_pDir = nullptr;
    StubWebRecv m_recv;

    QString path(const QString& relative) const { return m_pDir->filePath(relative); }

    static void writeFile(const QString& filePath, const QByteArray& content)
    {
        QDir().mkpath(QFileInfo(filePath).path());
        QFile file(filePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static uint modeOf(const QString& filePath)
    {
        struct stat info
        {
        };
        return ::stat(QFile::encodeName(filePath).constData(), &info) == 0 ? info.st_mode & 0777
                                                                           : 0;
    }

    static QByteArray readFile(const QString& filePath)
    {
        QFile file(filePath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // The start's removal of leftovers, run over and over while saves run beside it; true
    // when a removal met a save's file and every save ended whole.
    static bool startBesideSaves(const QString& qstrTarget)
    {
        constexpr int kSaves = 1000;
        std::atomic<int> nSaved{0};
        std::atomic<bool> bDone{false};
        std::thread saves([&] {
            for (int i = 0; i < kSaves; ++i)
                nSaved += WebRecv::writeFileAtomically(qstrTarget, QByteArray::number(i));
            bDone = true;
        });
        const QDir folder = QFileInfo(qstrTarget).dir();
        int nMet = 0;
        while (!bDone) {
            nMet += !folder.entryList({"*.tmp"}, QDir::Files | QDir::Hidden).isEmpty();
            WebRecv::removeSaveLeftovers();
        }
        saves.join();
        return nMet > 0 && nSaved == kSaves &&
               readFile(qstrTarget) == QByteArray::number(kSaves - 1);
    }

private slots:
    void init()
    {
        m_pDir = new QTemporaryDir;
        QVERIFY(m_pDir->isValid());
    }

    void cleanup()
    {
        delete m_pDir;
        m_pDir = nullptr;
    }

    void fileExistenceNeedsContent()
    {
        writeFile(path("empty.txt"), QByteArray());
        writeFile(path("full.txt"), "x");
        QVERIFY(!m_recv.IsHaveFile(path("missing.txt")));
        QVERIFY(!m_recv.IsHaveFile(path("empty.txt")));
        QVERIFY(m_recv.IsHaveFile(path("full.txt")));
        QCOMPARE(m_recv.getFileSize(path("missing.txt")), qint64(0));
    }

    void createFileSelfFoldersAndFiles()
    {
        QVERIFY(m_recv.CreateFileSelf(path("a/b/c"), false));
        QVERIFY(QFileInfo(path("a/b/c")).isDir());

        // A dot in a parent folder name does not make the last component a file.
        QVERIFY(m_recv.CreateFileSelf(path("v1.2/cache"), false));
        QVERIFY(QFileInfo(path("v1.2/cache")).isDir());

        QVERIFY(m_recv.CreateFileSelf(path("d/e/new.txt"), false));
        QVERIFY(QFileInfo(path("d/e/new.txt")).isFile());
        // Like every folder and file the program keeps, the user's alone.
        QCOMPARE(modeOf(path("d")), 0700u);
        QCOMPARE(modeOf(path("d/e")), 0700u);
        QCOMPARE(modeOf(path("d/e/new.txt")), 0600u);

        writeFile(path("keep.txt"), "old");
        QVERIFY(m_recv.CreateFileSelf(path("keep.txt"), false));
        QCOMPARE(readFile(path("keep.txt")), QByteArray("old"));
        QVERIFY(m_recv.CreateFileSelf(path("keep.txt"), true));
        QCOMPARE(readFile(path("keep.txt")), QByteArray());

        // A regular file standing where a folder is needed.
        writeFile(path("plain"), "x");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("创建文件目录失败"));
        QVERIFY(!m_recv.CreateFileSelf(path("plain/sub/f.txt"), false));
    }

    void saveReplacesWholeContent()
    {
        const QString target = path("deep/er/out.txt");
        QVERIFY(m_recv.SaveFileChar("a much longer first text", target));
        QVERIFY(m_recv.SaveFileChar("short", target));
        QCOMPARE(readFile(target), QByteArray("short"));
        QCOMPARE(modeOf(path("deep")), 0700u);
        QCOMPARE(modeOf(path("deep/er")), 0700u);
        QCOMPARE(modeOf(target), 0600u);

        const QByteArray binary("\x00\x01\xff\x00", 4);
        QVERIFY(m_recv.SavePicByte(binary, target));
        QCOMPARE(readFile(target), binary);

        QVERIFY(m_recv.SaveFileChar(nullptr, target));
        QCOMPARE(readFile(target), QByteArray());

        // Clipboard pictures are kept as privately as the rest.
        QPixmap picture(2, 2);
        picture.fill(Qt::red);
        QVERIFY(WebRecv::savePicture(picture, path("pictures/icon.png"), "PNG"));
        QCOMPARE(modeOf(path("pictures")), 0700u);
        QCOMPARE(modeOf(path("pictures/icon.png")), 0600u);
        QCOMPARE(QImage(path("pictures/icon.png")).size(), QSize(2, 2));
    }

    // A save that fails part-way, or whose file cannot take its name, leaves what stood
    // there and nothing else: outside the program folder by path, in a cache folder below it
    // through the folder held open. A save killed part-way leaves its temporary file, which
    // the next start removes; that start leaves what only looks like one (another user's
    // file, a FIFO, a link, the user's own files with a like name) and the files of saves
    // still running.
    void failedSaveKeepsOldContent_data()
    {
        QTest::addColumn<bool>("bCache");
        QTest::addColumn<QString>("qstrName");
        QTest::addColumn<bool>("bCutShort"); // the file size limit stops the write part-way
        QTest::addColumn<QString>("beside"); // in the folder at the next start
        QTest::newRow("cut short") << false << "kept.txt" << true << "";
        QTest::newRow("cut short, in a cache folder") << true << "kept.txt" << true << "";
        QTest::newRow("name too long to rename to, in a cache folder")
            << true << QString(NAME_MAX + 1, 'n') << false << "";
        QTest::newRow("beside a killed save's file") << true << "kept.txt" << true << "killed";
        QTest::newRow("beside another user's") << true << "kept.txt" << true << "owner";
        QTest::newRow("beside a FIFO and a link") << true << "kept.txt" << true << "fifo link";
        QTest::newRow("beside running saves") << true << "kept.txt" << true << "running";
        QTest::newRow("beside the user's own .tmp files") << true << "kept.txt" << true << "users";
    }

    void failedSaveKeepsOldContent()
    {
        QFETCH(bool, bCache);
        QFETCH(QString, qstrName);
        QFETCH(bool, bCutShort);
        QFETCH(QString, beside);
        QVERIFY(QDir().mkpath(QCoreApplication::applicationDirPath() + "/temp"));
        const QTemporaryDir cache(QCoreApplication::applicationDirPath() + "/temp/cache-XXXXXX");
        const QString folder = bCache ? cache.path() : m_pDir->path();
        const QString target = folder + "/" + qstrName;
        const bool bNameFits = qstrName.size() <= NAME_MAX;
        if (bNameFits)
            writeFile(target, "old");
        // Named as a save's temporary file; only the killed save's is removed.
        QStringList left;
        if (beside == "killed" || beside == "owner" || beside == "users")
            writeFile(folder + "/.0123456789abcdef.tmp", "part of a save");
        if (beside == "owner")
            left.append(".0123456789abcdef.tmp");
        // The user's own files, whose names only look like a save's.
        if (beside == "users") {
            left = QStringList{"notes.tmp", "a.tmp", ".cafe.tmp", "a0123456789abcdef.tmp",
                               ".notes-of-my-trip.tmp", ".0123456789ABCDEF.tmp"};
            for (const QString& qstrName : left)
                writeFile(folder + "/" + qstrName, "the user's");
        }
        if (beside == "fifo link") {
            const QByteArray fifo = QFile::encodeName(folder + "/.00000000000000f1.tmp");
            QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
            writeFile(path("letter.txt"), "the user's");
            QVERIFY(QFile::link(path("letter.txt"), folder + "/.00000000000000f2.tmp"));
            left += QStringList{".00000000000000f1.tmp", ".00000000000000f2.tmp"};
        }

        rlimit previous{};
        getrlimit(RLIMIT_FSIZE, &previous);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = previous;
        limited.rlim_cur = 16;
        if (bCutShort)
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool bSaved = m_recv.SaveFileChar(QByteArray(4096, 'n').constData(), target);
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("文件创建失败"));
        const bool bSavedPic = m_recv.SavePicByte(QByteArray(4096, 'p'), target);
        setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(!bSaved);
        QVERIFY(!bSavedPic);
        // The next start; for another user's file, the test's own counts as another's.
        const uid_t nUser = ::getuid();
        CacheFolder::expectOwners(beside == "owner" ? nUser + 1 : nUser, nUser);
        WebRecv::removeSaveLeftovers();
        CacheFolder::expectOwners(nUser, nUser);
        if (beside == "running") {
            QVERIFY(startBesideSaves(folder + "/live.txt"));
            left.append("live.txt");
        }
        // No temporary file left either, hidden or not.
        if (bNameFits)
            left.append(qstrName);
        left.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System), left);
        if (bNameFits)
            QCOMPARE(readFile(target), QByteArray("old"));

        // Outside the caches, a folder that cannot be made is a failure too.
        writeFile(path("plain"), "x");
        QVERIFY(!m_recv.SaveFileChar("x", path("plain/f.txt")));
    }

    void readFileText()
    {
        std::string buffer = "untouched";
        QVERIFY(!m_recv.ReadFileText(buffer, path("missing.txt")));
        QCOMPARE(buffer, std::string("untouched"));
        // Only regular files are read; a FIFO without a writer must not block.
        QVERIFY(QDir().mkpath(path("folder.txt")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("fifo.txt")).constData(), 0600), 0);
        QVERIFY(!m_recv.ReadFileText(buffer, path("folder.txt")));
        QVERIFY(!m_recv.ReadFileText(buffer, path("fifo.txt")));
        QCOMPARE(buffer, std::string("untouched"));

        writeFile(path("empty.txt"), QByteArray());
        QVERIFY(m_recv.ReadFileText(buffer, path("empty.txt")));
        QCOMPARE(buffer, std::string());

        writeFile(path("crlf.txt"), "a\r\nb\r\n");
        QVERIFY(m_recv.ReadFileText(buffer, path("crlf.txt")));
        QCOMPARE(buffer, std::string("a\nb\n"));

        const QString chinese = QString::fromUtf8("设置");
        writeFile(path("gbk.txt"), QTextCodec::codecForName("GBK")->fromUnicode(chinese));
        QVERIFY(m_recv.ReadFileText(buffer, path("gbk.txt")));
        QCOMPARE(QString::fromStdString(buffer), chinese);
    }

    void copyDirectoryTree()
    {
        writeFile(path("src/a.txt"), "new a");
        writeFile(path("src/b.txt"), "new b");
        writeFile(path("src/.hidden"), "h");
        writeFile(path("src/sub/c.txt"), "new c");
        writeFile(path("dst/a.txt"), "old a");

        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^copy error: false$"));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^fileInfo\\.filePath\\(\\): .*a\\.txt"));
        QTest::ignoreMessage(QtDebugMsg,
                             QRegularExpression("^fileInfo\\.fileName\\(\\): \"a\\.txt\""));
        QVERIFY(m_recv.CopyDirectoryFiles(path("src"), path("dst"), false));
        QCOMPARE(readFile(path("dst/a.txt")), QByteArray("old a"));
        QCOMPARE(readFile(path("dst/b.txt")), QByteArray("new b"));
        QCOMPARE(readFile(path("dst/sub/c.txt")), QByteArray("new c"));
        QVERIFY(!QFile::exists(path("dst/.hidden")));

        QVERIFY(m_recv.CopyDirectoryFiles(path("src"), path("dst"), true));
        QCOMPARE(readFile(path("dst/a.txt")), QByteArray("new a"));

        // Copying a folder into itself would never end.
        QVERIFY(!m_recv.CopyDirectoryFiles(path("src"), path("src/sub/inner"), true));
        QVERIFY(!QFile::exists(path("src/sub/inner")));
    }

    void fileNamesOfBiFiles()
    {
        writeFile(path("list/b.bi"), "1");
        writeFile(path("list/a.bi"), "1");
        writeFile(path("list/c.txt"), "1");
        QDir().mkpath(path("list/d.bi"));
        QStringList names{"stale"};
        QVERIFY(m_recv.getFileNames(path("list"), names));
        QCOMPARE(names, (QStringList{"a.bi", "b.bi"}));
    }
};

QTEST_MAIN(tst_WebRecvFiles)
#include "tst_WebRecvFiles.moc"
